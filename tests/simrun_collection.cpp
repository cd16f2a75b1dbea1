// The collection joined to the headless host for the tests that run its
// programs; kept apart so that tests of the run-time link without it.
#include "hosts/collection.h"
#include "tests/test_support.h"

namespace rt {

SimRunResult simrun(std::string_view program, std::string_view script, SimRunOptions options) {
  return simrun_in(collection(), program, script, options);
}

}  // namespace rt
