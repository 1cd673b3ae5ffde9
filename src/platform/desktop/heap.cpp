#include "platform/desktop/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

#include "platform/desktop/owned.h"

namespace zorvi {

void prepareHeapForTextures() {
#ifdef __GLIBC__
  constexpr int kHugePage = 2 << 20;
  constexpr int kReserved = 52 << 20;  // the atlas and what else stays; it takes no memory until it is used
  constexpr int kLargeBlock = 512 << 10;
  constexpr int kMostMappings = 65536;  // the library's own default
  mallopt(M_TRIM_THRESHOLD, 2 * kReserved);
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_MMAP_MAX, 0);  // so that the stretch is taken from the heap, and stays there when freed
  const Owned<void, std::free> stretch(std::aligned_alloc(kHugePage, kReserved));
  if (stretch) madvise(stretch.get(), kReserved, MADV_HUGEPAGE);
  mallopt(M_MMAP_MAX, kMostMappings);
#endif
}

}  // namespace zorvi
