/*
 * Upper-cases text to suit its label and can take the label's own text as the localisation key.
 */
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"

#include "base/Unicode.h"
#include "localisation/CulturedCapitaliseFormatter.h"
#include "ui/localisation/RichTextCapitalise.h"

namespace Vitrel::UI {

// Rich text labels take a separate path that works in UTF-16; a null target counts as plain text.
std::string CapitaliseForSmartText(const Corvane::UI::SmartText* target, const std::string& text) {
    using Corvane::UI::Localisation::RichTextCapitalise;
    if (target && target->supportRichText())
        return Base::Utf16ToUtf8(RichTextCapitalise::ToUpperRichText(Base::Utf8ToUtf16(text)));
    return Corvane::Localisation::CulturedCapitaliseFormatter::ToUpper(std::string_view(text));
}

// Without a target the key stays as it was.
void VitrelLocaliseSmartText::SetDefaultKey() {
    if (Corvane::UI::SmartText* target = Target()) SetKey(Base::Utf16ToUtf8(target->text()));
}

}  // namespace Vitrel::UI
