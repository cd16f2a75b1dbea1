// Stroked fonts read from Hershey font files (.jhf): every glyph is a set of
// polylines on a grid of font units, the baseline at y = 9 and the tops of the
// capitals at y = -12. A face scales them to the program's text sizes.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace colour {

// How a face is scaled and spaced.
struct FaceMetrics {
  double pixels_per_unit;  // at size 4, on both axes
  int height;              // text height in pixels at size 4
  // Spacing: false keeps the side bearings of the file; true sets each glyph
  // `gap` units after the ink of the previous one, a blank `space` units wide
  // and every digit in a cell of the widest digit (so columns of numbers line up).
  bool ink_spacing = false;
  int gap = 0, space = 0;
};

class StrokeFace {
 public:
  // Reads a face; on failure returns nothing and says why in `error`.
  static std::optional<StrokeFace> load(const std::string& path, const FaceMetrics& metrics, std::string& error);

  int text_width(std::string_view text, int size) const;
  int text_height(int size) const;

  // Calls segment(x1, y1, x2, y2) for each stroke of `text` drawn with its
  // top-left corner at (x, y); the baseline is the last row of the text height.
  template <typename Segment>
  void render(std::string_view text, int size, int x, int y, Segment segment) const;

 private:
  struct Glyph {
    double advance = 0;  // units
    double offset = 0;   // units added to the file's x coordinates
    std::vector<std::vector<std::pair<int, int>>> strokes;
  };
  const Glyph& glyph(char c) const;
  static double scale(int size);  // size 1..10 relative to size 4

  FaceMetrics metrics_{};
  std::vector<Glyph> glyphs_;  // characters 32 to 127
};

template <typename Segment>
void StrokeFace::render(std::string_view text, int size, int x, int y, Segment segment) const {
  const double s = metrics_.pixels_per_unit * scale(size);
  const int baseline = y + text_height(size) - 1;
  auto px = [&](double units) { return x + static_cast<int>(units * s + (units >= 0 ? 0.5 : -0.5)); };
  auto py = [&](int uy) {
    const double below = (9 - uy) * s;  // height above the baseline
    return baseline - static_cast<int>(below + (below >= 0 ? 0.5 : -0.5));
  };
  double pen = 0;
  for (char c : text) {
    const Glyph& g = glyph(c);
    for (const auto& stroke : g.strokes) {
      auto at = [&](size_t i) { return std::pair{px(pen + g.offset + stroke[i].first), py(stroke[i].second)}; };
      for (size_t i = stroke.size() == 1 ? 0 : 1; i < stroke.size(); ++i) {
        const auto [x1, y1] = at(i == 0 ? 0 : i - 1);
        const auto [x2, y2] = at(i);
        segment(x1, y1, x2, y2);
      }
    }
    pen += g.advance;
  }
}

}  // namespace colour
