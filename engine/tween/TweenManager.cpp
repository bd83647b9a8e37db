/*
 * Keeps the list of live tweens and advances it from a routine of the application. Add starts that
 * routine when none is running, and the routine calls Tick once per frame until it is destroyed,
 * when its TweenDriver calls Detach. Sequence members may stay listed until the next Tick, so each
 * pass over the list skips them.
 */
#include "engine/tween/TweenManager.h"

#include <exception>

#include "base/Routine.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {
// After an error in a tween's own code: kill it, logging whatever its kill
// callback throws in turn.
void KillAfterError(Tween& t) {
    // current_exception is only set while an exception is being handled, so this must be called
    // from inside a catch block.
    Debug::LogException(std::current_exception());
    try {
        t.Kill(false);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
}  // namespace

// The routine's frame owns this; destroying the routine (application
// shutdown) detaches the manager.
struct TweenDriver {
    ~TweenDriver() { TweenManager::Instance().Detach(); }

    static Base::Routine Run() {
        // A local of the coroutine, so destroying the suspended routine runs its destructor.
        TweenDriver driver;
        for (;;) {
            co_yield Base::NextFrame{};
            TweenManager::Instance().Tick();
        }
    }
};

TweenManager& TweenManager::Instance() {
    static TweenManager s_manager;
    return s_manager;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    TweenManager& m = Instance();
    if (!m.m_running) {
        Application* app = Application::Current();
        if (!app) {
            Debug::LogWarning("A tween was made with no running application; it will not advance");
            // The tween is not stored, so only the caller's handle keeps it alive.
            return;
        }
        m.m_running = true;
        app->routines().Start(nullptr, TweenDriver::Run());
    }
    m.m_tweens.push_back(std::move(tween));
}

void TweenManager::Detach() {
    m_running = false;
    // Swapped out first, so m_tweens is already empty if destroying a tween's captured state calls
    // back into the manager.
    std::vector<std::shared_ptr<Tween>> dropped;
    dropped.swap(m_tweens);
}

void TweenManager::Tick() {
    int frame = Time::frameCount();
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // A snapshot: tweens made or killed by callbacks take effect next frame.
    std::vector<std::shared_ptr<Tween>> tweens = m_tweens;
    for (const auto& t : tweens) {
        // Checked at each tween's turn, so one killed by an earlier callback in this pass is
        // already skipped.
        if (!t->IsPlaying() || t->m_inSequence || t->m_paused || t->m_createdFrame == frame) continue;
        try {
            t->Advance(t->ignoresTimeScale() ? unscaled : scaled);
        } catch (...) {
            KillAfterError(*t);
        }
    }
    // Works on the live list, not the snapshot, so tweens added during the pass stay. Members
    // dropped here are still held by their sequence.
    std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsPlaying() || t->m_inSequence; });
}

int TweenManager::Kill(const Object* target, bool complete) {
    // A snapshot: a kill callback may make or kill tweens.
    std::vector<std::shared_ptr<Tween>> tweens = Instance().m_tweens;
    int killed = 0;
    for (const auto& t : tweens) {
        if (!t->IsPlaying() || t->m_inSequence || !t->HasTarget(target)) continue;
        try {
            t->Kill(complete);
        } catch (...) {
            KillAfterError(*t);
        }
        ++killed;
    }
    return killed;
}

int TweenManager::SetPaused(const Object* target, bool paused) {
    // No user code runs in this loop, so it needs no snapshot. Tweens already in the wanted state
    // are counted too.
    int n = 0;
    for (const auto& t : Instance().m_tweens)
        if (t->IsPlaying() && !t->m_inSequence && t->HasTarget(target)) {
            t->m_paused = paused;
            ++n;
        }
    return n;
}

size_t TweenManager::ActiveCount() {
    size_t n = 0;
    // Finished tweens stay listed until the next Tick, hence the test instead of the list's size.
    for (const auto& t : Instance().m_tweens) n += t->IsPlaying() && !t->m_inSequence;
    return n;
}

}  // namespace Engine
