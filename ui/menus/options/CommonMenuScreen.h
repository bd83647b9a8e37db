#pragma once
// The common list screen (the options menu and other simple menus): a
// localised header above the list of its content's items. It writes no
// setting itself; the rows change settings through their item data. While
// active, losing the application focus writes the settings document.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/menus/options/CommonMenuScrollGrid.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/MenuContentData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class CommonMenuScreen final
    : public Engine::Cloneable<CommonMenuScreen, AGenericScreen<Data::Content::MenuContentData>> {
public:
    Engine::Ref<VitrelLocaliseSmartText> m_headerText;
    Engine::Ref<CommonMenuScrollGrid> m_menuScrollGrid;

    CommonMenuScreen() = default;
    CommonMenuScreen(const CommonMenuScreen& other);

    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;
    void OnFocusEvent(bool hasFocus);
    void OnDestroy() override;

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    void DoAction(const std::string& name) override;

private:
    void Unsubscribe();

    // The run's saver, shared with the services bag.
    std::shared_ptr<ISettingsSaver> m_settingsSaver;
    bool m_focusSubscribed = false;
};

}  // namespace Vitrel::UI
