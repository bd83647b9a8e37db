#pragma once
// The text direction of a language, of a text and of the bidirectional code.
#include <cstdint>

namespace Corvane::Localisation {

enum class BidiMode : int32_t {
    Off = 0,
    DetectFromText = 1,
    LeftToRight = 2,
    RightToLeft = 3,
};

}  // namespace Corvane::Localisation
