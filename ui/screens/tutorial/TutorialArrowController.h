#pragma once
// The arrows: a template arrow placed in the scene and the copies made of
// it, so several arrows can point at once. Each Show takes a hidden arrow,
// or a new copy when all are showing.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "ui/screens/tutorial/HighlightOrientation.h"

namespace Corvane::Tutorial {

class TutorialArrow;

class TutorialArrowController : public Engine::Cloneable<TutorialArrowController> {
public:
    void Awake() override;

    void Show(HighlightOrientation direction, const std::string& targetTag, int targetIndex);
    // Hides every arrow; their targets are kept.
    void Hide();
    TutorialArrow* GetHightlight();
    const std::vector<TutorialArrow*>& Instances() const { return m_instances; }

    static void RegisterContentType();

    TutorialArrow* m_highlightTemplate = nullptr;

private:
    std::vector<TutorialArrow*> m_instances;
};

}  // namespace Corvane::Tutorial
