#include "HeapReuse.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// Row-sized blocks, as many as a report of a large project builds (12 MB).
std::vector<std::unique_ptr<char[]>> rowsOfOneBuild()
{
    std::vector<std::unique_ptr<char[]>> rows(20000);
    for (auto &row : rows) {
        row = std::make_unique<char[]>(600);
        row[0] = 1;
    }
    return rows;
}

// The heap freed by one build is there for the next: the library gives none of it back.
TEST(HeapReuse, KeepsWhatABuildFreedForTheNext)
{
    ASSERT_TRUE(HeapReuse::keepFreedMemory());
    auto rows = rowsOfOneBuild();
    const size_t whileBuilt = mallinfo2().arena;
    rows.clear();
    rows.shrink_to_fit();
    const size_t afterwards = mallinfo2().arena;
    EXPECT_GE(afterwards + 64 * 1024, whileBuilt);
    EXPECT_GE(mallinfo2().fordblks, 20000u * 600u) << "the freed rows stay in the heap as free memory";
}

} // namespace
#endif
