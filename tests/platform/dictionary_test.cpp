/*
 * Pins how plain C++ values become Variants, and how the Dictionary keeps its order, refuses bad
 * calls and tells keys apart. Single cases come first; the last test then runs thousands of random
 * steps against a plain list that serves as the model.
 */
#include <algorithm>
#include <random>

#include "support/testing.hpp"

namespace surveyscore {
namespace {

using Type = Variant::Type;

TEST(Variant, PlainValuesPickTheirType) {
  // Whole numbers go by their size, not their C++ type: 32768 no longer fits an Integer, and 1 <<
  // 40 does not fit a Long.
  const std::pair<Variant, Type> cases[] = {
      {{}, Type::Empty},
      {true, Type::Boolean},
      {-32768, Type::Integer},
      {32768, Type::Long},
      {3.0, Type::Double},
      {"3", Type::Text},
      {1LL << 40, Type::Double},
      {7UL, Type::Integer},
      {static_cast<const char*>(nullptr), Type::Null},
  };
  for (const auto& [value, type] : cases) EXPECT_EQ(value.type(), type);
  EXPECT_NE(Variant(3), Variant(3.0));
  EXPECT_ERROR(13, Variant("3").number());
  EXPECT_ERROR(13, Variant(3).text());
}

TEST(Dictionary, KeepsOrderAndRefusesWithoutChange) {
  Dictionary d;
  d.Add("b", 1);
  d.Item("a", 2);
  d.Item("B", 3);
  d.Item("b", "replaced");
  // Reading an absent key gives Empty and must not add it, as the key list below confirms.
  EXPECT_EQ(d.Item("absent"), Variant());
  EXPECT_ERROR(457, d.Add("a", 9));
  // Keys are case-sensitive: a is present, A is not.
  EXPECT_ERROR(5, d.Remove("A"));
  EXPECT_ERROR(9, d.Keys(3));
  // Replacing the value of b kept its first place.
  EXPECT_EQ(keys_of(d), "b a B");
  EXPECT_EQ(d.Item("a"), Variant(2));
  EXPECT_EQ(d.Item("b"), Variant("replaced"));
}

TEST(Dictionary, RefusesANullKey) {
  Dictionary d;
  const char* null = nullptr;
  EXPECT_ERROR(5, d.Item(null));
  EXPECT_ERROR(5, d.Add(null, 1));
  EXPECT_EQ(d.Count(), 0U);

  // Generic lambdas, so that what does not compile gives false.
  const auto takesText = [](auto& some) {
    // A literal 0 could otherwise pass as a null pointer, so overload resolution must reject it
    // while still taking text.
    return requires { some.Item("0"); };
  };
  const auto takesZero = [](auto& some) {
    return requires { some.Item(0); };
  };
  const auto takesNullptr = [](auto& some) {
    return requires { some.Item(nullptr); };
  };
  EXPECT_TRUE(takesText(d));
  EXPECT_FALSE(takesZero(d));
  EXPECT_FALSE(takesNullptr(d));
}

TEST(Dictionary, TellsSimilarKeysApart) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at which a plain literal would be cut short.
  const std::string keys[] = {
      ""s,       "\0"s,      "\0\0"s,    "a"s,        "\0a"s,
      "1234567", "12345678", "02345678", "\xff\x80"s, std::string(100'000, 'k')};
  Dictionary d;
  for (const auto& key : keys) d.Add(key, key);
  for (const auto& key : keys) EXPECT_EQ(d.Item(key), Variant(key));
}

TEST(Dictionary, TakesItsOwnEntriesWhileGrowing) {
  const std::string text(200, 'x');
  Dictionary d;
  d.Add(text, text);
  for (std::size_t length = 0; length < text.size(); ++length) {
    // Key and value both refer to storage inside the dictionary, which may move as it grows; Add
    // must not read them after that.
    d.Add(std::string_view(d.begin()->key).substr(0, length), d.begin()->value);
    ASSERT_EQ(d.Item(text.substr(0, length)), Variant(text));
  }
}

TEST(Dictionary, AgreesWithAPlainList) {
  std::mt19937 random(1);
  Dictionary d;
  Entries list;
  for (int step = 1; step <= 30'000; ++step) {
    // About 8000 possible keys: 17 and 17 followed by ten x are different ones. Each step adds an
    // absent key or removes a present one.
    const std::string key = std::to_string(random() % 4000).append(random() % 2 * 10, 'x');
    const auto found = std::ranges::find(list, key, &Dictionary::Entry::key);
    ASSERT_EQ(d.Item(key), found == list.end() ? Variant() : found->value);
    if (found == list.end()) {
      d.Add(key, step);
      list.push_back({key, step});
    } else {
      d.Remove(key);
      list.erase(found);
    }
    ASSERT_EQ(d.Count(), list.size());
    // May equal the size, where there is no key to compare.
    const std::size_t index = random() % (list.size() + 1);
    ASSERT_TRUE(index == list.size() || d.Keys(index) == list[index].key);
    // Happens at steps 12000 and 24000, so the last 6000 steps refill a dictionary that was
    // emptied.
    if (step % 12'000 == 0) {
      EXPECT_EQ(keys_of(d), keys_of(*dictionary(list)));
      d.RemoveAll();
      list.clear();
    }
  }
}

}  // namespace
}  // namespace surveyscore
