/*
 * Drives the frame loop over state that one object owns: the clock, the callback lists per hook
 * and the queues of starts, destroys and messages. Components enter and leave the callback lists
 * as they go live or dead, and Frame walks those lists in phases between calls to the frame
 * systems. Work that would disturb a walk is deferred: starts wait for RunPendingStarts, destroys
 * for ProcessDestroys, and removed systems are blanked and erased later. Run and RunFrames differ
 * in where a frame's delta comes from, and both stop once Frame has delivered the quit.
 */
#include "engine/runtime/Application.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "base/MainThreadDispatcher.h"
#include "base/TaskLoop.h"
#include "engine/runtime/ComponentLifecycle.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {
Application* s_current = nullptr;

// Logs whatever `fn` throws and carries on, so one failing system or event handler does not cut
// the rest of the frame short.
template <typename F>
void Guarded(F&& fn) {
    try {
        fn();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
}  // namespace

namespace {
std::string& IdentifierStore() {
    static std::string identifier = "com.corvane.vitrel";
    return identifier;
}
}  // namespace

const std::string& Application::identifier() { return IdentifierStore(); }
void Application::SetIdentifier(std::string identifier) { IdentifierStore() = std::move(identifier); }

namespace {
std::atomic<ThreadPriority> s_backgroundLoadingPriority{ThreadPriority::Normal};
}

ThreadPriority Application::backgroundLoadingPriority() { return s_backgroundLoadingPriority.load(); }
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) { s_backgroundLoadingPriority.store(priority); }

Application::Application(ApplicationOptions options)
    : m_options(std::move(options)), m_startTime(std::chrono::steady_clock::now()) {
    VITREL_CHECK(s_current == nullptr);
    s_current = this;
    m_routines = std::make_unique<RoutineScheduler>(m_clock);
    m_scenes = std::make_unique<SceneManager>();
    Base::MainThreadDispatcher::SetMainThread(std::this_thread::get_id());
}

// s_current is cleared last, so hooks that run during the teardown still reach this application
// through Current().
Application::~Application() {
    // Objects go first (their OnDisable/OnDestroy may still use the clocks,
    // routines and scenes), then everything else.
    m_scenes->UnloadAll();
    m_retired.clear();
    m_routines->Clear();
    Base::TaskLoop::Clear();
    m_scenes.reset();
    m_routines.reset();
    m_messages.Clear();
    Base::MainThreadDispatcher::Clear();
    if (s_current == this) s_current = nullptr;
}

Application* Application::Current() { return s_current; }

// Under the simulated clock this is the sum of the frame deltas and stands still within a frame;
// under Run it is wall time since construction and moves on between two calls.
double Application::RealtimeSinceStartup() const {
    if (!m_realClock) return m_clock.realtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startTime).count();
}

// Removing first keeps a system from being listed twice, so adding it again just changes its
// order. upper_bound puts equal orders in the sequence they were added: with orders 0, 0, 10, a
// new 0 goes in third place.
void Application::AddFrameSystem(IFrameSystem* system, int order) {
    if (!system) return;
    RemoveFrameSystem(system);
    auto it = std::upper_bound(m_systems.begin(), m_systems.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    m_systems.insert(it, {system, order});
}

void Application::RemoveFrameSystem(IFrameSystem* system) {
    // Entries are nulled rather than erased so a walk in progress stays valid.
    for (auto& e : m_systems)
        if (e.system == system) e.system = nullptr;
    if (!m_inFrame) std::erase_if(m_systems, [](const SystemEntry& e) { return e.system == nullptr; });
}

// Walks by index and reads the size anew each time, because a system may add another and make the
// vector reallocate.
template <typename F>
void Application::ForEachSystem(F&& fn) {
    for (size_t i = 0; i < m_systems.size(); ++i)
        if (IFrameSystem* s = m_systems[i].system) Guarded([&] { fn(*s); });
}

void Application::SendMessage(std::string objectName, std::string method, std::string argument) {
    m_messages.Post({std::move(objectName), std::move(method), std::move(argument)});
}

// The weak token is what tells ProcessDestroys that the raw pointer is still good when its turn
// comes.
void Application::QueueDestroy(Object* object) { m_pendingDestroy.emplace_back(object, object->LifetimeToken()); }

void Application::Retire(std::unique_ptr<Object> object) { m_retired.push_back(std::move(object)); }

// A component that goes live again after its Start rejoins the callback lists but is not queued
// for Start a second time.
void Application::OnComponentLive(Component* c) {
    const ComponentType& type = c->componentType();
    int order = type.executionOrder;
    uint64_t seq = static_cast<uint64_t>(c->GetInstanceID());
    if (Any(type.hooks & Hook::Update)) m_update.Add(c, order, seq);
    if (Any(type.hooks & Hook::LateUpdate)) m_lateUpdate.Add(c, order, seq);
    if (Any(type.hooks & Hook::FixedUpdate)) m_fixedUpdate.Add(c, order, seq);
    if (Any(type.hooks & Hook::OnGUI)) m_onGUI.Add(c, order, seq);
    if (!c->m_started) m_pendingStart.emplace_back(c);
}

// Uses the same order and id as OnComponentLive. An entry in m_pendingStart stays behind;
// RunPendingStarts passes over it if the component is still not live.
void Application::OnComponentDead(Component* c) {
    const ComponentType& type = c->componentType();
    int order = type.executionOrder;
    uint64_t seq = static_cast<uint64_t>(c->GetInstanceID());
    if (Any(type.hooks & Hook::Update)) m_update.Remove(c, order, seq);
    if (Any(type.hooks & Hook::LateUpdate)) m_lateUpdate.Remove(c, order, seq);
    if (Any(type.hooks & Hook::FixedUpdate)) m_fixedUpdate.Remove(c, order, seq);
    if (Any(type.hooks & Hook::OnGUI)) m_onGUI.Remove(c, order, seq);
}

void Application::RunPendingStarts() {
    if (m_pendingStart.empty()) return;
    // The swap lets a Start bring more components to life: they collect in the emptied queue and
    // wait for the next call instead of changing the batch being walked.
    std::vector<Ref<Component>> batch;
    batch.swap(m_pendingStart);
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        Component* x = a.get();
        Component* y = b.get();
        // Vanished components sort to the end, and two of them compare as equal, which keeps the
        // ordering valid for stable_sort.
        if (!x || !y) return x != nullptr && y == nullptr;
        int ox = x->componentType().executionOrder, oy = y->componentType().executionOrder;
        return ox != oy ? ox < oy : x->GetInstanceID() < y->GetInstanceID();
    });
    for (const Ref<Component>& r : batch) {
        Component* c = r.get();
        if (!c || !c->m_live || c->m_started) continue;
        // Set before the call, so a second queue entry for the same component, left by going dead
        // and live again before its Start, is skipped.
        c->m_started = true;
        ComponentLifecycle::Call(c, &Component::Start, ComponentLifecycle::Wants(c, Hook::Start));
    }
}

