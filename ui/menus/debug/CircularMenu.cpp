/*
 * Drives a ring menu from polled input. Update reads the ring's angle, then starts the show or
 * hide coroutine or steps the world index, depending on the menu type. Both coroutines play
 * animator states, wait for the length of the main one and only then raise their flag again, so
 * the flags tell Update and outside callers what is allowed meanwhile. The angle read in Update
 * also decides where the hide animation starts.
 */
#include "ui/menus/debug/CircularMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace Vitrel::UI {

namespace {

// The arrow keys stop at 0 and at this index and do not wrap: Right at 10 stays at 10, and Left
// from the initial -1 gives 0.
constexpr int kLastWorldIndex = 10;

// Pads the number to two digits: ModeUnlock and 1 give ModeUnlock01.
std::string Unlock(const char* prefix, int number) { return Base::Format("{0}{1:00}", prefix, number); }

}  // namespace

void CircularMenu::Start() {
    _menuType = MenuType::WorldMenu;
    _canMoveRightOrLeft = false;
    _canPlayMenuShowAnimation = true;
}

void CircularMenu::Update() {
    if (Engine::Transform* ring = _modeSelectTransform.get()) {
        _currentModeSelectRotation = ring->localEulerAngles();
        // Brings the angle into 0 up to but not including 360. The first remainder can be
        // negative, hence the added turn: -30 becomes 330, and 390 becomes 30.
        _currentModeSelectRotationY = std::fmod(std::fmod(_currentModeSelectRotation.y, 360.0f) + 360.0f, 360.0f);
    }
    const bool show = _canPlayMenuShowAnimation && Engine::Input::GetButtonDown("Submit");
    if (_menuType == MenuType::ModeMenu) {
        if (show) StartCoroutine(ShowSequence(false));
        else if (Engine::Input::GetButtonDown("Cancel")) StartCoroutine(HideSequence());
        return;
    }
    if (show) StartCoroutine(ShowSequence(true));
    // Right wins if both keys go down in one frame. The index is logged only in frames with
    // neither.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow))
        _currentWorldIndex = std::clamp(_currentWorldIndex + 1, 0, kLastWorldIndex);
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow))
        _currentWorldIndex = std::clamp(_currentWorldIndex - 1, 0, kLastWorldIndex);
    else
        Engine::Debug::Log(Base::Format("Current world index: {0}", _currentWorldIndex));
}

Base::Routine CircularMenu::ShowSequence(bool worldMenu) {
    // Cleared before the wait, so that a Submit during the animation does not start a second show.
    _canPlayMenuShowAnimation = false;
    if (Engine::Animator* animator = _animator.get()) animator->SetEnabled(true);
    PlayAnimation(worldMenu ? Animation::WorldMenuShow : Animation::ModeMenuShow);
    PlayAnimation(Animation::BordersOn);
    PlayAnimation(Animation::SelectorOn);
    Base::Routine wait = Wait(LayerStateLength(worldMenu ? "WorldMenuShow" : "ModeMenuShow"));
    co_yield wait;
    _canMoveRightOrLeft = true;
    // Set after the wait, so it replaces whatever the arrow keys did to the index during the
    // animation.
    if (worldMenu) _currentWorldIndex = 1;
}

Base::Routine CircularMenu::HideSequence() {
    _canMoveRightOrLeft = false;
    _canPlayMenuShowAnimation = false;
    PlayAnimation(Animation::ModeMenuHide);
    PlayAnimation(Animation::BordersOff);
    PlayAnimation(Animation::SelectorOff);
    Base::Routine wait = Wait(LayerStateLength("ModeMenuHide"));
    co_yield wait;
    // Showing is allowed again only when the hide has run its length.
    _canPlayMenuShowAnimation = true;
}

Base::Routine CircularMenu::Wait(float seconds) {
    // Takes the frame time off before yielding: 0.1 seconds at 0.04 a frame yields three times.
    // Zero seconds end at once without a frame, and while the scaled time stands still the wait
    // goes on.
    while (seconds > 0.0f) {
        seconds -= Engine::Time::deltaTime();
        co_yield Base::NextFrame{};
    }
}

float CircularMenu::LayerStateLength(const char* layer) const {
    const Engine::Animator* animator = _animator.get();
    const int index = animator ? animator->GetLayerIndex(layer) : -1;
    // No animator or an unknown layer counts as length 0, which makes the wait end at once.
    return index < 0 ? 0.0f : animator->GetCurrentAnimatorStateInfo(index).length;
}

void CircularMenu::PlayAnimation(Animation animation) {
    Engine::Animator* animator = _animator.get();
    if (!animator) return;
    const int value = static_cast<int>(animation);
    auto play = [animator](const std::string& state) { animator->Play(state); };
    // Showing and hiding sit on separate layers, so starting one state also sends the opposite
    // layer to IDLE.
    switch (animation) {
        case Animation::BordersOn: play("BordersOn.BordersOn"); play("BordersOff.IDLE"); return;
        case Animation::BordersOff: play("BordersOff.BordersOff"); play("BordersOn.IDLE"); return;
        case Animation::SelectorOn: play("SelectorOn.SelectorOn"); play("SelectorOff.IDLE"); return;
        case Animation::SelectorOff: play("SelectorOff.SelectorOff"); play("SelectorOn.IDLE"); return;
        case Animation::ModeMenuShow: play("ModeMenuShow.ModeMenuShow"); play("ModeMenuHide.IDLE"); return;
        case Animation::WorldMenuShow: play("WorldMenuShow.WorldMenuShow"); play("WorldMenuHide.IDLE"); return;
        case Animation::ModeMenuHide: {
            // The hide plays back from where the ring has turned to.
            const float span = _endModeSelectRotationY - _startModeSelectRotationY;
            // With the limits 133.04 and 297, a ring at 297 gives 0 and plays the whole hide;
            // halfway, at 215.02, it gives 0.5 and plays the second half.
            const float time = 1.0f - (_currentModeSelectRotationY - _startModeSelectRotationY) / span;
            animator->Play("ModeMenuHide.ModeMenuHide", animator->GetLayerIndex("ModeMenuHide"), time);
            play("ModeMenuShow.IDLE");
            return;
        }
        case Animation::WorldMenuHide: return;
        default: break;
    }
    std::string name;
    // The offsets rest on the enum's numbering: 10 gives ModeUnlock01, 20 gives WorldUnlock02 and
    // 28 gives WorldUnlock10. Other values leave the name empty and play nothing.
    if (value >= 10 && value <= 15) name = Unlock("ModeUnlock", value - 9);
    else if (value >= 20 && value <= 28) name = Unlock("WorldUnlock", value - 18);
    if (!name.empty()) play(name + "." + name);
}

float CircularMenu::GetCurrentNormalizedModeMenuPosition() const {
    // Falls as the ring turns: an angle of 170.94 gives 1 and 296.94 gives 0. It is not clamped,
    // so the start angle 133.04 gives about 1.3.
    const float position = (_currentModeSelectRotationY - _startModeSelectRotationY - 37.9f) / -126.0f + 1.0f;
    Engine::Debug::Log(Base::Format("Normalized mode menu position: {0}", position));
    return position;
}

float CircularMenu::GetNormalizedModeMenuStep() const {
    // A seventh of the range, or 18 of the 126 degrees that the position above spans.
    const float step = 1.0f / 7.0f;
    Engine::Debug::Log(Base::Format("Normalized mode menu step: {0}", step));
    return step;
}

}  // namespace Vitrel::UI
