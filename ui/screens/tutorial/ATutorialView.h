#pragma once
// An on-screen guide that follows a tagged target: it looks the target up
// by tag and index, and every frame while it has a tag it places itself
// again, so it keeps to the element as it moves, shows or hides.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Ref.h"
#include "ui/screens/tutorial/TutorialTarget.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Corvane::Tutorial {

class ATutorialView : public Engine::Behaviour {
public:
    TutorialTarget* CurrentTarget() const { return m_currentTarget.get(); }
    const std::string& CurrentTargetTag() const { return m_currentTargetTag; }
    int CurrentTargetIndex() const { return m_currentTargetIndex; }

    // Clears the target (none, empty tag, index -1).
    virtual void Hide();
    virtual void OnTargetChanged() {}
    virtual void Position() = 0;

    // Stores tag and index, looks the target up and places the view at once.
    void SetTarget(const std::string& targetTag, int targetIndex);
    // Looks the stored tag and index up, a missing target allowed.
    void GetTarget();

    void Update() override;

protected:
    ATutorialView() = default;
    ATutorialView(const ATutorialView&) = default;

    // The target's area within its root canvas, in the units of m_bounds
    // (the canvas's own size when unset), from the bottom-left corner.
    Engine::Rect TargetCanvasSpaceRect(Engine::Canvas* targetRootCanvas) const;
    // The root canvas of the nearest canvas at or above the target; none
    // without a target.
    Engine::Canvas* FindTargetRootCanvas() const;
    bool HasActiveTarget() const;

    Engine::RectTransform* m_bounds = nullptr;
    Engine::Ref<TutorialTarget> m_currentTarget;
    std::string m_currentTargetTag;
    int m_currentTargetIndex = -1;
};

}  // namespace Corvane::Tutorial
