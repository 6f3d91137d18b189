/*
 * Hands out malloc buffers, even for size zero, and frees them.
 */
#include "../api/TaskMemory.h"

#include <cstdlib>

extern "C" {

void *pxTaskMemAlloc(std::size_t size)
{
    return std::malloc(size == 0 ? 1 : size);
}

void pxTaskMemFree(void *buffer)
{
    std::free(buffer);
}

}
