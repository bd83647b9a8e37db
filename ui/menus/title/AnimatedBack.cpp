/*
 * Forwards background requests to the logo, looked up through its Ref on each call, so without a
 * logo they do nothing. Awake and OnDestroy bracket the subscription to the static StartScreen
 * event, which outlives this component.
 */
#include "ui/menus/title/AnimatedBack.h"

#include "engine/runtime/GameObject.h"
#include "ui/menus/title/StartScreen.h"

namespace Vitrel::UI {

void AnimatedBack::Awake() {
    StartScreen::OnAnimationStart.Add({this, &AnimatedBack::TryPlayStart});
    m_listening = true;
}

void AnimatedBack::OnDestroy() {
    if (!m_listening) return;
    m_listening = false;
    StartScreen::OnAnimationStart.Remove({this, &AnimatedBack::TryPlayStart});
}

void AnimatedBack::TryPlayStart() {
    // The empty callback is allowed: the logo tests it before calling it.
    if (VitrelLogo* logo = _vitrelLogo.get()) logo->PlayStart({});
}

void AnimatedBack::Show() {
    if (VitrelLogo* logo = _vitrelLogo.get()) logo->gameObject()->SetActive(true);
}

void AnimatedBack::Hide() {
    if (VitrelLogo* logo = _vitrelLogo.get()) logo->gameObject()->SetActive(false);
}

void AnimatedBack::Destroy() {
    if (VitrelLogo* logo = _vitrelLogo.get()) logo->Destroy();
}

void AnimatedBack::PlayAway(std::function<void()> callback) {
    if (VitrelLogo* logo = _vitrelLogo.get()) logo->PlayAway(std::move(callback));
}

}  // namespace Vitrel::UI
