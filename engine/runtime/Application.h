#pragma once
// The running application: clocks, scenes, the frame loop and the
// application-level events. One exists at a time (Current()); tests make a
// fresh one per test and drive it with the simulated clock.
//
// One frame:
//  0. requested scene loads and unloads are carried out;
//  1. platform events are polled, messages to named objects delivered;
//  2. fixed steps as the accumulated scaled time allows (none while physics
//     is frozen): FixedUpdate, physics step, contacts, fixed-step routines;
//  3. Start for components not yet started, Update, frame routines, then the
//     main-thread dispatcher;
//  4. animation; 5. LateUpdate; 6. canvas will-render and rebuild;
//  7. rendering, OnGUI, GUI systems;
//  8. end-of-frame routines, deferred destroys, end-of-frame systems.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/ApplicationOptions.h"
#include "engine/runtime/CallbackList.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ComponentType.h"
#include "engine/runtime/DeviceLocale.h"
#include "engine/runtime/MessageQueue.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/RuntimePlatform.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/SystemLanguage.h"
#include "engine/runtime/Time.h"

namespace Engine {

// How much of a frame background loading may take.
enum class ThreadPriority : int32_t { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Component;
class IFrameSystem;
class Object;

class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();
    static RuntimePlatform Platform() { return RuntimePlatform::Android; }
    static bool isMobilePlatform() { return true; }
    // The device's language, from its preferred locale (DeviceLocale.h).
    static SystemLanguage systemLanguage() { return DeviceLocale::Current().Language(); }
    // The preferred locale's language code ("es") and region ("MX", or empty).
    static std::string preferredLanguageCode() { return DeviceLocale::Current().languageCode; }
    static std::string preferredRegion() { return DeviceLocale::Current().region; }
    // The application's identifier (its package name on a device).
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    // A recorded setting for the process: loads here run on worker threads
    // and complete once per frame whatever it says. Normal at start.
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    // Opens a web address in the system's browser or store. Only absolute
    // http and https addresses are handed on; anything else is refused with a
    // warning (false). Without an installed opener the address is only logged.
    static bool OpenURL(const std::string& url);
    // The platform's opener (the app installs the system's); answers the
    // previous one. Tests install one that records.
    using URLOpener = std::function<void(const std::string& url)>;
    static URLOpener SetURLOpener(URLOpener opener);

    const ApplicationOptions& options() const { return m_options; }
    SceneManager& scenes() { return *m_scenes; }
    RoutineScheduler& routines() { return *m_routines; }
    const FrameClock& clock() const { return m_clock; }
    FrameClock& mutableClock() { return m_clock; }
    double RealtimeSinceStartup() const;

    // One frame after `realDelta` seconds of real time.
    void Frame(double realDelta);
    // Simulated clock: n frames of dt real seconds each. Stops early once the
    // application has quit; returns the number of frames run.
    int RunFrames(int n, double dt);
    // True unless Run drives the frames: RunFrames, or Frame called directly.
    bool simulatedClock() const { return !m_realClock; }
    // Real clock: frames until quit (or maxFrames, when positive), paced to
    // targetFrameRate unless the caller's frame systems pace themselves.
    void Run(int maxFrames = 0);
    int targetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

    // Requests the end of the run; the current frame completes first, then
    // OnApplicationQuit and `quitting` are delivered once.
    void Quit();
    bool isQuitting() const { return m_quitDelivered; }
    bool quitRequested() const { return m_quitRequested; }

    // Reported by the platform layer; hooks and events run at once, only on change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool isPaused() const { return m_paused; }
    bool isFocused() const { return m_focused; }
    Base::Event<bool> pauseChanged;
    Base::Event<bool> focusChanged;
    Base::Event<> quitting;

    // While frozen no fixed steps run and no scaled time accumulates for them.
    void SetPhysicsFrozen(bool frozen) { m_physicsFrozen = frozen; }
    bool physicsFrozen() const { return m_physicsFrozen; }

    // Frame systems are not owned; remove one before it goes away.
    void AddFrameSystem(IFrameSystem* system, int order = 0);
    void RemoveFrameSystem(IFrameSystem* system);

    // Thread-safe: delivered in step 1 of the next frame.
    void SendMessage(std::string objectName, std::string method, std::string argument = {});
    MessageQueue& messages() { return m_messages; }

    // Every component of the given class (or interface) in the loaded scenes,
    // in scene and hierarchy order; inactive objects only when asked.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // The frame step being run (0 between frames).
    int phase() const { return m_phase; }
    static bool isPlaying() { return Current() != nullptr; }

    // Used by the object model.
    void QueueDestroy(Object* object);
    // Keeps the memory of an object destroyed at once while a hook walk
    // still holds it; released at the end of the frame.
    void Retire(std::unique_ptr<Object> object);
    // Called by components as their live state changes.
    void OnComponentLive(Component* component);
    void OnComponentDead(Component* component);

private:
    void RunPendingStarts();
    void FixedSteps();
    void DeliverToAll(Hook hook, bool value);
    void ProcessDestroys();
    template <typename F>
    void ForEachSystem(F&& fn);

    struct SystemEntry {
        IFrameSystem* system;
        int order;
    };

    ApplicationOptions m_options;
    FrameClock m_clock;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<SceneManager> m_scenes;
    MessageQueue m_messages;
    std::vector<SystemEntry> m_systems;
    CallbackList m_update, m_lateUpdate, m_fixedUpdate, m_onGUI;
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<std::pair<Object*, std::weak_ptr<const void>>> m_pendingDestroy;
    std::vector<std::unique_ptr<Object>> m_retired;
    std::chrono::steady_clock::time_point m_startTime;
    bool m_realClock = false;
    bool m_inFrame = false;
    int m_phase = 0;
    int m_targetFrameRate = 60;
    bool m_quitRequested = false;
    bool m_quitDelivered = false;
    bool m_paused = false;
    bool m_focused = true;
    bool m_physicsFrozen = false;
};

template <typename T>
std::vector<T*> Application::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : m_scenes->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <typename T>
T* Application::FindObjectOfType(bool includeInactive) const {
    for (Scene* scene : m_scenes->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Shorthands over the current application.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Application* app = Application::Current();
    return app ? app->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    Application* app = Application::Current();
    return app ? app->FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace Engine
