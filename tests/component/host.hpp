/*
 * Turns each C call into a Result that holds the status and owns the returned value, text or
 * object. Arguments are plain values that own nothing, so what they point to must live until the
 * call returns. A failed call throws nothing: the status tells, and the value then holds the
 * message.
 */
#pragma once

#include <surveyscore/surveyscore.h>

#include <string>
#include <utility>
#include <vector>

// A thin C++ coat over the C interface, as a host would write it.

namespace host {

using Value = surveyscore_value;

inline Value number(double value, std::int32_t type = SURVEYSCORE_DOUBLE) {
  return {type, value, nullptr, nullptr};
}
inline Value text(const char* value) { return {SURVEYSCORE_TEXT, 0, value, nullptr}; }

/// A status, and the result that it owns.
struct Result {
  Result() = default;
  // Leaves the source with an empty value, so that one object is not released twice.
  Result(Result&& other) noexcept : status(other.status), value(std::exchange(other.value, {})) {}
  // Taking the argument by value lets the old value go with it when the assignment ends; assigning
  // {} therefore drops a reference at once.
  Result& operator=(Result other) {
    std::swap(status, other.status);
    std::swap(value, other.value);
    return *this;
  }
  ~Result() { surveyscore_release(&value); }

  Result invoke(const char* member, std::int32_t kind, const std::vector<Value>& arguments) const {
    Result result;
    result.status = surveyscore_invoke(value.object, member, kind, arguments.data(),
                                       arguments.size(), &result.value);
    return result;
  }
  Result call(const char* member, const std::vector<Value>& arguments = {}) const {
    return invoke(member, SURVEYSCORE_CALL, arguments);
  }
  Result read(const char* member, const std::vector<Value>& arguments = {}) const {
    return invoke(member, SURVEYSCORE_READ, arguments);
  }
  Result assign(const char* member, const std::vector<Value>& arguments) const {
    return invoke(member, SURVEYSCORE_ASSIGN, arguments);
  }

  std::uint32_t status = 0;
  Value value{};
};

inline Result create(const char* className) {
  Result result;
  result.status = surveyscore_create(className, &result.value);
  return result;
}

}  // namespace host
