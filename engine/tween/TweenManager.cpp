#include "engine/tween/TweenManager.h"

#include <exception>

#include "base/Routine.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"

namespace Engine {

// The routine's frame owns this; destroying the routine (application
// shutdown) detaches the manager.
struct TweenDriver {
    ~TweenDriver() { TweenManager::Instance().Detach(); }

    static Base::Routine Run() {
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
            return;
        }
        m.m_running = true;
        app->routines().Start(nullptr, TweenDriver::Run());
    }
    m.m_tweens.push_back(std::move(tween));
}

void TweenManager::Detach() {
    m_running = false;
    std::vector<std::shared_ptr<Tween>> dropped;
    dropped.swap(m_tweens);
}

void TweenManager::Tick() {
    int frame = Time::frameCount();
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // A snapshot: tweens made or killed by callbacks take effect next frame.
    std::vector<std::shared_ptr<Tween>> tweens = m_tweens;
    for (const auto& t : tweens) {
        if (!t->IsPlaying() || t->m_inSequence || t->m_createdFrame == frame) continue;
        try {
            t->Advance(t->ignoresTimeScale() ? unscaled : scaled);
        } catch (...) {
            Debug::LogException(std::current_exception());
            try {
                t->Kill(false);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
    std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsPlaying() || t->m_inSequence; });
}

size_t TweenManager::ActiveCount() {
    size_t n = 0;
    for (const auto& t : Instance().m_tweens) n += t->IsPlaying() && !t->m_inSequence;
    return n;
}

}  // namespace Engine
