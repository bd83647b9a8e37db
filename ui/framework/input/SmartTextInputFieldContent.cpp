// The editable field's authored fields. Screens saved by older versions
// hold some of them under older keys, which read into the same members.
// Listeners of the field's events are added in code.
#include <algorithm>

#include "engine/content/ContentType.h"
#include "ui/framework/input/InputFieldAuthoredFields.h"
#include "ui/framework/input/SmartTextInputField.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {

// Describes the editable field to the content system in two stages: name tables for the enums
// first, then the type with its base class and its fields. The strings are the names content goes
// by, so they are separate from the C++ enumerators and have to be kept steady when those are
// renamed. Only the viewport is bound in this function; the other fields come from
// InputFieldAuthoredFields::Add, which is handed the same type object.
void SmartTextInputField::RegisterContent() {
    using Engine::ContentEnum;
    using F = SmartTextInputField;
    // The table is written out by hand, so a new enumerator needs its own entry here before
    // content can name it.
    ContentEnum<ContentType>("Corvane.UI.SmartTextInputField.ContentType",
                             {{"Standard", ContentType::Standard},
                              {"Autocorrected", ContentType::Autocorrected},
                              {"IntegerNumber", ContentType::IntegerNumber},
                              {"DecimalNumber", ContentType::DecimalNumber},
                              {"Alphanumeric", ContentType::Alphanumeric},
                              {"Name", ContentType::Name},
                              {"EmailAddress", ContentType::EmailAddress},
                              {"Password", ContentType::Password},
                              {"Pin", ContentType::Pin},
                              {"Custom", ContentType::Custom}});
    // The spelling is particular to each table: "AutoCorrect" here, "Autocorrected" in ContentType
    // above. One string can't stand in for the other.
    ContentEnum<InputType>("Corvane.UI.SmartTextInputField.InputType", {{"Standard", InputType::Standard},
                                                                        {"AutoCorrect", InputType::AutoCorrect},
                                                                        {"Password", InputType::Password}});
    ContentEnum<CharacterValidation>("Corvane.UI.SmartTextInputField.CharacterValidation",
                                     {{"None", CharacterValidation::None},
                                      {"Integer", CharacterValidation::Integer},
                                      {"Decimal", CharacterValidation::Decimal},
                                      {"Alphanumeric", CharacterValidation::Alphanumeric},
                                      {"Name", CharacterValidation::Name},
                                      {"EmailAddress", CharacterValidation::EmailAddress}});
    ContentEnum<LineType>("Corvane.UI.SmartTextInputField.LineType",
                          {{"SingleLine", LineType::SingleLine},
                           {"MultiLineSubmit", LineType::MultiLineSubmit},
                           {"MultiLineNewline", LineType::MultiLineNewline}});
    using KT = Engine::TouchScreenKeyboardType;
    // Registered under a bare name without the field's prefix, because this enum belongs to the
    // engine and not to the field.
    ContentEnum<KT>("TouchScreenKeyboardType", {{"Default", KT::Default},
                                                {"ASCIICapable", KT::ASCIICapable},
                                                {"NumbersAndPunctuation", KT::NumbersAndPunctuation},
                                                {"URL", KT::URL},
                                                {"NumberPad", KT::NumberPad},
                                                {"PhonePad", KT::PhonePad},
                                                {"NamePhonePad", KT::NamePhonePad},
                                                {"EmailAddress", KT::EmailAddress}});

    Engine::ContentType<F> type("Corvane.UI.SmartTextInputField");
    type.Base<Engine::Selectable>()
        .Field("m_TextViewport", &F::m_TextViewport);
    // Passes the type that already carries the base and the viewport, so what is added there joins
    // the same description.
    InputFieldAuthoredFields::Add(type);
}

}  // namespace Corvane::UI
