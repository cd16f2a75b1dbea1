// The two halves of the presentation background (MOLVER0.ROM, the upper one,
// and MOLVER1.ROM, the lower one), drawn for the presentation palette: a soft
// blue glow, lightest at the centre where the black titles stand, and three
// interlaced rings.
#pragma once
#include <string>
#include <vector>

#include "colour/image_layout.h"

namespace colour {

inline constexpr int kMolverWidth = 640, kMolverHeight = 175;

// Colour indices of half 0 or 1, row by row.
std::vector<uint8_t> molver_half(int half);
// The file name of half 0 or 1.
std::string molver_name(int half);
// Writes both files into `folder`; false with a reason in `error` on failure.
bool write_molver_files(const std::string& folder, std::string& error);

}  // namespace colour