// Spends accumulated time in whole steps and carries the remainder over. With a step of 0.02, a
// delta of 0.05 runs two steps and keeps 0.01; another 0.05 makes 0.06 and runs three.
void Application::FixedSteps() {
    if (m_physicsFrozen) return;
    // At most maximumDeltaTime of scaled time per frame: a long frame at a
    // high time scale slows the simulation down instead of running hundreds
    // of steps in one frame.
    m_clock.fixedAccumulator += std::min(m_clock.deltaTime, static_cast<double>(m_clock.maximumDeltaTime));
    for (;;) {
        double step = m_clock.fixedDeltaTime;
        // A tiny tolerance keeps dt == fixedDeltaTime at one step per frame
        // despite float rounding.
        if (m_clock.fixedAccumulator + 1e-9 < step) break;
        m_clock.fixedAccumulator -= step;
        m_clock.fixedTime += step;
        m_clock.inFixedStep = true;
        // Runs in each step, so a component that went live during the previous step gets its Start
        // before its first FixedUpdate.
        RunPendingStarts();
        m_fixedUpdate.ForEach([](Component* c) {
            ComponentLifecycle::Call(c, &Component::FixedUpdate, c->hasStarted());
        });
        ForEachSystem([&](IFrameSystem& s) { s.FixedStep(static_cast<float>(step)); });
        ForEachSystem([](IFrameSystem& s) { s.AfterFixedStep(); });
        m_routines->ResumeAfterFixedStep();
        m_clock.inFixedStep = false;
    }
    // The tolerance can let a step take slightly more than was there; the tiny negative rest is
    // dropped.
    if (m_clock.fixedAccumulator < 0) m_clock.fixedAccumulator = 0;
}

