#include "gateway/AllocatorTuning.h"

#include <malloc.h>

namespace abe {

void KeepFreedMemoryForReuse()
{
    // Fixed values also turn off glibc's sliding mmap threshold, which starts at 128 KB.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

void ReleaseFreeMemory()
{
    malloc_trim(0);
}

} // namespace abe
