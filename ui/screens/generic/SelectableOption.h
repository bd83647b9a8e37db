#pragma once
// A left/right value cycler in a focus group: while it has the event
// system's selection, left and right step through its options (running each
// option's actions); otherwise a move first selects it.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/generic/SelectableControl.h"

namespace Vitrel::UI {

struct OptionData {
    std::string Label;
    std::vector<std::shared_ptr<Actions::AbstractUIAction>> Actions;
};

class SelectableOption : public Engine::Cloneable<SelectableOption, SelectableControl> {
public:
    bool m_disableLeftRightNavigation = false;
    Engine::Ref<VitrelLocaliseSmartText> m_value;
    Engine::Ref<Engine::Button> m_leftButton;
    Engine::Ref<Engine::Button> m_rightButton;
    std::vector<OptionData> m_options;
    Audio::AudioEventId m_pressEvent = Audio::AudioEventId::UIButtonPress;

    SelectableOption() = default;
    SelectableOption(const SelectableOption& other);

    int CurrentIndex() const { return m_currentIndex; }
    // Both throw std::invalid_argument for an index outside the options.
    void Reset(int index) { SetOption(index); }
    void SetOption(int newIndex);
    void Refresh();
    bool CanNext() const { return m_currentIndex < static_cast<int>(m_options.size()) - 1; }
    bool CanPrev() const { return m_currentIndex > 0; }
    bool TryPrev();
    bool TryNext();

    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;
    void OnDestroy() override;

protected:
    void SetUp() override;

private:
    void TryPrevFromClick() { TryPrev(); }
    void TryNextFromClick() { TryNext(); }

    int m_currentIndex = 0;
};

}  // namespace Vitrel::UI
