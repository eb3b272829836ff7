#pragma once

#include <surveyscore/surveyscore.h>

#include <atomic>
#include <concepts>
#include <memory>
#include <surveyscore/surveyscore.hpp>
#include <variant>

namespace surveyscore {

struct ClassInfo;

using Instance =
    std::variant<std::shared_ptr<Dictionary>, std::unique_ptr<Engine>, std::unique_ptr<Report>>;

struct DropReference {
  void operator()(surveyscore_object* object) const noexcept;
};

/// One counted reference to an object.
using Handle = std::unique_ptr<surveyscore_object, DropReference>;

Handle make_object(const ClassInfo& type, Instance instance);
Handle another_reference(surveyscore_object& object);

}  // namespace surveyscore

/// What a host's object pointer points to.
struct surveyscore_object {
  const surveyscore::ClassInfo& type;
  surveyscore::Instance instance;
  /// An engine keeps the object that it gave for `results`, so every read gives the same pointer.
  surveyscore::Handle results{};
  std::atomic<std::size_t> references{1};

  /// `Class` comes from this object's own member table, so the cast is sound.
  template <typename Class>
  Class& as() {
    using namespace surveyscore;
    if constexpr (std::derived_from<Class, Engine>) {
      return static_cast<Class&>(*std::get<std::unique_ptr<Engine>>(instance));
    } else if constexpr (std::derived_from<Class, Report>) {
      return static_cast<Class&>(*std::get<std::unique_ptr<Report>>(instance));
    } else {
      return *std::get<std::shared_ptr<Dictionary>>(instance);
    }
  }
};
