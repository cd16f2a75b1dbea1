#include "colour/chromix.h"
namespace colour { void chromix_main() {} }
