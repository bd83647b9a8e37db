#pragma once
// A thumb tip: a picture placed at the centre of its target, faded in and
// out on real time.
#include <memory>
#include <string>

#include "ui/screens/tutorial/ATutorialView.h"

namespace Engine {
class CanvasGroup;
class Tween;
}  // namespace Engine

namespace Vitrel::Tutorial {

class TutorialPoint : public Engine::Cloneable<TutorialPoint, Corvane::Tutorial::ATutorialView> {
public:
    static constexpr float FadeDuration = 0.5f;

    // At the target (a missing one allowed), shown and faded in.
    void Show(const std::string& targetTag, int targetIndex);
    // Faded out, then hidden; the target is kept so the tip follows it
    // while it fades.
    void HideFade();
    // At once: no target, transparent, hidden.
    void Hide() override;
    void Position() override;
    void OnTargetChanged() override;

    float Alpha() const;

    static void RegisterContentType();

    Engine::CanvasGroup* m_canvasGroup = nullptr;
    Engine::RectTransform* m_rect = nullptr;

private:
    void FadeTo(float alpha, bool hideAtEnd);

    std::shared_ptr<Engine::Tween> m_fadeTween;
    Engine::Canvas* m_targetRootCanvas = nullptr;
};

}  // namespace Vitrel::Tutorial
