// The bitmap fonts of the text cells: 8 pixels wide, 14, 8 or 16 high, read
// from the system's console fonts and indexed by code page 437 code.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class ConsoleFont {
 public:
  // Loads the 8 × `height` face; throws std::runtime_error when no console
  // font file of that height can be read.
  static const ConsoleFont& for_height(int height);
  // The same, read anew from the files of `folder`.
  static std::unique_ptr<ConsoleFont> load(int height, const std::string& folder);

  int height() const { return height_; }
  // Row bits of a glyph, most significant bit leftmost.
  const uint8_t* glyph(unsigned char code) const {
    return &bits_[static_cast<size_t>(code) * static_cast<size_t>(height_)];
  }
  // False where no font of the family had the character (a blank is shown).
  bool has_glyph(unsigned char code) const { return present_[code]; }

 private:
  int height_ = 0;
  std::vector<uint8_t> bits_;
  std::array<bool, 256> present_{};
};

// The heights of the faces the run-time writes with (one for each screen
// size), the 14-row face first since the others borrow from it.
inline constexpr int kConsoleFaceHeights[] = {14, 16, 8};

// Folder of the console fonts (overridable for tests by CONSOLE_FONT_DIR).
std::string console_font_dir();

}  // namespace rt
