#pragma once
// One player's power bar: the main fill jumps to the new power, a chasing
// fill and the tip marker follow it, every gain punches the bar, full power
// turns the bar's colours and plays the full effect, and shielding with
// power plays the drain effect. Controller players see button hints for
// the shield and, at full power, the shard storm, where the touch layout
// lets those controls exist. The bar slides in once the player has power
// and out when the level ends. Collected fragments wait per bat for the
// flight to the tip while the bar is not full; each frame the waiting ones
// fly off from their bat's point on the canvas (PowerBarParticleFX).
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector3.h"
#include "engine/tween/Ease.h"
#include "ui/menus/widgets/MasterColourField.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Camera;
class CanvasGroup;
class GameObject;
class Graphic;
class ParticleSystem;
class RectTransform;
class Sequence;
class Tween;
}  // namespace Engine

namespace Corvane::UI {
class ImageSlicedFilled;
}

namespace Vitrel {
class IGameplayInput;
}

namespace Vitrel::Gameplay {
class GameEntity;
class PowerController;
class WorldController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class PowerBarParticleFX;

class HUDPowerBarUI final : public Engine::Cloneable<HUDPowerBarUI, AHUDElement> {
public:
    enum class State : int { Filling = 0, Full = 1 };
    // The bat-local direction fragments leave in, before the mirror in x.
    static constexpr Engine::Vector3 BAT_BACK{1, 0, 0};

    struct GraphicColourState {
        Engine::Ref<Engine::Graphic> Target;
        MasterColourField FillingColour;
        MasterColourField FullColour;
    };

    HUDPowerBarUI() = default;
    HUDPowerBarUI(const HUDPowerBarUI& other);
    ~HUDPowerBarUI() override;

    void OnPowerChanged(int playerIndex, float power);
    void OnFragmentCollected(int playerIndex, int count, bool shared);
    void OnLevelStarted();
    void ShowPowerBar();
    void HidePowerBar();
    void StartShield();
    void EndShield();
    void ApplyState(State state);
    void TweenToState(State state);
    // Sends the waiting fragments off from their bats (each frame).
    void LaunchPendingFragments();

    State CurrentState() const { return m_state; }
    bool IsShielded() const { return m_isShielded; }
    // Fragments of each bat's player still to fly to the tip.
    const std::vector<int>& PendingFragments() const { return m_pendingFragmentsFromPlayers; }

    static void RegisterContentType();

    State m_editorPreviewState = State::Filling;
    std::vector<GraphicColourState> m_graphicColourStates;
    float m_tweenDuration = 0.25f;
    int m_playerIndex = 0;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Corvane::UI::ImageSlicedFilled> m_mainProgressBar;
    Engine::Ref<Corvane::UI::ImageSlicedFilled> m_chasingProgressBar;
    Engine::Ref<Engine::ParticleSystem> m_fullEffect;
    Engine::Ref<Engine::ParticleSystem> m_drainEffect;
    // Controller-button hints; either may be absent.
    Engine::Ref<Engine::GameObject> m_shardstormControllerGlyph;
    Engine::Ref<Engine::GameObject> m_shieldControllerGlyph;
    bool m_hideShieldGlyphWhenBarFull = true;
    Engine::Ease m_fillChaseEasingMode = Engine::Ease::OutSine;
    float m_fillChaseDuration = 0.25f;
    Engine::Vector3 m_fillPunch{1, 0, 0};
    float m_fillPunchDuration = 0.25f;
    int m_fillPunchVibrato = 10;
    float m_fillPunchElasticity = 1.0f;
    float m_hideYOffset = -100.0f;
    Engine::Ease m_showEasingMode = Engine::Ease::OutBack;
    Engine::Ease m_hideEasingMode = Engine::Ease::InBack;
    float m_showHideDuration = 0.25f;
    Engine::Ref<PowerBarParticleFX> m_powerBarParticleFX;
    Engine::Ref<Engine::RectTransform> m_powerBarTipTarget;
    Engine::Ref<Engine::CanvasGroup> m_shieldButtonCanvasGroup;

    void Update() override;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void ShowState(State state, float seconds);
    void Slide(bool show);
    float TipX(float fill) const { return m_progressBarRect.x + m_progressBarRect.width * fill; }
    void SetTipX(float x);
    bool Full(float power) const;
    Engine::GameObject* BarContainer() const;
    Engine::GameObject* ShieldContainer() const;
    // Shows or hides the two hints; a hint object not authored is skipped.
    void SetHints(bool shardStorm, bool shield);

    Gameplay::WorldController* m_worldController = nullptr;
    Gameplay::WorldProgressController* m_progressController = nullptr;
    Gameplay::PowerController* m_powerController = nullptr;
    IGameplayInput* m_input = nullptr;
    Engine::Vector3 m_shieldLocalPosition{};
    float m_lastPowerValue = 0;
    Base::Disposable m_shieldSubscriber;
    bool m_isShielded = false;
    State m_state = State::Filling;
    std::shared_ptr<Engine::Sequence> m_showHideTweenSequence;
    std::shared_ptr<Engine::Tween> m_fillTween;
    std::shared_ptr<Engine::Tween> m_powerBarTargetTween;
    std::shared_ptr<Engine::Tween> m_punchTween;
    Engine::Ref<Engine::Camera> m_gameplayCamera;
    // The level's player bats, index = player; weak: the level frees them.
    std::vector<std::weak_ptr<Gameplay::GameEntity>> m_playerBats;
    std::vector<int> m_pendingFragmentsFromPlayers;
    Engine::Rect m_progressBarRect{};
};

}  // namespace Vitrel::UI
