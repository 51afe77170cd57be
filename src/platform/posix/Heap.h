#pragma once

namespace tobrik::platform {

/// Makes memory cheap to come by. Loading pictures goes through many blocks of megabytes, and the C library would
/// fetch each of them from the kernel anew, a small page at a time: that takes longer than decoding them.
void prepareHeap();

} // namespace tobrik::platform
