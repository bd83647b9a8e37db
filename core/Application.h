#pragma once
// Forwards the engine's pause, focus and quit notifications as events plain
// objects can subscribe to. Subscribing creates the singleton when needed.
#include "base/Event.h"
#include "core/BaseSingleton.h"

namespace Corvane::Core {

class Application : public SingletonBehaviour<Application> {
public:
    static void AddApplicationPaused(Base::Delegate<void(bool)> handler) { Instance()->m_applicationPaused.Add(std::move(handler)); }
    static void RemoveApplicationPaused(const Base::Delegate<void(bool)>& handler) { Instance()->m_applicationPaused.Remove(handler); }
    static void AddApplicationFocused(Base::Delegate<void(bool)> handler) { Instance()->m_applicationFocused.Add(std::move(handler)); }
    static void RemoveApplicationFocused(const Base::Delegate<void(bool)>& handler) { Instance()->m_applicationFocused.Remove(handler); }
    static void AddApplicationQuit(Base::Action handler) { Instance()->m_applicationQuit.Add(std::move(handler)); }
    static void RemoveApplicationQuit(const Base::Action& handler) { Instance()->m_applicationQuit.Remove(handler); }

    // Numbers, dates and texts format without regional settings unless a
    // call names a culture. The game calls it first thing in main(), before
    // any other thread starts.
    static void UseInvariantCulture();

    void OnApplicationPause(bool paused) override { m_applicationPaused.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { m_applicationFocused.Invoke(focused); }
    void OnApplicationQuit() override { m_applicationQuit.Invoke(); }

private:
    Base::Event<bool> m_applicationPaused;
    Base::Event<bool> m_applicationFocused;
    Base::Event<> m_applicationQuit;
};

}  // namespace Corvane::Core
