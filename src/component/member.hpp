#pragma once

#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "component/argument.hpp"
#include "component/object.hpp"

// A row of a member table, made from a member function of a public class.

namespace surveyscore {

using Result = std::variant<Variant, Handle>;
using Arguments = std::span<const Argument>;

struct Member {
  const char* name;
  surveyscore_kind kind;
  std::size_t argumentCount;
  Result (*call)(surveyscore_object&, Arguments);
};

/// An argument as the type of the parameter that it is for.
template <typename Parameter>
decltype(auto) read_as(const Argument& argument) {
  using Type = std::remove_cvref_t<Parameter>;
  // clang-format off
  if constexpr (std::same_as<Type, Variant>) return argument.variant();
  else if constexpr (std::same_as<Type, bool>) return argument.boolean();
  else if constexpr (std::same_as<Type, Integer>) return argument.integer();
  else if constexpr (std::same_as<Type, double>) return argument.number();
  else if constexpr (std::same_as<Type, std::size_t>) return argument.index();
  else if constexpr (std::same_as<Type, std::string> || std::same_as<Type, Key>) return argument.text();
  else if constexpr (std::same_as<Type, Dictionary>) return *argument.dictionary();
  else return argument.dictionary();
  // clang-format on
}

template <typename Class, typename... Parameters, typename Function, std::size_t... Positions>
Result call_with(Function function, surveyscore_object& object,
                 [[maybe_unused]] Arguments arguments, std::index_sequence<Positions...>) {
  // All are read, from the left, before the call: one that is refused changes nothing.
  std::tuple<Class&, decltype(read_as<Parameters>(arguments[Positions]))...> values{
      object.as<Class>(), read_as<Parameters>(arguments[Positions])...};
  if constexpr (std::is_void_v<decltype(std::apply(function, values))>) {
    std::apply(function, values);
    return Variant();
  } else {
    return Variant(std::apply(function, values));
  }
}

template <auto function, typename Class, typename... Parameters>
Result call_member(surveyscore_object& object, Arguments arguments) {
  return call_with<Class, Parameters...>(function, object, arguments,
                                         std::index_sequence_for<Parameters...>());
}

// The last parameter only tells the class and the parameters of `function`.

template <auto function, typename Class, typename Return, typename... Parameters>
constexpr Member make_member(const char* name, surveyscore_kind kind,
                             Return (Class::*)(Parameters...)) {
  return {name, kind, sizeof...(Parameters), call_member<function, Class, Parameters...>};
}

template <auto function, typename Class, typename Return, typename... Parameters>
constexpr Member make_member(const char* name, surveyscore_kind kind,
                             Return (Class::*)(Parameters...) const) {
  return {name, kind, sizeof...(Parameters), call_member<function, Class, Parameters...>};
}

template <auto function>
constexpr Member method(const char* name) {
  return make_member<function>(name, SURVEYSCORE_CALL, function);
}

template <auto function>
constexpr Member reads(const char* name) {
  return make_member<function>(name, SURVEYSCORE_READ, function);
}

template <auto function>
constexpr Member assigns(const char* name) {
  return make_member<function>(name, SURVEYSCORE_ASSIGN, function);
}

// These pick one of a property's pair of overloads.

template <typename Class, typename Return, typename... Parameters>
constexpr auto getter(Return (Class::*function)(Parameters...) const) {
  return function;
}

template <typename Class, typename... Parameters>
constexpr auto setter(void (Class::*function)(Parameters...)) {
  return function;
}

}  // namespace surveyscore
