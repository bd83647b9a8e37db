#pragma once
// The plug-in framework's serializer: values to text and back, through the
// JSON tree (the game's saved documents have their own, Vitrel::Saving).
#include <string>

#include "core/json/JSONValue.h"

namespace Mirel::Common {

class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual std::string Serialize(const Corvane::Core::JSONValue& value) const = 0;
    // Null for text that does not read.
    virtual Corvane::Core::JSONValue Deserialize(const std::string& text) const = 0;
};

}  // namespace Mirel::Common
