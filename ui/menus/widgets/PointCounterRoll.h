#pragma once
// One digit element's roll toward its target glyph on the digit strip. A
// counter keeps one record per digit element; a set of the counter writes
// the end offset, and the counter's frame step moves the element's offset
// from where it was to the end over one roll duration.
#include "engine/render/Renderer.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::UI {

// Which copy of the strip a roll aims at: the base cycle, the copy one cycle
// above or the copy one cycle below.
enum class PointerTilingDirection { No = 0, Top = 1, Bottom = 2 };

struct LetterAnimationInfoMesh {
    Engine::Ref<Engine::Renderer> Img;
    float StartTime = 0.0f;
    float StartOffsetValue = 0.0f;
    float CurrentOffsetValue = 0.0f;
    float EndOffsetValue = 0.0f;
    int TargetDigitPos = 0;
    bool IsInProgress = false;
    bool IsFinished = true;
    float UniformSpeed = 0.0f;
    PointerTilingDirection LastDirection = PointerTilingDirection::No;

    void EnableAnimation() { IsInProgress = true; }
    void DisableAnimation() {
        IsInProgress = false;
        IsFinished = true;
    }
    void SetStartValue(float value) { StartOffsetValue = value; }
    void SetCurrentValue(float value) { CurrentOffsetValue = value; }
    void SetEndValue(float value, int digitPos, PointerTilingDirection direction) {
        EndOffsetValue = value;
        TargetDigitPos = digitPos;
        LastDirection = direction;
        IsFinished = false;
    }
    void SetTime(float time) { StartTime = time; }
    void SetSpeed(float oneLetterSpeed);
};

}  // namespace Vitrel::UI
