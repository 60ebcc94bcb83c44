#pragma once

namespace abe {

// Called first thing in main() of the programs that read and write many devices at once.
// Each device is read, checked and backed up on a thread of its own, and each such thread
// takes a few hundred KB of books from glibc's per-thread pools. By default glibc hands that
// memory back to the system as soon as a pool's free top passes 128 KB, and serves blocks
// from 128 KB up with mmap of their own, so every device faults fresh pages in and every free
// madvises them away, stopping both cores for a TLB flush each time. Keeping the memory
// instead costs at most a few tens of MB after a large distribution; ReleaseFreeMemory hands
// it back once the work is done.
void KeepFreedMemoryForReuse();

// Returns the free memory of every pool to the system (after a distribution in the window,
// which goes on running).
void ReleaseFreeMemory();

} // namespace abe
