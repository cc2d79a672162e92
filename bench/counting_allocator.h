#pragma once
// Counts every heap allocation of the process: the global operator new is
// replaced (counting_allocator.cpp) and SDL is handed counting functions.

// Allocations since the program started.
long allocationCount();
// Routes SDL's own allocations through the counter; call before SDL_Init.
void countSdlAllocations();
