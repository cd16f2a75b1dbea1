#include "runtime/number_format.h"

#include <cmath>
#include <cstdio>

namespace rt {

std::string format_number(float value) {
  if (std::isnan(value)) return " NaN ";
  if (std::isinf(value)) return value < 0 ? "-Inf " : " Inf ";
  if (value == 0.0f) return " 0 ";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(std::fabs(value)));
  std::string digits = buf;
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  // "%G" writes two exponent digits at least, as wanted ("1E+07").
  return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace rt
