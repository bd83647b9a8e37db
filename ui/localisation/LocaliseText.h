#pragma once
// A text binding on the engine's plain text label of the same object.
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/localisation/LocaliseTextBase.h"

namespace Corvane::UI::Localisation {

class LocaliseText : public LocaliseTextBase {
public:
    LocaliseText() = default;
    LocaliseText(const LocaliseText& other) : LocaliseTextBase(other) {}
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<LocaliseText>(*this);
    }

    void SetValue(const std::string& text) override;
    void SetDefaultKey() override;

private:
    // Found on first use; null (and the text dropped) when the object has none.
    Engine::Text* Target();

    Engine::Ref<Engine::Text> m_text;
};

}  // namespace Corvane::UI::Localisation
