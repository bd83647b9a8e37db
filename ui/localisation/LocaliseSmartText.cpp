/*
 * Connects the shared localisation steps to a SmartText: the base class produces a UTF-8 string
 * and this class writes it to the label, converting to UTF-16 where markup has to be parsed.
 */
#include "ui/localisation/LocaliseSmartText.h"

#include "base/Unicode.h"
#include "engine/runtime/GameObject.h"
#include "ui/localisation/RichTextCapitalise.h"

namespace Corvane::UI::Localisation {

SmartText* LocaliseSmartText::Target() {
    // While no text has been found, each call searches again, so a SmartText added later is still
    // picked up.
    if (!m_text) m_text = gameObject()->GetComponent<SmartText>();
    return m_text.get();
}

void LocaliseSmartText::SetValue(const std::string& text) {
    if (SmartText* target = Target()) target->SetTextUtf8(text);
}

void LocaliseSmartText::SetDefaultKey() {
    // Call this while the label still shows a key: SetKey localises at once and overwrites it with
    // the translation, which a second call would then take as the key.
    if (SmartText* target = Target()) SetKey(Base::Utf16ToUtf8(target->text()));
}

std::string LocaliseSmartText::CapitaliseText(const std::string& text) {
    SmartText* target = Target();
    // With rich text off, angle brackets are ordinary characters, so the whole string is
    // capitalised.
    if (!target || !target->supportRichText()) return LocaliseTextBase::CapitaliseText(text);
    return Base::Utf16ToUtf8(RichTextCapitalise::ToUpperRichText(Base::Utf8ToUtf16(text)));
}

}  // namespace Corvane::UI::Localisation
