#pragma once
// Puts a rich text's alignment on the side its language reads from, keeping
// its row: a text left-aligned in English is right-aligned in Arabic and
// Hebrew, and the reverse. A centred text becomes left or right aligned.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/TextAnchor.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Localisation {

enum class JustifyModes : int32_t { LeftAlignedInEnglish = 0, RightAlignedInEnglish = 1 };

class JustifyByLanguageDirection : public Engine::Cloneable<JustifyByLanguageDirection> {
public:
    // The alignment of `current`'s row on the left side or the right one.
    static Engine::TextAnchor SwitchSide(Engine::TextAnchor current, bool getLeft);

    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    // The authoring tools' check: takes the text of the object again.
    void OnValidate();

    // Authored; the text is the object's own when none is set.
    JustifyModes m_justifyMode = JustifyModes::LeftAlignedInEnglish;
    Engine::Ref<SmartText> m_text;
};

}  // namespace Corvane::UI::Localisation
