/*
 * Shows the running combo's score by listening to two score controller events. Each addition goes
 * through Activate(true) and the end of a combo through Activate(false), which starts the delayed
 * hide. m_hideRoutine holds the one pending hide, and each Activate call cancels it first. Slide
 * motion plays on animator layer 1 and the pop on layer 0.
 */
#include "ui/screens/hud/HUDExtraScore.h"

#include "engine/runtime/GameObject.h"
#include "gameplay/entities/IScoreController.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

void HUDExtraScore::Init(Gameplay::IScoreController* scoreController) {
    m_scoreController = scoreController;
    if (m_scoreController) {
        m_scoreController->AddComboScoreAdded({this, &HUDExtraScore::OnComboScoreAdded});
        m_scoreController->AddComboEnded({this, &HUDExtraScore::OnComboEnded});
        if (PointCounterMesh* counter = m_extraScoreCounter.get())
            counter->SetValue(m_scoreController->GetScoreCount(0), false);
    }
    Activate(false);
}

void HUDExtraScore::Activate(bool on) {
    // Without this a hide from the last combo would switch off the counter of the next. If a combo
    // ends at 10.0 s, its hide is due at 10.3 s; an addition at 10.2 s cancels it.
    if (m_hideRoutine) StopCoroutine(m_hideRoutine);
    m_hideRoutine = {};
    PointCounterMesh* counter = m_extraScoreCounter.get();
    if (on) {
        if (counter) counter->gameObject()->SetActive(true);
        HUDPanel::Restart(m_animator, HUDPanel::Hash("Idle"), 1, 1.1f);
        return;
    }
    // The object is passed as a parameter because a coroutine keeps its parameters in its frame. A
    // capture would live in the lambda, which is gone once Activate returns.
    auto hide = [](HUDExtraScore* self) -> Base::Routine {
        if (Engine::Animator* animator = self->m_animator.get()) animator->Play("SlideOff", 1, 0.0f);
        co_yield Base::WaitForSeconds{kHideDelay};
        if (PointCounterMesh* c = self->m_extraScoreCounter.get()) c->gameObject()->SetActive(false);
    };
    m_hideRoutine = StartCoroutine(hide(this));
}

void HUDExtraScore::OnComboScoreAdded(int, int64_t score) {
    Activate(true);
    if (PointCounterMesh* counter = m_extraScoreCounter.get()) counter->SetValue(score, false);
    HUDPanel::Restart(m_animator, HUDPanel::Hash("Pop"), 0, 0.0f);
}

void HUDExtraScore::OnComboEnded(int) { Activate(false); }

// Clearing the pointer makes a second call harmless, as when OnDestroy follows an earlier Unbind.
void HUDExtraScore::Unbind() {
    if (!m_scoreController) return;
    m_scoreController->RemoveComboScoreAdded({this, &HUDExtraScore::OnComboScoreAdded});
    m_scoreController->RemoveComboEnded({this, &HUDExtraScore::OnComboEnded});
    m_scoreController = nullptr;
}

}  // namespace Vitrel::UI
