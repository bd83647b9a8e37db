/*
 * Builds the message for a value of the wrong kind, with C++ class names turned into dotted ones.
 */
#include "core/kvs/KVSTypeException.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/Format.h"

namespace Corvane::Core::KVS::Data {

std::string KVSTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used instead.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Only a double colon becomes a dot, "A::B" giving "A.B"; a single one is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

KVSTypeException::KVSTypeException(const std::type_info& expected, const std::type_info& actual)
    : Base::Exception(
          Base::Format("KVS expected type {0} but found type {1}!", KVSTypeName(expected), KVSTypeName(actual))) {}

}  // namespace Corvane::Core::KVS::Data
