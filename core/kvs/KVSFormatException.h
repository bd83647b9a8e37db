#pragma once
// Raised while reading a save record or payload that is malformed:
// truncated, out of bounds, nested too deep or not decodable.
#include "base/Exceptions.h"

namespace Corvane::Core::KVS {

class KVSFormatException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

}  // namespace Corvane::Core::KVS
