#pragma once
// The authored fields both editable fields share: each under its current key
// and the older keys screens saved by older versions still hold, read into
// the same members, and the clamps applied once a field is read. The text
// is authored in UTF-8. Each field adds what only it has before these.
#include <algorithm>
#include <string>

#include "base/Unicode.h"
#include "engine/content/ContentType.h"

namespace Corvane::UI {

// A friend of both field classes, so that it may name their members.
struct InputFieldAuthoredFields {
    template <class F>
    static void Add(Engine::ContentType<F>& type) {
        const auto textGetter = [](const F& f) { return Base::Utf16ToUtf8(f.m_Text); };
        const auto textSetter = [](F& f, std::string value) { f.m_Text = Base::Utf8ToUtf16(value); };
        type.Field("m_TextComponent", &F::m_TextComponent)
            .Field("text", &F::m_TextComponent)
            .Field("m_Placeholder", &F::m_Placeholder)
            .Field("m_ContentType", &F::m_ContentType)
            .Field("m_InputType", &F::m_InputType)
            .Field("inputType", &F::m_InputType)
            .Field("m_AsteriskChar", &F::m_AsteriskChar)
            .Field("asteriskChar", &F::m_AsteriskChar)
            .Field("m_KeyboardType", &F::m_KeyboardType)
            .Field("keyboardType", &F::m_KeyboardType)
            .Field("m_LineType", &F::m_LineType)
            .Field("m_HideMobileInput", &F::m_HideMobileInput)
            .Field("hideMobileInput", &F::m_HideMobileInput)
            .Field("m_CharacterValidation", &F::m_CharacterValidation)
            .Field("validation", &F::m_CharacterValidation)
            .Field("m_CharacterLimit", &F::m_CharacterLimit)
            .Field("characterLimit", &F::m_CharacterLimit)
            .Field("m_CaretColor", &F::m_CaretColor)
            .Field("selectionColor", &F::m_CaretColor)
            .Field("m_CustomCaretColor", &F::m_CustomCaretColor)
            .Field("m_SelectionColor", &F::m_SelectionColor)
            .Property("m_Text", textGetter, textSetter)
            .Property("mValue", textGetter, textSetter)
            .Field("m_CaretBlinkRate", &F::m_CaretBlinkRate)
            .Field("m_CaretWidth", &F::m_CaretWidth)
            .Field("m_ReadOnly", &F::m_ReadOnly)
            .Field("m_ShouldActivateOnSelect", &F::m_ShouldActivateOnSelect)
            .AfterRead([](F& f, Engine::ContentReader&) {
                f.m_CharacterLimit = std::max(0, f.m_CharacterLimit);
                f.m_CaretBlinkRate = std::clamp(f.m_CaretBlinkRate, 0.0f, 4.0f);
                f.m_CaretWidth = std::clamp(f.m_CaretWidth, 1, 5);
            });
    }
};

}  // namespace Corvane::UI
