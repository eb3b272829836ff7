#include "component/object.hpp"

#include <utility>

namespace surveyscore {

void DropReference::operator()(surveyscore_object* object) const noexcept {
  if (--object->references == 0) delete object;
}

Handle make_object(const ClassInfo& type, Instance instance) {
  return Handle(new surveyscore_object{type, std::move(instance)});
}

Handle another_reference(surveyscore_object& object) {
  ++object.references;
  return Handle(&object);
}

}  // namespace surveyscore
