#pragma once
// A text binding on the button of the same object: the text goes to the
// button as its label, or with `m_icon` set as a label with that icon.
#include <memory>

#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"

namespace Vitrel::UI {

class VitrelLocaliseSuperButtonText : public Engine::Cloneable<VitrelLocaliseSuperButtonText, VitrelLocaliseTextBase> {
public:
    static constexpr const char* DEFAULT_KEY = "UNSET";

    VitrelLocaliseSuperButtonText() = default;
    // A copy finds the button of its own object.
    VitrelLocaliseSuperButtonText(const VitrelLocaliseSuperButtonText& other)
        : Cloneable(other), m_icon(other.m_icon) {}

    void SetValue(const std::string& text) override;
    // A button has no text to take: the key becomes "UNSET".
    void SetDefaultKey() override { SetKey(DEFAULT_KEY); }

    // Authored; none for a plain label.
    std::shared_ptr<Engine::Sprite> m_icon;

private:
    Engine::Ref<Corvane::UI::SuperButton> m_superButton;
};

}  // namespace Vitrel::UI
