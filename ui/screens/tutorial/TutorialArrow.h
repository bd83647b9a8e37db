#pragma once
// An arrow laid over its target's rectangle; of its four authored child
// arrows, the one for the orientation shows (an arrow above the target
// points down at it).
#include <string>

#include "ui/screens/tutorial/ATutorialView.h"
#include "ui/screens/tutorial/HighlightOrientation.h"

namespace Corvane::Tutorial {

class TutorialArrow : public Engine::Cloneable<TutorialArrow, ATutorialView> {
public:
    void Show(HighlightOrientation direction, const std::string& targetTag, int targetIndex);
    void Position() override;
    void OnTargetChanged() override;

    static void RegisterContentType();

    Engine::RectTransform* m_rect = nullptr;
    Engine::GameObject* m_upArrow = nullptr;
    Engine::GameObject* m_downArrow = nullptr;
    Engine::GameObject* m_leftArrow = nullptr;
    Engine::GameObject* m_rightArrow = nullptr;

private:
    Engine::Canvas* m_targetRootCanvas = nullptr;
};

}  // namespace Corvane::Tutorial
