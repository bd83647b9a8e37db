/*
 * Measures a string with the text component's layout generator and generation settings, then
 * divides by pixelsPerUnit to turn the generator's pixels into layout units. Nothing is checked
 * here, so pixelsPerUnit must not be zero.
 */
#include "ui/framework/input/InputFieldTextSize.h"

#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::InputFieldTextSize {

float PreferredWidth(SmartText& text, const std::u16string& value) {
    return text.cachedSmartTextGeneratorForLayout().GetPreferredWidth(
               value, text.GetGenerationSettings({0.0f, 0.0f}), text.imageSet()) /
           text.pixelsPerUnit();
}

float PreferredHeight(SmartText& text, const std::u16string& value, float width) {
    return text.cachedSmartTextGeneratorForLayout().GetPreferredHeight(
               value, text.GetGenerationSettings({width, 0.0f}), text.imageSet()) /
           text.pixelsPerUnit();
}

}  // namespace Corvane::UI::InputFieldTextSize
