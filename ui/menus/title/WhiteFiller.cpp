/*
 * Fades a white image's alpha when authored animation events fire. Both fades share one coroutine
 * slot: a new fade stops the one in progress and starts from the alpha it had reached.
 */
#include "ui/menus/title/WhiteFiller.h"

#include "engine/runtime/Time.h"

namespace Vitrel::UI {

// Authored events are the only callers.
void WhiteFiller::Awake() {
    RegisterAnimationEvent("FillWhite", [this] { FillWhite(); });
    RegisterAnimationEvent("ClearWhite", [this] { ClearWhite(); });
    RegisterAnimationEvent("ClearWhiteImmediately", [this] { ClearWhiteImmediately(); });
}

void WhiteFiller::FadeTo(float alpha) {
    if (_routine) StopCoroutine(_routine);
    _routine = StartCoroutine(AlphaRoutine(alpha));
}

void WhiteFiller::ClearWhiteImmediately() {
    if (Engine::UI::Image* image = _image.get()) image->SetColor({1, 1, 1, 0});
}

Base::Routine WhiteFiller::AlphaRoutine(float target) {
    Engine::UI::Image* image = _image.get();
    if (!image) co_return;
    const float source = image->color().a;
    const float change = target - source;
    image->SetColor({1, 1, 1, source});
    // Scaled time: a paused game holds the fade.
    for (float t = 0.0f;;) {
        co_yield Base::NextFrame{};
        // The image can go away between frames, so the pointer is fetched again after each wait.
        if (!(image = _image.get())) co_return;
        t += Engine::Time::deltaTime();
        if (t >= _time) break;
        // Clearing from 0.8, at t = 0.5 the alpha is 0.8 - 0.8 * 0.5 / 1 = 0.4.
        image->SetColor({1, 1, 1, source + change * t / _time});
    }
    image->SetColor({1, 1, 1, target});
    _routine = {};
}

}  // namespace Vitrel::UI
