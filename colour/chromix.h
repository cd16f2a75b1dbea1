// The colour-synthesis program.
#pragma once

namespace colour {
void chromix_main();
}
