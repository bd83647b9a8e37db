#pragma once
// An option row: its label, the current option's text and arrows that step
// through the options. The ends do not wrap; an arrow is disabled at its end.
#include <memory>

#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/options/ACommonMenuItem.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/UISelectItemData.h"

namespace Vitrel::UI {

class CommonMenuOption : public Engine::Cloneable<CommonMenuOption, ACommonMenuFramedItem> {
public:
    Engine::Ref<VitrelLocaliseSmartText> m_label;
    Engine::Ref<VitrelLocaliseSmartText> m_value;
    Engine::Ref<Corvane::UI::SuperButton> m_leftButton;
    Engine::Ref<Corvane::UI::SuperButton> m_rightButton;

    void Awake() override;
    void OnDestroy() override;
    void Populate(const std::shared_ptr<Data::UIItemData>& data, bool selected) override;
    void Refresh();
    // Step the item (running the chosen option's actions); when it stepped,
    // the press sound and a redraw. Answer whether it stepped.
    bool TryPrev();
    bool TryNext();
    // While the frame shows they step; otherwise they select the row.
    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;

private:
    bool Step(bool forward);
    void OnLeftClicked() { TryPrev(); }
    void OnRightClicked() { TryNext(); }

    std::shared_ptr<Data::UISelectItemData> m_data;
};

}  // namespace Vitrel::UI
