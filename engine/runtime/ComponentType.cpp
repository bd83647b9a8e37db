/*
 * Makes type names readable through the C++ ABI demangler, falling back to the raw name on
 * failure.
 */
#include "engine/runtime/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string ComponentType::Demangle(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates with malloc; freeing null is fine.
    std::free(readable);
    return name;
}

}  // namespace Engine
