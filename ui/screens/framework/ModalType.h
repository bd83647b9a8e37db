#pragma once
// How a screen stacks over the one below it, and what a covered screen is
// told to switch off.
#include <cstdint>
#include <string>

#include "base/Flags.h"

namespace Mirel::UI::Data {

enum class ModalType : uint8_t { NonModal = 0, Popup = 1, Overlay = 2 };

// Read as bit flags: Input switches off the screen's input, View hides it.
// A popup covering a screen passes both (3).
enum class DeactivateMode : uint8_t { None = 0, Input = 1, View = 2 };
VITREL_FLAGS(DeactivateMode)

std::string ToString(ModalType type);
// "Input, View" for both bits; the number for bits without a name.
std::string ToString(DeactivateMode mode);

}  // namespace Mirel::UI::Data
