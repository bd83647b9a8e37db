#pragma once
// A prototype of a rotating mode and world menu driven by the legacy
// "Submit" and "Cancel" buttons and the arrow keys: it plays its
// animator's show and hide states and steps a world index. Not wired into
// any screen.
#include "base/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/Vector3.h"

namespace Vitrel::UI {

class CircularMenu final : public Engine::Cloneable<CircularMenu, Engine::Behaviour> {
public:
    enum class MenuType : int { ModeMenu = 0, WorldMenu = 1 };
    enum class Animation : int {
        BordersOn = 0, BordersOff = 1, SelectorOn = 2, SelectorOff = 3,
        ModeUnlock01 = 10, ModeUnlock02, ModeUnlock03, ModeUnlock04, ModeUnlock05, ModeUnlock06,
        WorldUnlock02 = 20, WorldUnlock03, WorldUnlock04, WorldUnlock05, WorldUnlock06, WorldUnlock07,
        WorldUnlock08, WorldUnlock09, WorldUnlock10,
        ModeMenuShow = 40, ModeMenuHide = 41, WorldMenuShow = 43, WorldMenuHide = 44,
    };

    // Authored.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _modeSelectTransform;
    MenuType _menuType = MenuType::WorldMenu;

    void Start() override;
    void Update() override;

    void PlayAnimation(Animation animation);
    float GetCurrentNormalizedModeMenuPosition() const;
    float GetNormalizedModeMenuStep() const;

    int CurrentWorldIndex() const { return _currentWorldIndex; }
    bool CanMoveRightOrLeft() const { return _canMoveRightOrLeft; }
    bool CanPlayMenuShowAnimation() const { return _canPlayMenuShowAnimation; }

private:
    Base::Routine ShowSequence(bool worldMenu);
    Base::Routine HideSequence();
    // Counts `seconds` down by the scaled frame time.
    Base::Routine Wait(float seconds);
    float LayerStateLength(const char* layer) const;

    int _currentWorldIndex = -1;
    bool _canMoveRightOrLeft = false;
    bool _canPlayMenuShowAnimation = true;
    float _startModeSelectRotationY = 133.04f;
    float _endModeSelectRotationY = 297.0f;
    float _currentModeSelectRotationY = 0.0f;
    Engine::Vector3 _currentModeSelectRotation;
};

}  // namespace Vitrel::UI
