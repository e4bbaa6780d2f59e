#pragma once
// A hint for Mesa's software OpenGL (llvmpipe), the renderer of machines without a graphics driver: it
// rasterises on one thread per core the process may use, and on two cores that leaves a frame's tiles to
// two threads that are often not both running (one is woken late, or shares its core with the game's
// main thread), so one does most of the work. One thread more than there are cores keeps both cores busy:
// measured on two cores, a six-car race's frame fell by 15-28 % at every quality and its 95th percentile
// by a third. Hardware drivers ignore the variable.
namespace hl::software_rasteriser {

// The rasteriser threads to ask for with `cores` usable cores; 0 to leave llvmpipe's own choice (a single
// core, where it rasterises on the calling thread).
int ThreadsFor(int cores);

// Sets LP_NUM_THREADS for the cores this process may run on, unless the environment already names a
// count (a player's or a script's own choice wins). Call before the first OpenGL context is made.
void SuggestThreads();

}  // namespace hl::software_rasteriser
