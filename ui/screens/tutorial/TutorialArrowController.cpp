/*
 * Keeps a pool of arrows grown from one template, with an arrow's active flag as its in-use mark.
 * Awake puts the hidden template in the pool, Show takes an inactive arrow or a fresh copy and
 * activates it, and Hide gives the arrows back by deactivating them. Copies stay in the pool for
 * reuse, so it grows only when no arrow is free.
 */
#include "ui/screens/tutorial/TutorialArrowController.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "ui/screens/tutorial/TutorialArrow.h"

namespace Corvane::Tutorial {

void TutorialArrowController::Awake() {
    m_instances.clear();
    if (!m_highlightTemplate) return;
    m_highlightTemplate->gameObject()->SetActive(false);
    m_instances.push_back(m_highlightTemplate);
}

// A pooled arrow comes back still inactive, and until the caller activates it the next call
// returns the same one.
TutorialArrow* TutorialArrowController::GetHightlight() {
    for (TutorialArrow* arrow : m_instances)
        if (arrow && !arrow->gameObject()->activeSelf()) return arrow;
    if (!m_highlightTemplate) return nullptr;
    Engine::GameObject* copy =
        Engine::GameObject::Instantiate(*m_highlightTemplate->gameObject(), m_highlightTemplate->transform()->parent());
    auto* arrow = copy ? copy->GetComponent<TutorialArrow>() : nullptr;
    if (arrow) m_instances.push_back(arrow);
    return arrow;
}

void TutorialArrowController::Show(HighlightOrientation direction, const std::string& targetTag, int targetIndex) {
    TutorialArrow* arrow = GetHightlight();
    if (!arrow) return;
    arrow->gameObject()->SetActive(true);
    arrow->Show(direction, targetTag, targetIndex);
}

void TutorialArrowController::Hide() {
    for (TutorialArrow* arrow : m_instances)
        if (arrow) arrow->gameObject()->SetActive(false);
}

void TutorialArrowController::RegisterContentType() {
    Engine::ContentType<TutorialArrowController>("Corvane.Tutorial.TutorialArrowController")
        .Field("m_highlightTemplate", &TutorialArrowController::m_highlightTemplate);
}

}  // namespace Corvane::Tutorial
