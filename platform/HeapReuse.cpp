#include "HeapReuse.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapReuse {

bool keepFreedMemory()
{
#if defined(__GLIBC__)
    // Setting them also ends the library's own moving of both, which follows the mapped blocks
    // freed and would leave the trim threshold far below a large build.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(mmapThreshold())) == 1 &&
           mallopt(M_TRIM_THRESHOLD, static_cast<int>(trimThreshold())) == 1;
#else
    return false;
#endif
}

} // namespace HeapReuse
