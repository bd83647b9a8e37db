#pragma once
// Arabic script sits higher in its line than Latin: a text box gets its own
// top and bottom insets while the language is Arabic, and the default ones
// otherwise. Only "arabic" counts; other right-to-left languages take the
// defaults.
#include "ui/menus/widgets/LanguageFollower.h"

namespace Vitrel::UI {

class ArabicRectOffset : public Engine::Cloneable<ArabicRectOffset, LanguageFollower> {
public:
    static constexpr const char* ARABIC = "arabic";

    // Applies the insets of the current language to the object's rectangle:
    // the upper-right offset's y becomes -top, the lower-left one's bottom.
    void OnLanguageChanged() override;

    // Authored.
    float m_defaultTop = -3.8f;
    float m_defaultBottom = 0.0f;
    float m_arabicTop = 4.0f;
    float m_arabicBottom = 2.0f;
};

}  // namespace Vitrel::UI
