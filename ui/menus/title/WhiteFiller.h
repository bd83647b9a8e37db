#pragma once
// A full-screen white image that fades in or out over one second, for the
// flashes and transitions authored events wire to it.
#include "base/Routine.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

namespace Vitrel::UI {

class WhiteFiller final : public Engine::Cloneable<WhiteFiller, Engine::Behaviour>, public Engine::AnimationTarget {
public:
    static constexpr float _time = 1.0f;

    void Awake() override;

    void FillWhite() { FadeTo(1.0f); }
    void ClearWhite() { FadeTo(0.0f); }
    // Clears at once; a running fade goes on from there.
    void ClearWhiteImmediately();

    // Authored.
    Engine::Ref<Engine::UI::Image> _image;

private:
    void FadeTo(float alpha);
    Base::Routine AlphaRoutine(float target);

    Engine::Coroutine _routine;
};

}  // namespace Vitrel::UI
