#pragma once
// The HUD element that owns the on-screen touch controls, reached through
// its static Instance. Declared here with what others set on it: the
// player's setting that hides the sticks (the settings saver keeps it in
// step with the controls document), the controls the tutorial lets exist,
// and the two queries the power bar's button hints ask. Which controls the
// level lets exist, and which show, comes with the touch controls; until a
// level sets them all are allowed.
#include <cstdint>

#include "base/Flags.h"
#include "engine/runtime/Component.h"

namespace Vitrel::Input {

enum class InputControls : int32_t {
    MoveStick = 1,
    GustSuckStick = 2,
    ShieldButton = 4,
    Powerbar = 8,
    ShardStormButton = 16,
    SpawnBallButton = 32,
    CoopPowerbars = 64,
};
VITREL_FLAGS(InputControls)

class TouchInputLayout : public Engine::Cloneable<TouchInputLayout> {
public:
    // While true the move and gust/suck sticks are not shown.
    static inline bool HideSticks = false;

    // The live layout, or null.
    static TouchInputLayout* Instance() { return s_instance; }
    // Player one plays by touch: the last input kinds seen hold the pointer
    // and not the keyboard.
    static bool ShowTouchInput();
    // `controls` shares a bit with both the level's and the tutorial's
    // active sets.
    bool EvaluateActiveState(InputControls controls) const;

    // The controls the tutorial allows (-1: all).
    void SetTutorialInputActive(InputControls targets) { m_tutorialInputActiveFlags = targets; }
    InputControls TutorialInputActiveFlags() const { return m_tutorialInputActiveFlags; }

    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    static inline TouchInputLayout* s_instance = nullptr;
    InputControls m_tutorialInputActiveFlags = static_cast<InputControls>(-1);
    InputControls m_levelInputActiveFlags = static_cast<InputControls>(-1);
};

}  // namespace Vitrel::Input
