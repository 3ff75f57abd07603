#pragma once

// How the program's heap gives memory back. A report or journal of a large project builds tens
// of thousands of rows and frees them at the next build; the C library by default returns the
// freed top of the heap to the system at once, and the next build then takes every page afresh
// (a page fault each, most of a build's time on a million documents). Kept, the memory serves
// the next build. Called once at start-up, before the first window.
namespace HeapReuse {

// Keeps up to `trimThreshold()` bytes of freed heap for reuse and serves blocks below
// `mmapThreshold()` from the heap (larger ones are mapped and unmapped as before). False where the
// C library offers no such setting (nothing changes then).
bool keepFreedMemory();

constexpr long mmapThreshold()
{
    return 32L * 1024 * 1024;
}

constexpr long trimThreshold()
{
    return 64L * 1024 * 1024;
}

} // namespace HeapReuse
