/*
 * Holds the notice's text and button label, and leaves the item checks to ItemDialogScreen.
 */
#pragma once
// A notice with one button: any submit runs the one item's actions.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/menus/popups/ItemDialogScreen.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"

namespace Vitrel::UI {

class OKMenuScreen final : public Engine::Cloneable<OKMenuScreen, ItemDialogScreen> {
public:
    static constexpr const char* CountError = "Unexpected confirm data! Should only have 1 option!";

    Engine::Ref<VitrelLocaliseSmartText> m_text;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_button;

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;
    // The name is ignored, so a renamed button still works; with no item or several, SubmitItem
    // does nothing.
    void DoAction(const std::string&) override { SubmitItem(0); }
};

}  // namespace Vitrel::UI
