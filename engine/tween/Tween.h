#pragma once
// A tween: a change over time, advanced once per frame (after the per-frame
// callbacks) by scaled time, or by unscaled time when it ignores the time
// scale. A tween starts advancing with the frame after the one it was made
// in, reads its start value when its delay is over, and is held by the
// engine until it completes or is killed, so callers may drop the handle.
//
//   auto t = Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f);
//   t->SetEase(Ease::OutSine)->SetIgnoreTimeScale(true)->OnComplete([] { ... });
//   co_yield t->WaitForCompletion();
//
// Errors thrown by a setter or callback are logged and kill that tween.
#include <functional>
#include <memory>

#include "base/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Object;
class Sequence;

enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // The easing of tweens that set none.
    static constexpr Ease DefaultEase = Ease::OutQuad;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    std::shared_ptr<Tween> SetEase(Ease ease);
    std::shared_ptr<Tween> SetEase(EaseFunction curve);
    std::shared_ptr<Tween> SetDelay(float seconds);
    // -1 loops for ever.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    std::shared_ptr<Tween> SetIgnoreTimeScale(bool ignore = true);
    // The tween dies with `target`: once it is destroyed the tween is killed
    // without touching its value again. Tweens bound to an object can be
    // killed, paused and resumed together (TweenManager.h).
    std::shared_ptr<Tween> SetTarget(const Object* target);
    std::shared_ptr<Tween> OnUpdate(std::function<void()> callback);
    std::shared_ptr<Tween> OnComplete(std::function<void()> callback);
    std::shared_ptr<Tween> OnKill(std::function<void()> callback);

    // A paused tween keeps its place and its value until it is resumed; it
    // is still alive (IsPlaying), and Kill still works on it. Members of a
    // sequence follow their sequence: pause that instead.
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool IsPaused() const { return m_paused; }

    // Stops the tween for good. Without `complete` the value stays where it
    // is; with it the value jumps to the end and OnComplete runs.
    void Kill(bool complete = false);

    // Alive: neither completed nor killed (waiting out its delay counts).
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsComplete() const { return m_state == State::Completed; }
    bool ignoresTimeScale() const { return m_ignoreTimeScale; }
    float duration() const { return m_duration; }
    float delay() const { return m_delay; }
    // Delay plus all loops (infinite for endless loops).
    double totalDuration() const;
    double elapsed() const { return m_elapsed; }

    // A wait for routines that ends when the tween completes or is killed.
    Base::WaitUntil WaitForCompletion() const;

protected:
    explicit Tween(float duration);

    // Reads the start values (when the delay is over).
    virtual void Begin() {}
    // Shows the tween `localTime` seconds into loop `loop`.
    virtual void Render(double localTime, int loop) = 0;
    // Called when a loop starts again from its beginning (sequences reset).
    virtual void Rewind() {}
    virtual void OnKilled() {}

    float Eased(float progress) const;
    float m_duration = 0.0f;
    LoopType m_loopType = LoopType::Restart;

private:
    friend class Sequence;
    friend class TweenManager;
    enum class State { Playing, Completed, Killed };

    // Moves to `elapsed` seconds since the tween began (delay included).
    void Goto(double elapsed);
    void Advance(double deltaTime) { Goto(m_elapsed + deltaTime); }
    bool TargetGone() const;
    bool HasTarget(const Object* target) const;
    void Finish(State state);

    EaseFunction m_customEase;
    Ease m_ease = Ease::Unset;
    float m_delay = 0.0f;
    int m_loops = 1;
    bool m_ignoreTimeScale = false;
    bool m_hasTarget = false;
    bool m_paused = false;
    const Object* m_targetObject = nullptr;  // compared only while m_target lives
    std::weak_ptr<const void> m_target;
    std::function<void()> m_onUpdate, m_onComplete, m_onKill;
    State m_state = State::Playing;
    bool m_begun = false;
    int m_lastLoop = 0;
    double m_elapsed = 0.0;
    int m_createdFrame = 0;
    bool m_inSequence = false;
};

}  // namespace Engine
