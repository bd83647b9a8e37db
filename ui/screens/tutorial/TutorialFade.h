#pragma once
// The fades of the tutorial overlay: a canvas group's opacity on real time
// (it goes on while the game is paused or slowed), optionally hiding the
// owner's object when the fade ends.
#include <memory>

namespace Engine {
class CanvasGroup;
class Component;
class Tween;
}  // namespace Engine

namespace Vitrel::Tutorial {

// Kills `running` first. Without a group the object is hidden at once when
// asked, and the answer is null.
std::shared_ptr<Engine::Tween> FadeOnRealTime(std::shared_ptr<Engine::Tween>& running, Engine::CanvasGroup* group,
                                              float alpha, float duration, Engine::Component* owner, bool hideAtEnd);

}  // namespace Vitrel::Tutorial
