/*
 * Switches a panel's first child on and off, reads that switch back, and passes animator restarts
 * to the gameplay animation helper.
 */
#include "ui/screens/hud/HUDPanelSupport.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/AnimatorExtensions.h"

namespace Vitrel::UI::HUDPanel {

// The panel's own object is not touched, and a panel without children is left as it is.
void SetContentShown(const Engine::Component& panel, bool shown) {
    Engine::Transform* transform = panel.transform();
    if (transform && transform->childCount() > 0) transform->GetChild(0)->gameObject()->SetActive(shown);
}

// A panel without children counts as hidden.
bool ContentShown(const Engine::Component& panel) {
    Engine::Transform* transform = panel.transform();
    return transform && transform->childCount() > 0 && transform->GetChild(0)->gameObject()->activeSelf();
}

void Restart(const Engine::Ref<Engine::Animator>& animator, int stateHash, int layer, float normalizedTime) {
    if (Engine::Animator* a = animator.get())
        Gameplay::AnimatorExtensions::PlayVitrelAnim(*a, stateHash, layer, normalizedTime);
}

}  // namespace Vitrel::UI::HUDPanel
