#include <surveyscore/surveyscore.h>

#include <cstring>
#include <exception>
#include <new>

#include "component/classes.hpp"
#include "component/dispatch.hpp"

namespace surveyscore {
namespace {

static_assert(static_cast<int>(Variant::Type::Text) == SURVEYSCORE_TEXT,
              "The two lists of types run in step.");

/// The one text that a result can hold without owning it, for when no other can be made.
constexpr char kOutOfMemory[] = "Out of memory.";

surveyscore_value text_value(const char* text) { return {SURVEYSCORE_TEXT, 0, text, nullptr}; }

surveyscore_value owned_text(const char* text) {
  const std::size_t size = std::strlen(text) + 1;
  char* copy = new char[size];
  std::memcpy(copy, text, size);
  return text_value(copy);
}

surveyscore_value hand_over(Result result) {
  if (Handle* object = std::get_if<Handle>(&result))
    return {SURVEYSCORE_OBJECT, 0, nullptr, object->release()};
  const Variant& value = std::get<Variant>(result);
  if (value.is_text()) return owned_text(value.text().c_str());
  surveyscore_value plain{static_cast<std::int32_t>(value.type()), 0, nullptr, nullptr};
  if (value.is_number()) plain.number = value.number();
  if (value == true) plain.number = 1;
  return plain;
}

std::uint32_t fail(std::uint32_t number, const char* message, surveyscore_value& result) noexcept {
  try {
    result = owned_text(message);
  } catch (const std::bad_alloc&) {
    result = text_value(kOutOfMemory);
  }
  return number;
}

/// Turns every exception into a status. `result` is written last, since it may be an argument too.
template <typename Action>
std::uint32_t guarded(surveyscore_value* result, Action action) noexcept {
  if (result == nullptr) return Error::kInvalidArgument;
  try {
    *result = hand_over(action());
    return SURVEYSCORE_OK;
  } catch (const Error& error) {
    return fail(error.number(), error.what(), *result);
  } catch (const std::bad_alloc&) {
    return fail(Error::kOutOfMemory, kOutOfMemory, *result);
  } catch (const std::exception& error) {
    return fail(Error::kInternal, error.what(), *result);
  }
}

}  // namespace
}  // namespace surveyscore

using namespace surveyscore;

uint32_t surveyscore_create(const char* class_name, surveyscore_value* result) {
  return guarded(result, [&] { return create_by_name(class_name); });
}

uint32_t surveyscore_invoke(surveyscore_object* object, const char* member, int32_t kind,
                            const surveyscore_value* arguments, size_t count,
                            surveyscore_value* result) {
  return guarded(result, [&] { return invoke_by_name(object, member, kind, arguments, count); });
}

void surveyscore_release(surveyscore_value* result) {
  if (result == nullptr) return;
  if (result->type == SURVEYSCORE_TEXT && result->text != kOutOfMemory) delete[] result->text;
  if (result->type == SURVEYSCORE_OBJECT && result->object != nullptr)
    DropReference()(result->object);
  *result = {};
}

const char* surveyscore_class_name(size_t index) {
  return index < all_classes().size() ? all_classes()[index].name : nullptr;
}

const char* surveyscore_member_name(const char* class_name, size_t index, int32_t* kind) {
  const ClassInfo* type = class_name != nullptr ? find_class(class_name) : nullptr;
  if (type == nullptr || index >= type->members.size()) return nullptr;
  if (kind != nullptr) *kind = type->members[index].kind;
  return type->members[index].name;
}
