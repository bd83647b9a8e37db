#pragma once
// A text binding on the rich text of the same object. Capitals leave the
// markup as written when the text uses markup.
#include "engine/runtime/Ref.h"
#include "ui/framework/text/SmartText.h"
#include "ui/localisation/LocaliseTextBase.h"

namespace Corvane::UI::Localisation {

class LocaliseSmartText : public LocaliseTextBase {
public:
    LocaliseSmartText() = default;
    LocaliseSmartText(const LocaliseSmartText& other) : LocaliseTextBase(other) {}
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<LocaliseSmartText>(*this);
    }

    void SetValue(const std::string& text) override;
    void SetDefaultKey() override;
    std::string CapitaliseText(const std::string& text) override;

    // Found on first use; null when the object has none.
    SmartText* Target();

private:
    Engine::Ref<SmartText> m_text;
};

}  // namespace Corvane::UI::Localisation
