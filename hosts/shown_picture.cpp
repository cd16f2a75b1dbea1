#include "hosts/shown_picture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace rt {
namespace {

// The pointer: 1 = black outline, 2 = white inside.
constexpr const char* kPointer[] = {"1",        "11",        "121",       "1221",       "12221",   "122221",
                                    "1222221",  "12222221",  "122222221", "1222211111", "1221221", "121 1221",
                                    "11  1221", "     1221", "     1221", "      11"};
constexpr int kPointerWidth = 10, kPointerHeight = static_cast<int>(std::size(kPointer));

PixelRect unite(PixelRect a, PixelRect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

PixelRect clip(PixelRect r, int width, int height) {
  const int x1 = std::max(r.x, 0), y1 = std::max(r.y, 0);
  const int x2 = std::min(r.x + r.width, width), y2 = std::min(r.y + r.height, height);
  if (x2 <= x1 || y2 <= y1) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace

PixelRect ShownPicture::update(const Display& display) {
  const int w = display.width(), h = display.height();
  const uint8_t* page = display.page(display.visible_page());
  const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h);

  PixelRect changed;
  if (w != width_ || h != height_ || display.palette() != palette_) {
    width_ = w;
    height_ = h;
    palette_ = display.palette();
    indices_.assign(page, page + size);
    rgb_.resize(size * 3);
    changed = {0, 0, w, h};
  } else {
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
      const uint8_t* now = page + static_cast<size_t>(y) * static_cast<size_t>(w);
      uint8_t* was = indices_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      if (std::memcmp(now, was, static_cast<size_t>(w)) == 0) continue;
      int first = 0, last = w - 1;
      while (now[first] == was[first]) ++first;
      while (now[last] == was[last]) --last;
      std::memcpy(was + first, now + first, static_cast<size_t>(last - first + 1));
      top = std::min(top, y);
      bottom = y;
      left = std::min(left, first);
      right = std::max(right, last);
    }
    if (bottom >= 0) changed = {left, top, right - left + 1, bottom - top + 1};
  }
  // The pointer's old and new places, when it moved, showed up or went.
  if (display.pointer_shown != pointer_shown_ || display.pointer_x != pointer_x_ || display.pointer_y != pointer_y_) {
    if (pointer_shown_) changed = unite(changed, {pointer_x_, pointer_y_, kPointerWidth, kPointerHeight});
    if (display.pointer_shown)
      changed = unite(changed, {display.pointer_x, display.pointer_y, kPointerWidth, kPointerHeight});
    pointer_shown_ = display.pointer_shown;
    pointer_x_ = display.pointer_x;
    pointer_y_ = display.pointer_y;
  }
  changed = clip(changed, w, h);
  if (!changed.empty()) compose(changed);
  return changed;
}

void ShownPicture::compose(PixelRect area) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    const uint8_t* src = indices_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    uint8_t* out = rgb_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3;
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Rgb c = palette_[src[x] & 15];
      out[x * 3] = c.r;
      out[x * 3 + 1] = c.g;
      out[x * 3 + 2] = c.b;
    }
  }
  if (!pointer_shown_) return;
  for (int dy = 0; dy < kPointerHeight; ++dy)
    for (int dx = 0; kPointer[dy][dx]; ++dx) {
      const char p = kPointer[dy][dx];
      const int x = pointer_x_ + dx, y = pointer_y_ + dy;
      if (p == ' ' || x < area.x || y < area.y || x >= area.x + area.width || y >= area.y + area.height) continue;
      std::fill_n(&rgb_[static_cast<size_t>((y * width_ + x) * 3)], 3, p == '1' ? 0 : 255);
    }
}

}  // namespace rt
