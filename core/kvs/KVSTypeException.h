#pragma once
// Raised when a key is read or written as one kind but holds another.
#include <string>
#include <typeinfo>

#include "base/Exceptions.h"

namespace Corvane::Core::KVS::Data {

// The dotted full name of a class, "Corvane.Core.KVS.Data.KVSValueInt".
std::string KVSTypeName(const std::type_info& type);

class KVSTypeException : public Base::Exception {
public:
    KVSTypeException(const std::type_info& expected, const std::type_info& actual);
};

}  // namespace Corvane::Core::KVS::Data
