#include <surveyscore/dictionary.hpp>
#include <surveyscore/error.hpp>

#include <algorithm>
#include <bit>
#include <limits>

namespace surveyscore {
namespace {

constexpr std::size_t kLeastCapacity = 16;
constexpr std::size_t kSlotsPerCell = 4;  // So sparse that most searches end at their first slot.
constexpr std::size_t kCellsPerPage = 1024;

std::size_t capacity_for(std::size_t keys) { return std::bit_ceil(std::max(keys, kLeastCapacity)); }

std::string in_quotes(const Key& key) { return '"' + std::string(key.text()) + '"'; }

}  // namespace

Dictionary::Dictionary() { rebuild(kLeastCapacity); }

Dictionary& Dictionary::operator=(const Dictionary& other) {
  Dictionary copy(other);  // Whatever can fail comes before the first change.
  mCells = std::move(copy.mCells);
  mUsed = copy.mUsed;
  mHoles = copy.mHoles;
  mHolesPerPage = std::move(copy.mHolesPerPage);
  mSlots = std::move(copy.mSlots);
  mSlotShift = copy.mSlotShift;
  return *this;
}

inline void Dictionary::append(std::size_t slot, const Key& key, const Variant& value) {
  if (mUsed * kSlotsPerCell == mSlots.size()) return grow_and_append(key, value);
  Cell& cell = mCells[mUsed];
  cell.entry.value = value;
  // Record after record has the same keys in the same order, so the key is mostly there already.
  if (cell.code != key.mCode || !key.is_short()) cell.entry.key = key.mText;
  cell.code = key.mCode;
  mSlots[slot] = static_cast<std::uint32_t>(++mUsed);
}

void Dictionary::grow_and_append(const Key& key, const Variant& value) {
  // The arguments may point into the cells that are about to move.
  const Entry entry{std::string(key.mText), value};
  rebuild(capacity_for(2 * Count()));
  append(slot_of(entry.key), entry.key, entry.value);
}

void Dictionary::free_slots(std::size_t capacity) {
  mSlots.assign(capacity * kSlotsPerCell, 0);
  mSlotShift = std::countl_zero(std::uint64_t{mSlots.size() - 1});
}

/// Closes the holes and makes room for `capacity` keys, a power of two.
void Dictionary::rebuild(std::size_t capacity) {
  if (capacity > std::numeric_limits<std::uint32_t>::max()) {
    throw Error(Error::kOverflow, "Overflow: the dictionary has too many keys.");
  }
  if (mCells.size() < capacity) mCells.resize(capacity);
  free_slots(capacity);

  std::size_t kept = 0;
  for (std::size_t i = 0; i < mUsed; ++i) {
    if (mCells[i].code == kHole) continue;
    if (i != kept) std::swap(mCells[i], mCells[kept]);
    const std::size_t slot = slot_of(mCells[kept].entry.key);
    mSlots[slot] = static_cast<std::uint32_t>(++kept);
  }
  mUsed = kept;
  mHoles = 0;
  mHolesPerPage.clear();
}

void Dictionary::Add(const Key& key, const Variant& value) {
  const std::size_t slot = slot_of(key);
  if (mSlots[slot] != 0) {
    throw Error(Error::kDuplicateKey,
                "The key " + in_quotes(key) + " is in the dictionary already.");
  }
  append(slot, key, value);
}

Variant Dictionary::Item(const Key& key) const {
  const Variant* value = Find(key);
  return value != nullptr ? *value : Variant();
}

void Dictionary::Item(const Key& key, const Variant& value) {
  const std::size_t slot = slot_of(key);
  if (mSlots[slot] == 0) return append(slot, key, value);
  mCells[mSlots[slot] - 1].entry.value = value;
}

std::string Dictionary::Keys(std::size_t index) const {
  if (index >= Count()) {
    throw Error(Error::kSubscriptOutOfRange, "Subscript out of range: there is no key " +
                                                 std::to_string(index) + " among " +
                                                 std::to_string(Count()) + ".");
  }
  const Cell* page = mCells.data();
  for (const std::uint32_t holes : mHolesPerPage) {
    if (index < kCellsPerPage - holes) {
      return std::next(Iterator(page, mCells.data() + mUsed), static_cast<std::ptrdiff_t>(index))
          ->key;
    }
    index -= kCellsPerPage - holes;
    page += kCellsPerPage;
  }
  return page[index].entry.key;
}

/// Moves later keys back into the gap where it would end their search early (Knuth, 6.4 R).
void Dictionary::vacate(std::size_t slot) noexcept {
  const std::size_t mask = mSlots.size() - 1;
  for (std::size_t next = (slot + 1) & mask; mSlots[next] != 0; next = (next + 1) & mask) {
    const std::size_t first = first_slot(mCells[mSlots[next] - 1].code);
    if (((next - first) & mask) < ((next - slot) & mask)) continue;
    mSlots[slot] = mSlots[next];
    slot = next;
  }
  mSlots[slot] = 0;
}

void Dictionary::Remove(const Key& key) {
  const std::size_t slot = slot_of(key);
  const std::uint32_t number = mSlots[slot];
  if (number == 0) {
    throw Error(Error::kInvalidArgument,
                "The key " + in_quotes(key) + " is not in the dictionary.");
  }
  const std::size_t page = (number - 1) / kCellsPerPage;
  if (mHolesPerPage.size() <= page) mHolesPerPage.resize(page + 1);
  ++mHolesPerPage[page];
  ++mHoles;
  mCells[number - 1].code = kHole;
  vacate(slot);
}

void Dictionary::RemoveAll() noexcept {
  // Sized by what it held just now, so that one large use does not slow every later one.
  free_slots(capacity_for(mUsed));
  mUsed = 0;
  mHoles = 0;
  mHolesPerPage.clear();
}

Dictionary::Iterator Dictionary::begin() const noexcept {
  return {mCells.data(), mCells.data() + mUsed};
}

Dictionary::Iterator Dictionary::end() const noexcept {
  return {mCells.data() + mUsed, mCells.data() + mUsed};
}

}  // namespace surveyscore
