#pragma once
// The axis a content selector moves its selection along.
#include <cstdint>

namespace Vitrel::UI::Controllers {

enum class InputDirection : int32_t { Vertical = 0, Horizontal = 1 };

}  // namespace Vitrel::UI::Controllers
