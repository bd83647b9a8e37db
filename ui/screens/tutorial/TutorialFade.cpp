/*
 * Fades a canvas group to a given opacity and keeps the tween in the caller's handle, so that the
 * next fade through that handle replaces it.
 */
#include "ui/screens/tutorial/TutorialFade.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Vitrel::Tutorial {

std::shared_ptr<Engine::Tween> FadeOnRealTime(std::shared_ptr<Engine::Tween>& running, Engine::CanvasGroup* group,
                                              float alpha, float duration, Engine::Component* owner, bool hideAtEnd) {
    if (running) running->Kill();
    running = nullptr;
    if (!group) {
        if (hideAtEnd) owner->gameObject()->SetActive(false);
        return nullptr;
    }
    // The callbacks hold plain pointers, so group and owner must stay alive while the tween runs.
    running = Engine::Tweens::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                                        alpha, duration)
                  ->SetIgnoreTimeScale(true)
                  ->SetTarget(owner);
    if (hideAtEnd) running->OnComplete([owner] { owner->gameObject()->SetActive(false); });
    return running;
}

}  // namespace Vitrel::Tutorial
