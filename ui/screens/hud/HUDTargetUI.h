#pragma once
// The play HUD's rival panel: in boss rush the next leaderboard time to
// beat, otherwise the next score. The panel switches its own object off on
// its first frame; authored data shows it.
#include <memory>

#include "engine/runtime/Ref.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Animation;
class MeshTextLabel;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Corvane::UI {
class SmartText;
}

namespace Vitrel::UI {

class HUDScoreUI;
class HUDTimerUI;
class IHUDTargetUIHandler;

class HUDTargetUI final : public Engine::Cloneable<HUDTargetUI, AHUDElement> {
public:
    HUDTargetUI() = default;
    HUDTargetUI(const HUDTargetUI& other);
    ~HUDTargetUI() override;

    // The authored switch clip calls this when it ends.
    void OnTargetScoreReached();
    bool UsingTargetTime() const { return m_usingTargetTime; }
    IHUDTargetUIHandler* Handler() const { return m_targetUIHandler.get(); }

    void Start() override;
    void Update() override;

    static void RegisterContentType();

    Engine::Ref<HUDScoreUI> m_scoreUI;
    Engine::Ref<HUDTimerUI> m_timerUI;
    Engine::Ref<Corvane::UI::SmartText> m_userText;
    Engine::Ref<Engine::MeshTextLabel> m_scoreText;
    Engine::Ref<Engine::UI::Image> m_progressBar;
    Engine::Ref<Engine::UI::Image> m_progressBarBackground;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    Engine::Animation* m_animation = nullptr;
    std::unique_ptr<IHUDTargetUIHandler> m_targetUIHandler;
    bool m_usingTargetTime = false;
};

}  // namespace Vitrel::UI
