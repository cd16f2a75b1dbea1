// The acid-base titration program ZUZID.
#pragma once

namespace titration {
void zuzid_main();
}  // namespace titration
