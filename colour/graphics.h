// The graphics library chromix draws with: the 640 x 350 sixteen-colour mode
// with two pages, palette registers with 6-bit red, green and blue levels,
// lines, bars, circles, pie slices, flood fill, saved images and two stroked
// fonts. It draws colour indices into the pages of the running host's display;
// the host shows them through the palette.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "colour/image_layout.h"

namespace colour::gfx {

inline constexpr int kWidth = 640, kHeight = 350;

enum class Font { Triplex, Small };
enum class LineStyle { Solid, Dotted, User };
enum class PutMode { Copy, Or };

// The 8-bit display value of a 6-bit level, and back.
constexpr uint8_t eight_bit(int level) { return static_cast<uint8_t>((level << 2) | (level >> 4)); }
constexpr int six_bit(uint8_t value) { return value >> 2; }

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

// Colour index i shows register i for 0 to 5 and 7, register 20 for 6 and
// 56 + (i - 8) for 8 to 15.
int palette_register(int index);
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

}  // namespace colour::gfx
