#pragma once

#include <string>
#include <typeinfo>

namespace qelutils {

/// A type's name as the source spells it, such as "qelDate::QelExceptDateTime".
std::string TypeName(const std::type_info& type);

}  // namespace qelutils
