// How the run-time prints a number: a sign position (a blank or "-"), at most
// seven significant digits with no leading zero before the point (".05"), no
// point for whole values, then one blank; beyond seven digits, the exponent
// form ("1E+07"). Negative zero prints as " 0 ".
#pragma once
#include <string>

namespace rt {
std::string format_number(float value);
}
