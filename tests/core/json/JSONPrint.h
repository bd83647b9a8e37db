#pragma once
// Lets GoogleTest print JSON values as their text in failure messages.
#include <ostream>

#include "core/json/JSON.h"

namespace Corvane::Core {

inline void PrintTo(const JSONValue& value, std::ostream* os) {
    try {
        *os << JSON::Serialise(value, false, true);
    } catch (const std::exception& e) {
        *os << "<unprintable: " << e.what() << ">";
    }
}

}  // namespace Corvane::Core
