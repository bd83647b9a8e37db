#pragma once
// Opens a screen that tells the player what was unlocked, with a header and
// a message given by the caller.
#include <memory>
#include <string>

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI::Actions {

class ShowUnlockingInfoAction final : public AbstractUIAction {
public:
    // Writes the texts into the screen's content, then opens it.
    void Show(const std::string& headerText, const std::string& bodyText);
    // Pushes the screen when the action runs on this platform.
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

    Data::VitrelUIId _uiId = Data::VitrelUIId::Start;
    std::shared_ptr<Data::UIViewData> _uiScreenData;
};

}  // namespace Vitrel::UI::Actions
