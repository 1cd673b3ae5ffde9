#include "platform/desktop/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

#include "platform/desktop/owned.h"

namespace zorvi {

void prepareHeapForTextures() {
#ifdef __GLIBC__
  constexpr int kHugePage = 2 << 20;
  constexpr int kReserved = 128 << 20;  // addresses, which take no memory until they are used
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * kReserved);
  const Owned<void, std::free> stretch(std::aligned_alloc(kHugePage, kReserved));
  if (stretch) madvise(stretch.get(), kReserved, MADV_HUGEPAGE);
#endif
}

}  // namespace zorvi
