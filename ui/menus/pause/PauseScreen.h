#pragma once
// The pause menu over a running world, during play or during a cinematic.
// It names the world and, in the modes that play authored levels, the
// level; it hides or disables what the first-play tutorial does not allow
// yet; and it keeps all input locked until the end of the frame in which it
// gets its context, so the press that paused never acts on it. Pausing and
// resuming time belong to the actions that open and close it.
#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/PauseContentData.h"
#include "ui/screens/generic/AGenericScreen.h"
#include "ui/screens/generic/SelectableWidget.h"

namespace Vitrel {
class IInputManager;
}

namespace Vitrel::UI {

class PauseScreen final : public Engine::Cloneable<PauseScreen, AGenericScreen<Data::Content::PauseContentData>> {
public:
    static constexpr const char* FirstPlayTutorial = "FirstTimePlayWave06";

    // The pause screen that exists now, or null.
    static PauseScreen* Instance() { return s_instance; }

    void UpdatePauseWorldInfo(const std::string& worldHint, const std::string& waveHint);
    void OnDestroy() override;

    // Waits for the end of the frame, then lets the skip-tutorial button take
    // focus and unlocks input. Holds the screen by reference: input is
    // unlocked also when the screen is gone by then.
    static Base::Task<void> UnlockInputAfterDelay(Engine::Ref<PauseScreen> screen, IInputManager* input);

    // Authored.
    Engine::Ref<Engine::GameObject> m_restartButton;
    Engine::Ref<Corvane::UI::SuperButton> m_leaderboardsButton;
    Engine::Ref<Engine::GameObject> m_skipTutorialButton;
    Engine::Ref<VitrelLocaliseSmartText> m_worldHint;
    Engine::Ref<VitrelLocaliseSmartText> m_waveHint;

    SelectableWidget* SkipTutorialWidget() const { return m_skipTutorialWidget.get(); }

protected:
    void OnIniting(std::shared_ptr<Data::Content::PauseContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    void DoAction(const std::string& name) override;

private:
    static void SetLabel(VitrelLocaliseSmartText* label, const std::string& key);

    static inline PauseScreen* s_instance = nullptr;
    IInputManager* m_inputManager = nullptr;
    Engine::Ref<SelectableWidget> m_skipTutorialWidget;
};

}  // namespace Vitrel::UI
