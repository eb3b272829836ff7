#include <new>
#include <optional>

#include "support/testing.hpp"

// A program of its own, so that the other tests keep the sanitizers' checks of new and delete.

namespace {

/// When set, the one allocation after so many fails.
std::optional<int> allocationsLeft;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  if (allocationsLeft && (*allocationsLeft)-- == 0) throw std::bad_alloc();
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

// Inlined, these would look to GCC like a `free` of what came from `new`.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace surveyscore {
namespace {

/// Its keys and values are too long to be stored without allocating, and its first key is removed.
Dictionary numbered(char letter, int count) {
  const std::string stem(40, letter);
  Dictionary result;
  for (int i = 0; i <= count; ++i) result.Add(stem + std::to_string(i), stem + std::to_string(-i));
  result.Remove(stem + '0');
  return result;
}

void expect_same(const Dictionary& actual, const Dictionary& expected) {
  ASSERT_EQ(actual.Count(), expected.Count());
  ASSERT_EQ(keys_of(actual), keys_of(expected));
  for (const auto& [key, value] : expected) ASSERT_EQ(actual.Item(key), value);
}

bool assigns_within(int allocations, Dictionary& target, const Dictionary& source) {
  bool assigned = true;
  allocationsLeft = allocations;
  try {
    target = source;
  } catch (const std::bad_alloc&) {
    assigned = false;
  }
  allocationsLeft.reset();
  return assigned;
}

TEST(OutOfMemory, AFailedAssignmentLeavesADictionaryAsItWas) {
  for (const auto& [targetCount, sourceCount] : {std::pair{3, 40}, {40, 3}}) {
    const Dictionary source = numbered('s', sourceCount);
    Dictionary target = numbered('t', targetCount);
    int allocations = 0;
    for (; !assigns_within(allocations, target, source); ++allocations)
      ASSERT_NO_FATAL_FAILURE(expect_same(target, numbered('t', targetCount)));
    EXPECT_GT(allocations, 0);
    expect_same(target, source);
    EXPECT_EQ(target.Keys(0), source.Keys(0));
  }
}

}  // namespace
}  // namespace surveyscore
