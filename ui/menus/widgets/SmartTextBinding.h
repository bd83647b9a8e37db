#pragma once
// What a text binding on a rich text shares, whichever way it finds its key:
// the text goes into the smart text of the same object (found on first use),
// and capitals leave the markup as written, so colour and style names keep
// working.
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/text/SmartText.h"

namespace Vitrel::UI {

// `text` in capitals for the current culture; the tags stay as written when
// `target` reads markup.
std::string CapitaliseForSmartText(const Corvane::UI::SmartText* target, const std::string& text);

template <typename BindingBase>
class SmartTextBinding : public BindingBase {
public:
    void SetValue(const std::string& text) override {
        if (Corvane::UI::SmartText* target = Target()) target->SetTextUtf8(text);
    }
    std::string CapitaliseText(const std::string& text) override { return CapitaliseForSmartText(Target(), text); }

    // Null when the object has none.
    Corvane::UI::SmartText* Target() {
        if (!m_text) m_text = this->gameObject()->template GetComponent<Corvane::UI::SmartText>();
        return m_text.get();
    }

protected:
    SmartTextBinding() = default;
    // A copy finds the smart text of its own object.
    SmartTextBinding(const SmartTextBinding& other) : BindingBase(other) {}

private:
    Engine::Ref<Corvane::UI::SmartText> m_text;
};

}  // namespace Vitrel::UI
