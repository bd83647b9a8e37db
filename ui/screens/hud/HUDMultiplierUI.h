#pragma once
// The play HUD's score multiplier, "{0}x" of its whole part. Every rise to
// a higher whole number punches the text and plays the multiplier sound a
// quarter tone higher than the last rise, if that was under two seconds of
// real time ago. Boss and bonus levels have no multiplier: the text is off
// there and neither punches nor sounds.
#include <memory>

#include "engine/runtime/Ref.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class MeshTextLabel;
class Tween;
}  // namespace Engine

namespace Vitrel::Gameplay {
class IScoreController;
class WorldController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDMultiplierUI final : public Engine::Cloneable<HUDMultiplierUI, AHUDElement> {
public:
    // The pitch factor of one step: the 24th root of 2.
    static constexpr float kPitchScalar = 1.0293022f;
    static constexpr float kMinPitch = 1.01f;
    static constexpr float kMaxPitch = 1.6f;
    // Real seconds after which a rise starts the run again at one step.
    static constexpr float kPitchRunSeconds = 2.0f;

    static float PitchForSteps(float steps);

    void OnModifierChanged(float newValue);
    float PitchSteps() const { return m_multiplierPitchIncrease; }

    static void RegisterContentType();

    Engine::Ref<Engine::MeshTextLabel> m_scoreText;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void RefreshShown();

    Gameplay::WorldController* m_worldController = nullptr;
    Gameplay::IScoreController* m_scoreController = nullptr;
    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    float m_currentMuliplier = 0;
    float m_multiplierPitchIncrease = 0;
    // Far in the past, so the first rise starts a run.
    float m_lastPitchIncreaseTime = -1e9f;
    std::shared_ptr<Engine::Tween> m_activeMultiplierShowTween;
};

}  // namespace Vitrel::UI
