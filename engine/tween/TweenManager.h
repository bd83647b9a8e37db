#pragma once
// Holds the live tweens and advances them once per frame. It runs as an
// engine routine of the current application, started with the first tween;
// when the application shuts down the routine goes and the tweens left are
// dropped without being touched again.
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Tween;

class TweenManager {
public:
    // Takes a new tween into the frame loop.
    static void Add(std::shared_ptr<Tween> tween);
    // Tweens that are alive (members of sequences count with their sequence).
    static size_t ActiveCount();

private:
    friend struct TweenDriver;
    static TweenManager& Instance();
    void Tick();
    void Detach();

    std::vector<std::shared_ptr<Tween>> m_tweens;
    bool m_running = false;
};

}  // namespace Engine
