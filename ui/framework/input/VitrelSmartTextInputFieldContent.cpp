// The name field's authored fields, older keys included. Listeners and the
// validator are set in code.
#include <algorithm>

#include "engine/content/ContentType.h"
#include "ui/framework/input/InputFieldAuthoredFields.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Vitrel {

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

    Engine::ContentType<F> type("Corvane.UI.Vitrel.SmartTextInputField");
    type.Base<Engine::Selectable>();
    InputFieldAuthoredFields::Add(type);
}

}  // namespace Corvane::UI::Vitrel