void Application::Frame(double realDelta) {
    if (!VITREL_CHECK(!m_inFrame)) return;
    m_inFrame = true;
    // A NaN or infinite delta would stay in the running totals for good, so it counts as a frame
    // of zero length, as does a negative one.
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;

    FrameClock& c = m_clock;
    ++c.frameCount;
    c.unscaledDeltaTime = realDelta;
    c.unscaledTime += realDelta;
    c.realtime += realDelta;
    // The cap applies before the scale: with a maximum of 0.1 and a time scale of 2, a real delta
    // of 0.5 gives 0.2, while the unscaled clocks advance by the full 0.5.
    c.deltaTime = std::min(realDelta, static_cast<double>(c.maximumDeltaTime)) * c.timeScale;
    c.time += c.deltaTime;
    Base::TaskLoop::BeginFrame(c.time, c.unscaledTime);

    m_phase = 0;
    m_scenes->ProcessPending();

    m_phase = 1;
    ForEachSystem([](IFrameSystem& s) { s.PollEvents(); });
    m_messages.Deliver();

    m_phase = 2;
    FixedSteps();

    m_phase = 3;
    // Catches components that went live since the last fixed step began, and all waiting ones when
    // no fixed step ran.
    RunPendingStarts();
    m_update.ForEach([](Component* comp) { ComponentLifecycle::Call(comp, &Component::Update, comp->hasStarted()); });
    m_routines->ResumeAfterUpdate();
    Guarded([] { Base::TaskLoop::Update(); });
    Guarded([] { Base::MainThreadDispatcher::Pump(); });

    m_phase = 4;
    ForEachSystem([](IFrameSystem& s) { s.AnimationUpdate(); });

    m_phase = 5;
    m_lateUpdate.ForEach(
        [](Component* comp) { ComponentLifecycle::Call(comp, &Component::LateUpdate, comp->hasStarted()); });

    m_phase = 6;
    ForEachSystem([](IFrameSystem& s) { s.CanvasWillRender(); });
    ForEachSystem([](IFrameSystem& s) { s.CanvasRebuild(); });

    m_phase = 7;
    ForEachSystem([](IFrameSystem& s) { s.Render(); });
    m_onGUI.ForEach([](Component* comp) { ComponentLifecycle::Call(comp, &Component::OnGUI, comp->hasStarted()); });
    ForEachSystem([](IFrameSystem& s) { s.Gui(); });

    m_phase = 8;
    m_routines->ResumeAtEndOfFrame();
    Guarded([] { Base::TaskLoop::EndOfFrame(); });
    ProcessDestroys();
    ForEachSystem([](IFrameSystem& s) { s.EndOfFrame(); });

    m_phase = 0;
    // Systems removed during the frame were only nulled; no walk is under way here, so their
    // entries can go.
    std::erase_if(m_systems, [](const SystemEntry& e) { return e.system == nullptr; });
    m_inFrame = false;

    if (m_quitRequested && !m_quitDelivered) {
        // Set before the hooks run, so the quit is delivered once; it also ends the loops in Run
        // and RunFrames.
        m_quitDelivered = true;
        DeliverToAll(Hook::OnApplicationQuit, false);
        Guarded([this] { quitting.Invoke(); });
    }
}

// Each round takes the whole queue, and destroys requested meanwhile form the next round. Whatever
// is left after 16 rounds stays queued for the next frame.
void Application::ProcessDestroys() {
    // OnDestroy may destroy more; those go in the same frame, within reason.
    for (int round = 0; round < 16 && !m_pendingDestroy.empty(); ++round) {
        std::vector<std::pair<Object*, std::weak_ptr<const void>>> batch;
        batch.swap(m_pendingDestroy);
        for (auto& [object, token] : batch)
            if (!token.expired()) object->DestroyNow();
    }
    m_retired.clear();
}

// The frame that delivers the quit is counted: a quit requested during the third of ten frames
// returns 3.
int Application::RunFrames(int n, double dt) {
    m_realClock = false;
    int ran = 0;
    for (; ran < n && !m_quitDelivered; ++ran) Frame(dt);
    return ran;
}

void Application::Run(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    m_realClock = true;
    Clock::time_point last = Clock::now();
    bool first = true;
    for (int frames = 0; !m_quitDelivered && (maxFrames <= 0 || frames < maxFrames); ++frames) {
        Clock::time_point start = Clock::now();
        // The first frame has no predecessor to measure from, so it gets zero.
        double dt = first ? 0.0 : std::chrono::duration<double>(start - last).count();
        first = false;
        last = start;
        Frame(dt);
        if (m_targetFrameRate > 0) {
            auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / m_targetFrameRate));
            // The deadline counts from the start of the frame, so its own work is included: at 60
            // fps the budget is about 16.7 ms, and a frame that took 10 ms sleeps about 6.7. A
            // frame over budget does not sleep.
            std::this_thread::sleep_until(start + budget);
        }
    }
}

void Application::Quit() { m_quitRequested = true; }

void Application::SetPaused(bool paused) {
    if (m_paused == paused) return;
    // Stored before delivery, so hooks and listeners that ask isPaused() see the new state.
    m_paused = paused;
    DeliverToAll(Hook::OnApplicationPause, paused);
    Guarded([&] { pauseChanged.Invoke(paused); });
}

void Application::SetFocused(bool focused) {
    if (m_focused == focused) return;
    m_focused = focused;
    DeliverToAll(Hook::OnApplicationFocus, focused);
    Guarded([&] { focusChanged.Invoke(focused); });
}

// Targets are gathered before any hook runs, since a hook may destroy objects or change the
// hierarchy being walked; the Ref then reads null for a component that is gone. `value` is not
// used for the quit hook.
void Application::DeliverToAll(Hook hook, bool value) {
    std::vector<Ref<Component>> targets;
    for (Scene* scene : m_scenes->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->VisitTree([&](GameObject* o) {
                for (size_t i = 0; i < o->componentCount(); ++i) {
                    Component* comp = o->GetComponentAt(i);
                    if (comp->isLive() && ComponentLifecycle::Wants(comp, hook)) targets.emplace_back(comp);
                }
            });
    for (const Ref<Component>& r : targets) {
        Component* comp = r.get();
        if (!comp) continue;
        if (hook == Hook::OnApplicationPause) ComponentLifecycle::Call(comp, &Component::OnApplicationPause, true, value);
        if (hook == Hook::OnApplicationFocus) ComponentLifecycle::Call(comp, &Component::OnApplicationFocus, true, value);
        if (hook == Hook::OnApplicationQuit) ComponentLifecycle::Call(comp, &Component::OnApplicationQuit);
    }
}

}  // namespace Engine
