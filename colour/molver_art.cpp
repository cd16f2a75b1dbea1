#include "colour/molver_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace colour {
namespace {

// The presentation palette's blues run from index 2 (darkest) to 14 (lightest).
constexpr int kDarkest = 2, kLightest = 14;

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The rings: centres and radius across, on the screen's 0.775 aspect.
constexpr double kRings[3][2] = {{295, 290}, {345, 290}, {320, 255}};
constexpr double kRingRadius = 44, kAspect = 0.775;

int pixel(int x, int y) {
  for (const auto& c : kRings) {
    const double dx = x - c[0], dy = (y - c[1]) / kAspect;
    if (std::fabs(std::sqrt(dx * dx + dy * dy) - kRingRadius) < 0.9) return kDarkest;
  }
  // Distance from the centre, 0 there and about 1 in the corners.
  const double dx = (x - 320) / 320.0, dy = (y - 175) / 175.0;
  const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0));
  // Ordered dither between neighbouring levels for a smooth ramp.
  const double level = (kLightest - kDarkest) * (1 - d);
  const int base = static_cast<int>(level);
  const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
  return std::min(kLightest, kDarkest + base + (level - base > threshold ? 1 : 0));
}

}  // namespace

std::vector<uint8_t> molver_half(int half) {
  std::vector<uint8_t> out(static_cast<size_t>(kMolverWidth * kMolverHeight));
  for (int y = 0; y < kMolverHeight; ++y)
    for (int x = 0; x < kMolverWidth; ++x)
      out[static_cast<size_t>(y * kMolverWidth + x)] = static_cast<uint8_t>(pixel(x, y + half * kMolverHeight));
  return out;
}

std::string molver_name(int half) {
  char name[16];
  std::snprintf(name, sizeof name, "MOLVER%1d.ROM", half);
  return name;
}

bool write_molver_files(const std::string& folder, std::string& error) {
  for (int half = 0; half < 2; ++half) {
    const Image image = encode_image(kMolverWidth, kMolverHeight, molver_half(half));
    const std::filesystem::path path = std::filesystem::path(folder) / molver_name(half);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace colour
