// The name field's authored fields, older keys included. Listeners and the
// validator are set in code.
#include <algorithm>

#include "base/Unicode.h"
#include "engine/content/ContentType.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Vitrel {

// The strings here are the keys that content is read by, so renaming a C++ member leaves saved
// content readable, while changing a string loses the values stored under it. Where a member is
// bound twice, as with m_KeyboardType and keyboardType, either key fills the same member.
void SmartTextInputField::RegisterContent() {
    using Engine::ContentEnum;
    using F = SmartTextInputField;
    ContentEnum<ContentType>("Corvane.UI.Vitrel.SmartTextInputField.ContentType",
                             {{"Standard", ContentType::Standard},
                              {"Autocorrected", ContentType::Autocorrected},
                              {"IntegerNumber", ContentType::IntegerNumber},
                              {"DecimalNumber", ContentType::DecimalNumber},
                              {"Alphanumeric", ContentType::Alphanumeric},
                              {"Name", ContentType::Name},
                              {"EmailAddress", ContentType::EmailAddress},
                              {"Password", ContentType::Password},
                              {"Pin", ContentType::Pin},
                              {"Username", ContentType::Username},
                              {"Custom", ContentType::Custom}});
    // InputType steers how the phone keyboard opens: AutoCorrect asks for correction and Password
    // for secure entry. Password also makes copy and cut put an empty string on the clipboard
    // instead of the selection.
    ContentEnum<InputType>("Corvane.UI.Vitrel.SmartTextInputField.InputType",
                           {{"Standard", InputType::Standard},
                            {"AutoCorrect", InputType::AutoCorrect},
                            {"Password", InputType::Password}});
    ContentEnum<CharacterValidation>("Corvane.UI.Vitrel.SmartTextInputField.CharacterValidation",
                                     {{"None", CharacterValidation::None},
                                      {"Integer", CharacterValidation::Integer},
                                      {"Decimal", CharacterValidation::Decimal},
                                      {"Alphanumeric", CharacterValidation::Alphanumeric},
                                      {"Name", CharacterValidation::Name},
                                      {"EmailAddress", CharacterValidation::EmailAddress},
                                      {"Username", CharacterValidation::Username}});
    ContentEnum<LineType>("Corvane.UI.Vitrel.SmartTextInputField.LineType",
                          {{"SingleLine", LineType::SingleLine},
                           {"MultiLineSubmit", LineType::MultiLineSubmit},
                           {"MultiLineNewline", LineType::MultiLineNewline}});

    // The name is UTF-16 in memory and UTF-8 in content, so both directions convert here. The
    // setter assigns m_Text directly: loading runs no validator, sends no change event and does
    // not cut the text to m_CharacterLimit.
    const auto textGetter = [](const F& f) { return Base::Utf16ToUtf8(f.m_Text); };
    const auto textSetter = [](F& f, std::string value) { f.m_Text = Base::Utf8ToUtf16(value); };
    // Two keys are easy to mistake. "text" binds the text component, while the string itself is
    // under "m_Text" or "mValue"; "selectionColor" fills m_CaretColor, whereas "m_SelectionColor"
    // has its own member.
    Engine::ContentType<F>("Corvane.UI.Vitrel.SmartTextInputField")
        .Base<Engine::Selectable>()
        .Field("m_TextComponent", &F::m_TextComponent)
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
            // Zero means no limit, because the editing code applies the limit when it is above
            // zero. An authored -5 therefore becomes 0 and the name is unlimited.
            f.m_CharacterLimit = std::max(0, f.m_CharacterLimit);
            // The rate is in blinks per second, as CaretBlink takes 1 / rate for its period. The
            // top value 4 gives a period of 0.25 s, and 0 leaves the caret steadily lit.
            f.m_CaretBlinkRate = std::clamp(f.m_CaretBlinkRate, 0.0f, 4.0f);
            // An authored width of 0 becomes 1, so the caret keeps some width, and 8 becomes 5.
            f.m_CaretWidth = std::clamp(f.m_CaretWidth, 1, 5);
        });
}

}  // namespace Corvane::UI::Vitrel
