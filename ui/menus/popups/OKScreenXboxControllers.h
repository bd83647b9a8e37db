#pragma once
// The controller notice: one continue button; any submit runs its item.
// Nothing here follows controller changes.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/menus/popups/ItemDialogScreen.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"

namespace Vitrel::UI {

class OKScreenXboxControllers final : public Engine::Cloneable<OKScreenXboxControllers, ItemDialogScreen> {
public:
    static constexpr const char* CountError = "Unexpected screen data! Should only have 1 option!";

    Engine::Ref<VitrelLocaliseSmartText> m_text;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_continueButtonText;
    Engine::Ref<Corvane::UI::SuperButton> m_continueButton;

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;
    void DoAction(const std::string&) override { SubmitItem(0); }
};

}  // namespace Vitrel::UI
