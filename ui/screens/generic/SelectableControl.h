#pragma once
// What the option and slider controls share: a group that shows its
// "selected" look while it has the event system's selection (playing its
// selection sound), selects itself when its focus is shown, and plays its
// sounds through the game's audio controller when it has one.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "shell/audio/AudioEventId.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel::UI {

class SelectableControl : public SelectionGroupHandler, public Engine::ISelectHandler, public Engine::IDeselectHandler {
public:
    Engine::Ref<Engine::GameObject> m_selectedState;
    Audio::AudioEventId m_selectionAudio = Audio::AudioEventId::UIButtonMove;

    // Kept only when it is the game's audio controller.
    void SetAudioController(Audio::IAudioController* controller);

    void SetSelectionActive(bool active) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;

protected:
    SelectableControl() = default;
    SelectableControl(const SelectableControl& other)
        : SelectionGroupHandler(other), m_selectedState(other.m_selectedState), m_selectionAudio(other.m_selectionAudio) {}

    void SetUp() override;
    bool SelectedStateShown() const { return m_selectedState && m_selectedState->activeSelf(); }
    // Takes the event system's selection, without event data.
    void SelectThis();
    void Play(Audio::AudioEventId id);

private:
    Audio::IAudioController* m_audioController = nullptr;
};

}  // namespace Vitrel::UI
