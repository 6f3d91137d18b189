#pragma once

#include <cstddef>

// Buffers that driver-package objects hand to their callers come from this allocator, and callers
// give them back with pxTaskMemFree, whichever library made them.
extern "C" {
void *pxTaskMemAlloc(std::size_t size);
void pxTaskMemFree(void *buffer);
}
