/*
 * Turns a music string into a flat list of tones and pauses in one left-to-right pass. The lambdas
 * share the read position with the main loop, and octave, length, tempo and articulation hold
 * until a later command changes them. Anything out of range or unknown throws, so a caller gets
 * the whole tune or none of it.
 */
#include "runtime/music.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

double note_hz(int octave, int semitone) {
  constexpr double kMiddleC = 261.6255653;
  // Semitones may run past the octave: -1 is the b below and 12 the c above. Octave 3 with
  // semitone 9 gives 440 Hz.
  return kMiddleC * std::pow(2.0, (octave - 3) + semitone / 12.0);
}

}  // namespace

std::vector<Note> parse_music(std::string_view macro) {
  std::vector<Note> notes;
  int octave = 4, length = 4, tempo = 120;
  double articulation = 7.0 / 8.0;
  size_t i = 0;
  auto number = [&](int fallback) {
    size_t start = i;
    while (i < macro.size() && std::isdigit(static_cast<unsigned char>(macro[i]))) ++i;
    if (start == i) return fallback;
    // Four digits at most keep std::stoi within int; the ranges are checked by each command.
    if (i - start > 4) throw std::invalid_argument("nombre trop grand dans la musique");
    return std::stoi(std::string(macro.substr(start, i - start)));
  };
  // Each dot adds half of what the one before added: one gives 1.5, two give 1.75.
  auto dots = [&]() {
    double factor = 1, add = 0.5;
    while (i < macro.size() && macro[i] == '.') {
      factor += add;
      add /= 2;
      ++i;
    }
    return factor;
  };
  auto play = [&](double hz, int len) {
    if (len < 1 || len > 64) throw std::invalid_argument("longueur de note non valable");
    const double whole = 240.0 / tempo;
    // The dots are read here, after the caller has taken the length digits before them. At tempo
    // 120 a whole note lasts 2 s, so length 4 gives 0.5 s, or 0.75 s with a dot.
    const double seconds = whole / len * dots();
    if (hz <= 0) {
      notes.push_back({0, seconds});
      return;
    }
    notes.push_back({hz, seconds * articulation});
    // The silence completes the note's time, so articulation never shifts the beat: 0.5 s at 7/8
    // is 0.4375 s of tone and 0.0625 s of pause.
    if (articulation < 1) notes.push_back({0, seconds * (1 - articulation)});
  };
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  while (i < macro.size()) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(macro[i++])));
    if (c == ' ' || c == ';') continue;
    if (c >= 'a' && c <= 'g') {
      int semitone = kSemitone[c - 'a'];
      if (i < macro.size() && (macro[i] == '#' || macro[i] == '+')) {
        ++semitone;
        ++i;
      } else if (i < macro.size() && macro[i] == '-') {
        --semitone;
        ++i;
      }
      play(note_hz(octave, semitone), number(length));
    } else if (c == 'o') {
      octave = number(octave);
      if (octave > 6) throw std::invalid_argument("octave non valable");
    } else if (c == '<') {
      // Stepping beyond either end stays at the last octave instead of throwing.
      if (octave > 0) --octave;
    } else if (c == '>') {
      if (octave < 6) ++octave;
    } else if (c == 'l') {
      length = number(length);
      if (length < 1 || length > 64) throw std::invalid_argument("longueur non valable");
    } else if (c == 't') {
      tempo = number(tempo);
      if (tempo < 32 || tempo > 255) throw std::invalid_argument("tempo non valable");
    } else if (c == 'p') {
      play(0, number(length));
    } else if (c == 'n') {
      const int n = number(0);
      if (n > 84) throw std::invalid_argument("note non valable");
      // Numbers count semitones from octave 0, so 37 is middle C and 84 the b of octave 6. The
      // default length applies, since digits here are the note number.
      play(n == 0 ? 0 : note_hz(0, n - 1), length);
    } else if (c == 'm') {
      // An "m" at the end of the text reads as a blank, which is refused below.
      const char m = i < macro.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(macro[i++]))) : ' ';
      if (m == 'n')
        articulation = 7.0 / 8.0;
      else if (m == 'l')
        articulation = 1.0;
      else if (m == 's')
        articulation = 3.0 / 4.0;
      else if (m != 'f' && m != 'b')
        throw std::invalid_argument("commande de musique inconnue: m" + std::string(1, m));
    } else {
      throw std::invalid_argument("commande de musique inconnue: " + std::string(1, c));
    }
  }
  return notes;
}

}  // namespace rt
