// The thermal machines: VAPRO.
#pragma once

namespace thermal {
void vapro_main();
}  // namespace thermal
