#pragma once
// The full-screen dim with a hole around the target: the hole is the
// target's rectangle grown by the border padding, cut as a box, a circle or
// the second box by the target's shape.
#include <memory>

#include "ui/screens/tutorial/ATutorialView.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Sequence;
}  // namespace Engine

namespace Corvane::Tutorial {

class TutorialDarkenator : public Engine::Cloneable<TutorialDarkenator, ATutorialView> {
public:
    // Dim fully opaque.
    void ShowSolid();
    // Clears the target, stops the pulse, dim transparent, every hole hidden.
    void Hide() override;
    void HideTweens();
    // Fades the dim in and out once on game time; false while the last
    // pulse and its cool-down have not passed.
    bool Pulse();
    void Position() override;
    void OnTargetChanged() override;

    float Alpha() const;

    static void RegisterContentType();

    float m_borderPadding = 50.0f;
    Engine::GameObject* m_darkenatorBoxHole = nullptr;
    Engine::GameObject* m_darkenatorCircleHole = nullptr;
    Engine::GameObject* m_darkenatorBoxHole2 = nullptr;
    Engine::CanvasGroup* m_colourGroup = nullptr;
    float m_pulseFadeDuration = 0.5f;
    float m_pulseHoldDuration = 0.5f;
    float m_pulseCooldown = 2.0f;

private:
    void SetAlpha(float alpha);

    Engine::Canvas* m_targetRootCanvas = nullptr;
    float m_lastPulse = 0.0f;
    std::shared_ptr<Engine::Sequence> m_currentSequence;
};

}  // namespace Corvane::Tutorial
