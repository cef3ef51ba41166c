#include "QelUtils/text/TypeName.h"

#include <cxxabi.h>

#include "QelUtils/system/MallocPtr.h"

namespace qelutils {

std::string TypeName(const std::type_info& type) {
    const MallocPtr<char> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    if (!name) {
        throw std::bad_alloc();
    }
    return name.get();
}

}  // namespace qelutils
