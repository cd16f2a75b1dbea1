#include "runtime/console_font.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "runtime/cp437.h"
#include "runtime/input_files.h"

namespace rt {
namespace {

// One console font file: its glyph bitmaps and which characters each shows.
struct PsfFile {
  int height = 0;
  int bytes_per_glyph = 0;
  std::vector<uint8_t> glyphs;
  std::unordered_map<char32_t, size_t> index_of;
};

// The largest font file of the system decompresses to some 50 KB.
constexpr size_t kMostDecompressed = 4 << 20;
// PSF 2 fields beyond these are not a console font's.
constexpr uint32_t kMostGlyphs = 65536, kMostBytesPerGlyph = 4096;

// A gzipped regular file, whole; nothing when it is not one, cannot be read
// or decompresses to more than the cap.
std::vector<uint8_t> read_gzip(const std::string& path) {
  const int fd = open_regular_file(path);
  if (fd < 0) return {};
  gzFile f = gzdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return {};
  }
  std::vector<uint8_t> data;
  uint8_t buf[8192];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0 && data.size() <= kMostDecompressed)
    data.insert(data.end(), buf, buf + n);
  gzclose(f);
  if (n < 0 || data.size() > kMostDecompressed) return {};
  return data;
}

uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
  return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 | static_cast<uint32_t>(d[at + 2]) << 16 |
         static_cast<uint32_t>(d[at + 3]) << 24;
}

// Reads a PC screen font, version 1 or 2, with its Unicode table. The header
// is checked before use: 8 pixels wide, at least one byte a row, and glyphs
// that fit in the file.
bool parse_psf(const std::vector<uint8_t>& d, PsfFile& out) {
  size_t count = 0, header = 0;
  bool psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    if (!(d[2] & 6)) return false;
    count = (d[2] & 1) ? 512 : 256;
    out.height = out.bytes_per_glyph = d[3];
    header = 4;
  } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572) {
    psf2 = true;
    header = le32(d, 8);
    count = le32(d, 16);
    const uint32_t bytes_per_glyph = le32(d, 20), height = le32(d, 24);
    if (!(le32(d, 12) & 1) || le32(d, 28) != 8 || header < 32 || count < 1 || count > kMostGlyphs ||
        bytes_per_glyph > kMostBytesPerGlyph || height > bytes_per_glyph)
      return false;
    out.bytes_per_glyph = static_cast<int>(bytes_per_glyph);
    out.height = static_cast<int>(height);
  } else {
    return false;
  }
  if (out.height < 1 || header > d.size() || count * static_cast<size_t>(out.bytes_per_glyph) > d.size() - header)
    return false;
  const size_t table = header + count * static_cast<size_t>(out.bytes_per_glyph);
  out.glyphs.assign(d.begin() + static_cast<long>(header), d.begin() + static_cast<long>(table));
  size_t pos = table;
  for (size_t glyph = 0; glyph < count && pos < d.size(); ++glyph) {
    bool in_sequence = false;
    if (!psf2) {
      while (pos + 1 < d.size()) {
        const char32_t u = static_cast<char32_t>(d[pos] | d[pos + 1] << 8);
        pos += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) in_sequence = true;
        if (!in_sequence && !out.index_of.count(u)) out.index_of[u] = glyph;
      }
    } else {
      while (pos < d.size()) {
        const uint8_t b = d[pos];
        if (b == 0xFF) {
          ++pos;
          break;
        }
        if (b == 0xFE) {
          in_sequence = true;
          ++pos;
          continue;
        }
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : 3;
        char32_t u = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra && pos + static_cast<size_t>(k) < d.size(); ++k)
          u = (u << 6) | (d[pos + static_cast<size_t>(k)] & 0x3F);
        pos += static_cast<size_t>(extra) + 1;
        if (!in_sequence && !out.index_of.count(u)) out.index_of[u] = glyph;
      }
    }
  }
  return true;
}

// Files of the same height, best first: later ones fill the characters an
// earlier one lacks.
std::vector<std::string> family_for(int height) {
  const std::string h = std::to_string(height);
  return {"Uni2-VGA" + h,   "Uni1-VGA" + h,  "FullGreek-VGA" + h, "FullCyrSlav-VGA" + h,
          "Arabic-VGA" + h, "Lat15-VGA" + h, "Uni3-Terminus" + h, "Uni2-Fixed" + h};
}

// Characters that some fonts file under a neighbouring code point.
char32_t alternative(char32_t c) {
  switch (c) {
    case 0x25BA: return 0x25B6;  // ► as ▶
    case 0x25C4: return 0x25C0;  // ◄ as ◀
    default: return c;
  }
}

// The 8-row faces of the console fonts carry wrong pictures under the Greek
// letters (Θ shows as a piece of box drawing, Γ as ├, δ as Σ), so that face
// takes them from the 16-row one instead.
bool is_greek(char32_t c) { return c >= 0x0370 && c <= 0x03FF; }

