#include "tests/heap.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
  ++heap::allocations;
  if (void* block = heap::exhausted ? nullptr : std::malloc(size)) return block;
  if (const auto handler = std::get_new_handler()) handler();
  std::abort();  // With no memory left, not even an exception could be thrown.
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}
