#pragma once

#include <surveyscore/export.h>
#include <surveyscore/error.hpp>
#include <surveyscore/variant.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace surveyscore {

/// A dictionary key with its hash. Any string converts to one, so a host need not name this type;
/// one that keeps its keys as `Key`s has them hashed once. Like a string_view, it owns no text.
class Key {
 public:
  constexpr Key(std::string_view text) : mText(text), mCode(encode(text)) {}
  /// Error 5 for a null pointer.
  constexpr Key(const char* text) : Key(checked(text)) {}
  /// Refuses a literal 0 too: `Item(0)` is an easy slip for `Keys(0)`.
  Key(std::nullptr_t) = delete;
  Key(const std::string& text) : Key(std::string_view(text)) {}

  constexpr std::string_view text() const noexcept { return mText; }

 private:
  friend class Dictionary;

  static constexpr std::string_view checked(const char* text) {
    if (text == nullptr) throw Error(Error::kInvalidArgument, "The key is a null pointer.");
    return text;
  }

  // A short key is its own code, bytes below and length on top, so equal codes mean equal keys.
  // A longer one gets its FNV-1a hash, under a top byte that no short key has.
  static constexpr std::size_t kShortLength = 7;
  constexpr bool is_short() const { return mText.size() <= kShortLength; }
  static constexpr std::uint64_t encode(std::string_view text) {
    if (text.size() > kShortLength) {
      std::uint64_t hash = 0xcbf29ce484222325;
      for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
      return hash | std::uint64_t{0xff} << 56;
    }
    std::uint64_t bytes = 0;
    for (const char c : text) bytes = bytes << 8 | static_cast<unsigned char>(c);
    return bytes | std::uint64_t{text.size()} << 56;
  }

  std::string_view mText;
  std::uint64_t mCode;
};

/// Text keys to variants, in insertion order. Keys are compared exactly, case included, and
/// reading never adds one. A call that raises an error changes nothing.
///
///     Dictionary answers;
///     answers.Item("PF01", 3);
///     for (const auto& [key, value] : answers) std::cout << key << value.number();
///
/// `RemoveAll` keeps the memory, so a dictionary that is reused for each record stops allocating.
/// Adding or removing a key invalidates iterators and the pointers that `Find` gave.
class SURVEYSCORE_API Dictionary {
 public:
  struct Entry {
    std::string key;
    Variant value;
  };
  class Iterator;

  Dictionary();
  // A move copies too, which leaves the source usable.
  Dictionary(const Dictionary&) = default;
  Dictionary& operator=(const Dictionary& other);

  /// Adds a key at the end; error 457 when it is there already.
  void Add(const Key& key, const Variant& value);
  /// The key's value, or Empty when it is absent.
  Variant Item(const Key& key) const;
  /// Replaces the key's value in place, or adds the key at the end.
  void Item(const Key& key, const Variant& value);
  /// The key's value without a copy, or null when it is absent.
  const Variant* Find(const Key& key) const noexcept;
  bool Exists(const Key& key) const noexcept { return Find(key) != nullptr; }
  std::size_t Count() const noexcept { return mUsed - mHoles; }
  /// The key at a position, counted from 0; error 9 past the last.
  std::string Keys(std::size_t index) const;
  /// Error 5 when the key is absent.
  void Remove(const Key& key);
  void RemoveAll() noexcept;

  Iterator begin() const noexcept;
  Iterator end() const noexcept;

 private:
  struct Cell {
    std::uint64_t code = 0;
    Entry entry;
  };
  static constexpr std::uint64_t kHole = std::uint64_t{0x80} << 56;  // The code of no key.

  std::size_t first_slot(std::uint64_t code) const noexcept;
  std::size_t slot_of(const Key& key) const noexcept;
  void vacate(std::size_t slot) noexcept;
  void append(std::size_t slot, const Key& key, const Variant& value);
  void grow_and_append(const Key& key, const Variant& value);
  void rebuild(std::size_t capacity);
  void free_slots(std::size_t capacity);

  // The first mUsed cells are in insertion order; a removed key leaves a hole until the next
  // rebuild. The cells beyond are spare, and keep the buffers of their last key and value.
  std::vector<Cell> mCells;
  std::size_t mUsed = 0;
  std::size_t mHoles = 0;
  std::vector<std::uint32_t> mHolesPerPage;  // Lets `Keys` step over whole pages of cells.
  std::vector<std::uint32_t> mSlots;         // Open addressing: a cell's index + 1, or 0 for free.
  int mSlotShift = 0;                        // Leaves as many of 64 bits as number a slot.
};

/// Fibonacci hashing: the top bits of the product depend on every byte of the code.
inline std::size_t Dictionary::first_slot(std::uint64_t code) const noexcept {
  return code * 0x9e3779b97f4a7c15 >> mSlotShift;
}

/// The slot that holds the key, or else the free one where it belongs.
inline std::size_t Dictionary::slot_of(const Key& key) const noexcept {
  std::size_t slot = first_slot(key.mCode);
  for (; mSlots[slot] != 0; slot = (slot + 1) & (mSlots.size() - 1)) {
    const Cell& cell = mCells[mSlots[slot] - 1];
    if (cell.code == key.mCode && (key.is_short() || cell.entry.key == key.mText)) break;
  }
  return slot;
}

inline const Variant* Dictionary::Find(const Key& key) const noexcept {
  const std::uint32_t number = mSlots[slot_of(key)];
  return number != 0 ? &mCells[number - 1].entry.value : nullptr;
}

class Dictionary::Iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Entry;
  using difference_type = std::ptrdiff_t;
  using pointer = const Entry*;
  using reference = const Entry&;

  Iterator() = default;

  const Entry& operator*() const noexcept { return mCell->entry; }
  const Entry* operator->() const noexcept { return &mCell->entry; }
  Iterator& operator++() noexcept { return *this = Iterator(mCell + 1, mEnd); }
  Iterator operator++(int) noexcept { return std::exchange(*this, Iterator(mCell + 1, mEnd)); }
  bool operator==(const Iterator&) const = default;

 private:
  friend class Dictionary;

  Iterator(const Cell* cell, const Cell* end) noexcept : mCell(cell), mEnd(end) {
    while (mCell != mEnd && mCell->code == kHole) ++mCell;
  }

  const Cell* mCell = nullptr;
  const Cell* mEnd = nullptr;
};

}  // namespace surveyscore