// A 16-row glyph (baseline under row 11, capitals 10 rows high) fitted to 8
// rows (baseline under row 6, capitals 7 rows high): what stands above the
// baseline keeps 7 rows in 10, so that small letters stay smaller than capitals; the first row below
// the baseline becomes the last row.
void fit_to_eight_rows(const uint8_t* tall, uint8_t* out) {
  constexpr int kBaseline = 11;
  int top = 0;
  while (top < kBaseline && tall[top] == 0) ++top;
  std::vector<uint8_t> rows(tall + top, tall + kBaseline + 1);
  const size_t kept = std::clamp<size_t>((rows.size() * 7 + 5) / 10, 1, 7);
  // The row that differs least from a neighbour goes first (a repeated row
  // before any other), the heavier of two such rows, then the one nearest the
  // middle, so that the outline of the letter is kept.
  const auto differs = [](uint8_t a, uint8_t b) { return std::popcount(static_cast<unsigned>(a ^ b)); };
  while (rows.size() > kept) {
    size_t drop = 0;
    auto best = std::tuple{9, 0, 99};
    for (size_t i = 0; i < rows.size(); ++i) {
      int nearest = 9;
      if (i > 0) nearest = std::min(nearest, differs(rows[i], rows[i - 1]));
      if (i + 1 < rows.size()) nearest = std::min(nearest, differs(rows[i], rows[i + 1]));
      const int off_middle = std::abs(2 * static_cast<int>(i) + 1 - static_cast<int>(rows.size()));
      const auto rank = std::tuple{nearest, -std::popcount(static_cast<unsigned>(rows[i])), off_middle};
      if (rank < best) best = rank, drop = i;
    }
    rows.erase(rows.begin() + static_cast<long>(drop));
  }
  std::fill(out, out + 8, 0);
  std::copy(rows.begin(), rows.end(), out + 7 - rows.size());
  for (int row = kBaseline + 1; row < 16; ++row)
    if (tall[row]) {
      out[7] = tall[row];
      break;
    }
}

}  // namespace

std::string console_font_dir() {
  const char* dir = std::getenv("CONSOLE_FONT_DIR");
  return dir && *dir ? dir : "/usr/share/consolefonts";
}

const ConsoleFont& ConsoleFont::for_height(int height) {
  static std::recursive_mutex lock;
  static std::map<int, std::unique_ptr<ConsoleFont>> cache;
  std::lock_guard<std::recursive_mutex> guard(lock);
  auto& slot = cache[height];
  if (!slot) slot = load(height, console_font_dir());
  return *slot;
}

std::unique_ptr<ConsoleFont> ConsoleFont::load(int height, const std::string& folder) {
  auto font = std::make_unique<ConsoleFont>();
  font->height_ = height;
  font->bits_.assign(static_cast<size_t>(256 * height), 0);
  bool any = false;
  for (const auto& name : family_for(height)) {
    PsfFile psf;
    if (!parse_psf(read_gzip(folder + "/" + name + ".psf.gz"), psf) || psf.height != height) continue;
    any = true;
    for (int code = 1; code < 256; ++code) {
      if (font->present_[static_cast<size_t>(code)]) continue;
      const char32_t wanted = cp437_to_unicode(static_cast<unsigned char>(code));
      auto it = psf.index_of.find(wanted);
      if (it == psf.index_of.end()) it = psf.index_of.find(alternative(wanted));
      if (it == psf.index_of.end()) continue;
      const uint8_t* src = &psf.glyphs[it->second * static_cast<size_t>(psf.bytes_per_glyph)];
      std::copy(src, src + height, &font->bits_[static_cast<size_t>(code * height)]);
      font->present_[static_cast<size_t>(code)] = true;
    }
  }
  if (!any) {
    throw std::runtime_error("no console font 8x" + std::to_string(height) + " in " + folder +
                             " (install the console-setup-linux package)");
  }
  if (height != 14) {
    // What no font of this height has, take from the 14-row face, row by row.
    std::unique_ptr<ConsoleFont> source;
    for (int code = 1; code < 256; ++code) {
      if (font->present_[static_cast<size_t>(code)]) continue;
      if (!source) source = load(14, folder);
      if (!source->has_glyph(static_cast<unsigned char>(code))) continue;
      for (int row = 0; row < height; ++row)
        font->bits_[static_cast<size_t>(code * height + row)] =
            source->glyph(static_cast<unsigned char>(code))[row * 14 / height];
      font->present_[static_cast<size_t>(code)] = true;
    }
  }
  if (height == 8) {
    std::unique_ptr<ConsoleFont> tall;
    for (int code = 128; code < 256; ++code) {
      if (!is_greek(cp437_to_unicode(static_cast<unsigned char>(code)))) continue;
      if (!tall) tall = load(16, folder);
      if (!tall->has_glyph(static_cast<unsigned char>(code))) continue;
      fit_to_eight_rows(tall->glyph(static_cast<unsigned char>(code)), &font->bits_[static_cast<size_t>(code * 8)]);
      font->present_[static_cast<size_t>(code)] = true;
    }
  }
  font->present_[0] = font->present_[32] = true;  // blank cells
  return font;
}

}  // namespace rt
