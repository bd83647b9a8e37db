#pragma once
// A left/right value cycler in a focus group: while it has the event
// system's selection, left and right step through its options (running each
// option's actions); otherwise a move first selects it.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "shell/audio/AudioEventId.h"
#include "shell/audio/IAudioController.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel::UI {

struct OptionData {
    std::string Label;
    std::vector<std::shared_ptr<Actions::AbstractUIAction>> Actions;
};

class SelectableOption : public Engine::Cloneable<SelectableOption, SelectionGroupHandler>,
                         public Engine::ISelectHandler,
                         public Engine::IDeselectHandler {
public:
    bool m_disableLeftRightNavigation = false;
    Engine::Ref<VitrelLocaliseSmartText> m_value;
    Engine::Ref<Engine::Button> m_leftButton;
    Engine::Ref<Engine::Button> m_rightButton;
    Engine::Ref<Engine::GameObject> m_selectedState;
    std::vector<OptionData> m_options;
    Audio::AudioEventId m_selectionAudio = Audio::AudioEventId::UIButtonMove;
    Audio::AudioEventId m_pressEvent = Audio::AudioEventId::UIButtonPress;

    SelectableOption() = default;
    SelectableOption(const SelectableOption& other);

    // Kept only when it is the game's audio controller.
    void SetAudioController(Audio::IAudioController* controller);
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
    void SetSelectionActive(bool active) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnDestroy() override;

protected:
    void SetUp() override;

private:
    bool SelectedStateShown() const { return m_selectedState && m_selectedState->activeSelf(); }
    void SelectThis();
    void TryPrevFromClick() { TryPrev(); }
    void TryNextFromClick() { TryNext(); }
    void Play(Audio::AudioEventId id);

    int m_currentIndex = 0;
    Audio::IAudioController* m_audioController = nullptr;
};

}  // namespace Vitrel::UI
