#pragma once
// Holds the live tweens and advances them once per frame. It runs as an
// engine routine of the current application, started with the first tween;
// when the application shuts down the routine goes and the tweens left are
// dropped without being touched again.
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class Tween;

class TweenManager {
public:
    // Takes a new tween into the frame loop.
    static void Add(std::shared_ptr<Tween> tween);
    // Tweens that are alive (members of sequences count with their sequence).
    static size_t ActiveCount();
    // Kills every live tween and sequence bound to `target` (SetTarget), at
    // once, completing them first when asked; returns how many. Tweens
    // inside a sequence go with their sequence.
    static int Kill(const Object* target, bool complete = false);
    // Pauses or resumes every live tween bound to `target`; returns how many.
    static int Pause(const Object* target) { return SetPaused(target, true); }
    static int Resume(const Object* target) { return SetPaused(target, false); }

private:
    friend struct TweenDriver;
    static TweenManager& Instance();
    void Tick();
    void Detach();
    static int SetPaused(const Object* target, bool paused);

    std::vector<std::shared_ptr<Tween>> m_tweens;
    bool m_running = false;
};

}  // namespace Engine
