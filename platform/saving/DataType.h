#pragma once
// The four saved documents. A document's number is also the chunk of the
// key-value save that holds its text.
#include <cstdint>

namespace Vitrel::Saving {

enum class DataType : uint16_t {
    Invalid = 0,
    Gameplay = 1,
    Settings = 2,
    Tutorial = 3,
    Controls = 4,
};

// The member name, or nullptr for a value outside the enumeration.
const char* ToString(DataType dataType);

}  // namespace Vitrel::Saving
