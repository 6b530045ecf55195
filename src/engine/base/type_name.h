#pragma once

#include <string>
#include <typeinfo>

/// A type's name without its namespaces, for log lines.
std::string TypeName(const std::type_info& type);
