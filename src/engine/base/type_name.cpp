/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name, and cuts off its
 * scope.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' spares scopes inside template arguments: a::Box<b::Item>
  // gives Box<b::Item>.
  const size_t scopeEnd = name.rfind("::", name.find('<'));
  return scopeEnd == name.npos ? name : name.substr(scopeEnd + 2);
}
