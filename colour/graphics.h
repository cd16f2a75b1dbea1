// The graphics library chromix draws with: the 640 x 350 sixteen-colour mode
// with two pages, palette registers with 6-bit red, green and blue levels,
// lines, bars, circles, pie slices, flood fill, saved images and two stroked
// fonts. It draws colour indices into the pages of the running host's display;
// the host shows them through the palette.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "colour/image_layout.h"

namespace rt {
class Surface;
}

namespace colour {
class StrokeFace;
}

namespace colour::gfx {

inline constexpr int kWidth = 640, kHeight = 350;

enum class Font { Triplex, Small };
enum class LineStyle { Solid, Dotted, User };
enum class PutMode { Copy, Or };

// The 8-bit display value of a 6-bit level, and back.
constexpr uint8_t eight_bit(int level) { return static_cast<uint8_t>((level << 2) | (level >> 4)); }
constexpr int six_bit(uint8_t value) { return value >> 2; }

// Colour index i shows register i for 0 to 5 and 7, register 20 for 6 and
// 56 + (i - 8) for 8 to 15.
int palette_register(int index);

// The library as one run of the program holds it: the drawing state, the
// palette registers and the fonts, all made anew with the run.
class Graphics {
 public:
  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Reads the two stroked fonts; false, with the reason in `error`, when either
  // cannot be read.
  bool registerbgifonts(std::string& error);
  // Starts the mode: clears both pages, shows page 0 and sets the default
  // palette. Fonts not registered before are read here, and a missing one
  // stops the program with a report.
  void initgraph();
  // Back to the text screen: both pages cleared, the pointer gone.
  void closegraph();

  void setactivepage(int page);
  void setvisualpage(int page);
  void cleardevice();  // the active page to colour 0

  void setrgbpalette(int reg, int red, int green, int blue);
  // The palette register of `index` set to the given levels.
  void set_index_levels(int index, int red, int green, int blue);

  void setcolor(int colour);
  int getcolor();
  // `pattern` counts for LineStyle::User only; its high bit goes with the first
  // pixel of each line.
  void setlinestyle(LineStyle style, uint16_t pattern = 0);
  void moveto(int x, int y);
  void lineto(int x, int y);
  void line(int x1, int y1, int x2, int y2);
  void rectangle(int x1, int y1, int x2, int y2);

  // Solid fill in `colour` (the only fill chromix uses).
  void setfillstyle(int colour);
  void bar(int x1, int y1, int x2, int y2);  // both corners included, no outline
  // Circles and pie slices shrink the vertical radius by the mode's aspect.
  void circle(int x, int y, int radius);
  // A whole pie slice (0 to 360 degrees): solid fill, outline in the drawing colour.
  void pieslice(int x, int y, int radius);
  void floodfill(int x, int y, int border);  // 4-connected

  // Texts are placed by their top-left corner.
  void settextstyle(Font font, int size);
  void outtextxy(int x, int y, std::string_view text);
  int textwidth(std::string_view text);
  int textheight(std::string_view text);

  std::size_t imagesize(int x1, int y1, int x2, int y2);
  void getimage(int x1, int y1, int x2, int y2, Image& image);
  void putimage(int x, int y, const Image& image, PutMode mode);
  int getpixel(int x, int y);

 private:
  struct Faces;
  struct Levels {
    int red = 0, green = 0, blue = 0;
  };
  struct State {
    int active_page = 0;
    int colour = 15;
    int fill_colour = 15;
    uint16_t line_pattern = 0xFFFF;  // solid
    int cx = 0, cy = 0;              // current point
    Font font = Font::Triplex;
    int text_size = 4;
    std::array<Levels, 64> registers{};
  };

  bool load_faces(std::string& error);
  const Faces& faces();
  const StrokeFace& face();
  rt::Surface page();
  void show_register(int reg);

  State state;
  std::unique_ptr<Faces> loaded;  // read at the first need, kept to the end of the run
};

}  // namespace colour::gfx
