#include "runtime/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace rt {

void Surface::set_clip(ClipRect c) {
  clip_.x1 = std::max(0, std::min(c.x1, c.x2));
  clip_.x2 = std::min(width_ - 1, std::max(c.x1, c.x2));
  clip_.y1 = std::max(0, std::min(c.y1, c.y2));
  clip_.y2 = std::min(height_ - 1, std::max(c.y1, c.y2));
}

int Surface::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return pixels_[y * width_ + x];
}

void Surface::line(int x1, int y1, int x2, int y2, int colour, uint16_t style) {
  const long dx = std::labs(static_cast<long>(x2) - x1), dy = -std::labs(static_cast<long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  long x = x1, y = y1;
  unsigned bit = 0;
  for (;;) {
    if ((style >> (15 - (bit++ & 15))) & 1) {
      if (x >= 0 && y >= 0 && x < width_ && y < height_) put(static_cast<int>(x), static_cast<int>(y), colour);
    }
    if (x == x2 && y == y2) break;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Surface::rectangle(int x1, int y1, int x2, int y2, int colour, uint16_t style) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  line(x1, y1, x2, y1, colour, style);
  line(x2, y1, x2, y2, colour, style);
  line(x2, y2, x1, y2, colour, style);
  line(x1, y2, x1, y1, colour, style);
}

void Surface::fill_rectangle(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, clip_.x1);
  y1 = std::max(y1, clip_.y1);
  x2 = std::min(x2, clip_.x2);
  y2 = std::min(y2, clip_.y2);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) pixels_[y * width_ + x] = static_cast<uint8_t>(colour);
}

// Midpoint ellipse: calls plot(dx, dy) for each point of the first quadrant
// (dx, dy >= 0, y up); the caller mirrors it. The outline is 8-connected and
// closed, so a 4-connected fill stays inside.
template <typename Plot>
void Surface::trace_ellipse(int rx, int ry, Plot plot) {
  if (rx <= 0 || ry <= 0) {
    // Degenerate: a segment along the non-zero axis, or a point.
    if (rx <= 0 && ry <= 0) {
      plot(0, 0);
      return;
    }
    if (rx <= 0)
      for (int y = 0; y <= ry; ++y) plot(0, y);
    else
      for (int x = 0; x <= rx; ++x) plot(x, 0);
    return;
  }
  const double a2 = static_cast<double>(rx) * rx, b2 = static_cast<double>(ry) * ry;
  int x = 0, y = ry;
  double d1 = b2 - a2 * ry + 0.25 * a2;
  while (b2 * x <= a2 * y) {
    plot(x, y);
    if (d1 < 0) {
      d1 += b2 * (2 * x + 3);
    } else {
      d1 += b2 * (2 * x + 3) + a2 * (-2 * y + 2);
      --y;
    }
    ++x;
  }
  double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
  while (y >= 0) {
    plot(x, y);
    if (d2 > 0) {
      d2 += a2 * (-2 * y + 3);
    } else {
      d2 += b2 * (2 * x + 2) + a2 * (-2 * y + 3);
      ++x;
    }
    --y;
  }
}

void Surface::ellipse(int cx, int cy, int rx, int ry, int colour) {
  trace_ellipse(rx, ry, [&](int dx, int dy) {
    put(cx + dx, cy - dy, colour);
    put(cx - dx, cy - dy, colour);
    put(cx + dx, cy + dy, colour);
    put(cx - dx, cy + dy, colour);
  });
}

void Surface::ellipse_arc(int cx, int cy, int rx, int ry, double start, double end, int colour) {
  constexpr double kTwoPi = 6.283185307179586;
  auto norm = [](double a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
  };
  const bool whole = std::fabs(end - start) >= kTwoPi;
  const double s = norm(start), e = norm(end);
  // An end of exactly 2π means "up to the full turn", not 0.
  const double e_eff = (e == 0 && end > start) ? kTwoPi : e;
  // Ends given with 1.57 or 3.14 for the quarter points still reach the
  // pixels there: a pixel within half a pixel of an end belongs to the arc.
  const double tolerance = 0.5 / std::max({rx, ry, 1});
  auto near = [&](double a, double end_angle) {
    const double d = std::fabs(a - end_angle);
    return std::min(d, kTwoPi - d) <= tolerance;
  };
  auto inside = [&](double a) {
    if (whole || near(a, s) || near(a, e_eff)) return true;
    if (s <= e_eff) return a >= s && a <= e_eff;
    return a >= s || a <= e_eff;
  };
  auto plot = [&](int dx, int dy) {
    // Angles on the round circle the ellipse stands for.
    const double ux = rx > 0 ? static_cast<double>(dx) / rx : 0, uy = ry > 0 ? static_cast<double>(dy) / ry : 0;
    const int sxs[2] = {1, -1}, sys[2] = {1, -1};
    for (int sx : sxs)
      for (int sy : sys) {
        if ((dx == 0 && sx < 0) || (dy == 0 && sy < 0)) continue;
        double a = std::atan2(sy * uy, sx * ux);
        if (a < 0) a += kTwoPi;
        if (inside(a)) put(cx + sx * dx, cy - sy * dy, colour);
      }
  };
  trace_ellipse(rx, ry, plot);
}

void Surface::flood_fill(int x, int y, int fill, int border) {
  if (!clip_.contains(x, y) || get(x, y) == border) return;
  // One bit a pixel: small enough to come from the heap at every fill.
  std::vector<bool> seen(static_cast<size_t>(width_ * height_), false);
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    if (!clip_.contains(sx, sy)) continue;
    const size_t at = static_cast<size_t>(sy * width_ + sx);
    if (seen[at] || pixels_[at] == border) continue;
    // Run to the left and right on this row.
    int left = sx, right = sx;
    while (left - 1 >= clip_.x1 && !seen[at - static_cast<size_t>(sx - left + 1)] &&
           pixels_[at - static_cast<size_t>(sx - left + 1)] != border)
      --left;
    while (right + 1 <= clip_.x2 && !seen[at + static_cast<size_t>(right + 1 - sx)] &&
           pixels_[at + static_cast<size_t>(right + 1 - sx)] != border)
      ++right;
    for (int px = left; px <= right; ++px) {
      const size_t p = static_cast<size_t>(sy * width_ + px);
      seen[p] = true;
      pixels_[p] = static_cast<uint8_t>(fill);
      if (sy > clip_.y1) stack.emplace_back(px, sy - 1);
      if (sy < clip_.y2) stack.emplace_back(px, sy + 1);
    }
  }
}

}  // namespace rt
