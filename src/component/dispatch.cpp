#include "component/dispatch.hpp"

#include <string>
#include <vector>

#include "component/classes.hpp"

namespace surveyscore {
namespace {

[[noreturn]] void refuse_null(const std::string& what) {
  throw Error(Error::kInvalidArgument, "The " + what + " is a null pointer.");
}

std::string access_of(std::int32_t kind) {
  switch (kind) {
    case SURVEYSCORE_CALL: return "called";
    case SURVEYSCORE_READ: return "read";
    case SURVEYSCORE_ASSIGN: return "assigned";
    default: return "used with the unknown kind " + std::to_string(kind);
  }
}

const Member& find_member(const ClassInfo& type, const std::string& name, std::int32_t kind) {
  bool known = false;
  for (const Member& member : type.members) {
    if (member.name != name) continue;
    if (static_cast<std::int32_t>(member.kind) == kind) return member;
    known = true;
  }
  if (!known) throw Error(Error::kUnknownMember, type.name + (" has no member \"" + name) + "\".");
  throw Error(Error::kWrongCall, type.name + ('.' + name) + " cannot be " + access_of(kind) + ".");
}

}  // namespace

Handle create_by_name(const char* className) {
  if (className == nullptr) refuse_null("class name");
  const ClassInfo* type = find_class(className);
  if (type == nullptr)
    throw Error(Error::kUnknownClass, "There is no class \"" + std::string(className) + "\".");
  return make_object(*type, type->create());
}

Result invoke_by_name(surveyscore_object* object, const char* memberName, std::int32_t kind,
                      const surveyscore_value* values, std::size_t count) {
  if (object == nullptr) refuse_null("object");
  if (memberName == nullptr) refuse_null("member name");
  const Member& member = find_member(object->type, memberName, kind);
  if (count != member.argumentCount) {
    throw Error(Error::kWrongCall, std::string("Wrong count of arguments: ") + member.name +
                                       " takes " + std::to_string(member.argumentCount) + ", not " +
                                       std::to_string(count) + ".");
  }
  if (values == nullptr && count > 0)
    refuse_null(std::string("list of arguments for ") + member.name);

  std::vector<Argument> arguments;
  arguments.reserve(count);
  for (const surveyscore_value& value : std::span(values, count))
    arguments.emplace_back(value, member.name);
  return member.call(*object, arguments);
}

}  // namespace surveyscore
