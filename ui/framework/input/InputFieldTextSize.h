#pragma once
// The size an editable field asks of its layout: what its text needs when
// laid out by the text component's own settings, in layout units.
#include <string>

namespace Corvane::UI {

class SmartText;

namespace InputFieldTextSize {

// The width `value` needs on one unbounded line.
float PreferredWidth(SmartText& text, const std::u16string& value);
// The height `value` needs when wrapped at `width` (0: no wrapping bound).
float PreferredHeight(SmartText& text, const std::u16string& value, float width);

}  // namespace InputFieldTextSize
}  // namespace Corvane::UI
