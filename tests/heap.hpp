// The tests replace the global `operator new`, to watch it and to make it fail.

#pragma once

namespace heap {

inline int allocations = 0;
inline bool exhausted = false;

}  // namespace heap
