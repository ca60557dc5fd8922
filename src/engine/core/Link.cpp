/*
 * Holds the parts of Link that need no template: readable type names and the error for following
 * an empty link.
 */
#include "engine/core/Link.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace engine {

std::string NameOf(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`; it returns null on failure.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

void ThrowBrokenLink(const std::type_info& link) {
  throw std::logic_error("followed an empty " + NameOf(link));
}

}  // namespace engine
