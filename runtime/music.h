// Music-macro strings: "o2" sets the octave (0-6, octave 3 starts at middle
// C), "<" and ">" step it, note letters a-g with "#", "+" or "-" and an
// optional length and dots, "n" with a note number (0 a rest), "p" a pause,
// "l" the default length, "t" the tempo in quarter notes a minute, "mn",
// "ml", "ms" normal, legato and staccato, "mf" and "mb" accepted.
#pragma once
#include <string_view>
#include <vector>

#include "runtime/host.h"

namespace rt {
// Throws std::invalid_argument on a command it does not know.
std::vector<Note> parse_music(std::string_view macro);
}  // namespace rt
