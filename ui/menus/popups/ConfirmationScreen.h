/*
 * Holds the dialog's text and two button labels, and turns a button name into the item index that
 * ItemDialogScreen checks and submits.
 */
#pragma once
// A yes/no question: "Yes" runs the first item's actions, anything else the
// second's.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/menus/popups/ItemDialogScreen.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"

namespace Vitrel::UI {

class ConfirmationScreen final : public Engine::Cloneable<ConfirmationScreen, ItemDialogScreen> {
public:
    static constexpr const char* CountError = "Unexpected confirm data! Should only have 2 options!";

    Engine::Ref<VitrelLocaliseSmartText> m_text;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_yesButton;
    Engine::Ref<VitrelLocaliseSuperButtonText> m_noButton;

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;
    // The match is exact: "Yes" gives 0, while "No", "yes" or an empty name gives 1, so an unknown
    // name never confirms.
    void DoAction(const std::string& name) override { SubmitItem(name == "Yes" ? 0 : 1); }
};

}  // namespace Vitrel::UI
