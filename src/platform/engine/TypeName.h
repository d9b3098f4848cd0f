#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The demangled name of a type, without its namespaces ("NotAuthenticatedError").
std::string SimpleTypeName(const std::type_info& type);

}  // namespace platform
