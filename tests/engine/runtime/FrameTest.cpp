/*
 * Pins down what one frame does and in which order, from polling and messages through fixed steps,
 * Update and routines to rendering, GUI and the end of the frame. Recording components and systems
 * append to one shared Log, which is compared with the expected sequence. Time is simulated: the
 * test passes the delta of each frame, so step counts and clock readings can be predicted exactly.
 * Tests that change Time settings do so after creating the Application.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/runtime/Time.h"

using namespace RuntimeTest;
using Engine::Application;
using Engine::GameObject;

TEST(Frame, PhasesRunInFrameOrder) {
    Log log;  // outlives the application, whose shutdown still records
    Application app;
    RecordingSystem system(log);
    app.AddFrameSystem(&system);
    RecordingComponent* c = nullptr;
    // Awake/OnEnable are recorded at creation; log is attached right after.
    GameObject* go = GameObject::Create("obj");
    c = go->AddComponent<RecordingComponent>();
    c->log = &log;
    // Each routine waits for a different point of the frame and then records once. They take the
    // log by reference, so it must outlive them.
    struct Routine {
        static Base::Routine EndOfFrame(Log& log) {
            co_yield Base::WaitForEndOfFrame{};
            log.push_back("routine.EndOfFrame");
        }
        static Base::Routine NextFrame(Log& log) {
            co_yield Base::NextFrame{};
            log.push_back("routine.NextFrame");
        }
        static Base::Routine Fixed(Log& log) {
            co_yield Base::WaitForFixedUpdate{};
            log.push_back("routine.Fixed");
        }
    };
    // Started in an order unlike the one in which they resume: EndOfFrame is started first and
    // recorded last. What a routine waits for decides its place, not when it was started.
    c->StartCoroutine(Routine::EndOfFrame(log));
    c->StartCoroutine(Routine::NextFrame(log));
    c->StartCoroutine(Routine::Fixed(log));
    // Sent before a handler for it exists. The message waits for the frame and the handler is
    // looked up on delivery, so registering it on the next line is still in time.
    app.SendMessage("obj", "Ping");
    c->RegisterMessageHandler("Ping", [&](const std::string&) { log.push_back("message.Ping"); });

    app.Frame(0.02);  // exactly one fixed step
    // Start comes after the messages and before the first fixed step. The NextFrame routine was
    // started outside a frame, so it already resumes in this one, right after Update.
    const Log expected = {
        "sys.PollEvents",   "message.Ping",          "c.Start",        "c.FixedUpdate",  "sys.FixedStep",
        "sys.AfterFixedStep", "routine.Fixed",       "c.Update",       "routine.NextFrame", "sys.AnimationUpdate", "c.LateUpdate",
        "sys.CanvasWillRender", "sys.CanvasRebuild", "sys.Render",     "c.OnGUI",        "sys.Gui",
        "routine.EndOfFrame", "sys.EndOfFrame",
    };
    EXPECT_EQ(log, expected);

    log.clear();
    app.Frame(0.0);  // no fixed step, no routine left
    // What is missing here happened once: Start, the message and the three routines. Update and
    // the later phases still run with a delta of zero.
    const Log second = {"sys.PollEvents", "c.Update", "sys.AnimationUpdate", "c.LateUpdate",
                        "sys.CanvasWillRender", "sys.CanvasRebuild", "sys.Render", "c.OnGUI", "sys.Gui",
                        "sys.EndOfFrame"};
    EXPECT_EQ(log, second);
    app.RemoveFrameSystem(&system);
}

TEST(Frame, SystemsRunByOrderThenRegistration) {
    Log log;  // outlives the application, whose shutdown still records
    Application app;
    RecordingSystem late(log, "late"), early(log, "early"), alsoEarly(log, "alsoEarly");
    // late is registered first, yet order 10 puts it last. The other two share order -5, so
    // registration decides between them.
    app.AddFrameSystem(&late, 10);
    app.AddFrameSystem(&early, -5);
    app.AddFrameSystem(&alsoEarly, -5);
    app.Frame(0.0);
    EXPECT_EQ(Only(log, "")[0], "early.PollEvents");
    EXPECT_EQ(log[1], "alsoEarly.PollEvents");
    EXPECT_EQ(log[2], "late.PollEvents");
}

TEST(Frame, FixedStepsPerFrameFollowAccumulatedScaledTime) {
    struct Case {
        double dt;
        float fixed;
        float timeScale;
        int frames;
        int expectedSteps;
        // Rows that leave this out get 1/3 s.
        float maximumDelta = 1.0f / 3.0f;
    };
    // The expected count is the scaled time fed in, divided by the fixed step. Ten frames of 0.05
    // s make 0.5 s, or 25 steps of 0.02 s. A frame cut to 1/3 s holds 16 whole steps and carries
    // the rest over, so three such frames make 1 s and 50 steps, not 48. With the cap at 0.1 s,
    // two frames feed 0.2 s, or 10 steps.
    const Case cases[] = {
        {0.02, 0.02f, 1.0f, 10, 10},   // one per frame
        {0.01, 0.02f, 1.0f, 10, 5},    // every other frame
        {0.05, 0.02f, 1.0f, 10, 25},   // 2.5 per frame
        {1.0 / 60, 0.02f, 1.0f, 60, 50},
        {0.02, 0.02f, 0.0f, 10, 0},    // time scale 0 stops fixed steps
        {0.02, 0.02f, 2.0f, 10, 20},
        {1.0, 0.02f, 1.0f, 3, 50},     // long frames count as maximumDeltaTime (1/3 s) each
        // A long frame at a high time scale feeds at most maximumDeltaTime of
        // scaled time (16 steps here, not the 333 the frame's 6.7 s would give).
        {0.5, 0.02f, 20.0f, 1, 16},
        {0.5, 0.02f, 20.0f, 3, 50},
        {1.0 / 60, 0.02f, 20.0f, 60, 1000},  // 1/3 s of scaled time per frame is not cut
        {0.5, 0.02f, 20.0f, 2, 10, 0.1f},    // the cap is settable
    };
    for (const Case& k : cases) {
        Log log;
        // A new Application for each row keeps time left over in one row from counting towards the
        // next.
        Application app;
        Engine::Time::SetFixedDeltaTime(k.fixed);
        Engine::Time::SetTimeScale(k.timeScale);
        Engine::Time::SetMaximumDeltaTime(k.maximumDelta);
        MakeRecorder(log, "c");
        app.RunFrames(k.frames, k.dt);
        EXPECT_EQ(static_cast<int>(Only(log, "c.FixedUpdate").size()), k.expectedSteps)
            << "dt " << k.dt << " scale " << k.timeScale;
    }
}

TEST(Frame, FixedUnscaledDeltaTimeIsTheRealTimeOfOneStep) {
    struct Case {
        float timeScale;
        float expected;
    };
    // The real time of a step is 0.02 divided by the time scale: 0.5 gives 0.04 and 2 gives 0.01.
    // Scale 0 cannot be divided by, and the plain step of 0.02 is expected there.
    const Case cases[] = {{1.0f, 0.02f}, {0.5f, 0.04f}, {2.0f, 0.01f}, {0.0f, 0.02f}};
    for (const Case& k : cases) {
        Application app;
        Engine::Time::SetTimeScale(k.timeScale);
        // The scale leaves the fixed step itself alone; it changes how much real time the step
        // stands for.
        EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.02f);
        EXPECT_FLOAT_EQ(Engine::Time::fixedUnscaledDeltaTime(), k.expected) << "scale " << k.timeScale;
    }
}

TEST(Frame, FrozenPhysicsRunsNoFixedSteps) {
    Log log;  // outlives the application, whose shutdown still records
    Application app;
    MakeRecorder(log, "c");
    app.SetPhysicsFrozen(true);
    app.RunFrames(5, 0.02);
    EXPECT_TRUE(Only(log, "c.FixedUpdate").empty());
    app.SetPhysicsFrozen(false);
    // The frozen frames lasted 0.1 s in total. Had that time been kept, this single frame would
    // run six steps instead of one.
    app.RunFrames(1, 0.02);
    EXPECT_EQ(Only(log, "c.FixedUpdate").size(), 1u);  // nothing banked while frozen
}

TEST(Frame, SimulatedClockIsDeterministic) {
    Application app;
    Engine::Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s make 1 s of real time and, at half speed, 0.5 s of scaled time. Each
    // delta is below the 1/3 s cap, so nothing is cut, and 0.25 is exact in binary.
    EXPECT_EQ(app.RunFrames(4, 0.25), 4);
    EXPECT_EQ(Engine::Time::frameCount(), 4);
    EXPECT_DOUBLE_EQ(Engine::Time::realtimeSinceStartupAsDouble(), 1.0);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.125f);
}

TEST(Frame, DeltaTimeInsideFixedStepIsTheFixedStep) {
    Application app;
    struct Probe : Engine::Behaviour {
        // The value -1 marks a hook that has not run, since a real delta is not negative.
        float fixedDelta = -1, frameDelta = -1;
        void FixedUpdate() override { fixedDelta = Engine::Time::deltaTime(); }
        void Update() override { frameDelta = Engine::Time::deltaTime(); }
    };
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    // 0.05 s holds two fixed steps of 0.02 s. deltaTime() answers by phase: the step length inside
    // FixedUpdate, the whole frame inside Update.
    app.Frame(0.05);
    EXPECT_FLOAT_EQ(p->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(p->frameDelta, 0.05f);
}

TEST(Frame, InvalidTimeSettingsAreRefused) {
    Application app;
    Engine::ScopedLogCapture capture;
    // A refused value leaves the earlier one in place and logs one error. Negative scales are
    // refused, but 0 is valid and stops the fixed steps, as the table above shows.
    Engine::Time::SetTimeScale(-1.0f);
    Engine::Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 2);
}

namespace {
// A lower order runs earlier. Plain recorders fall between this type and Late.
struct Early : RecordingComponent {
    static constexpr int DefaultExecutionOrder = -31998;
};
struct Late : RecordingComponent {
    static constexpr int DefaultExecutionOrder = 100;
};
}  // namespace

TEST(Frame, ExecutionOrderThenCreationOrder) {
    Log log;  // outlives the application, whose shutdown still records
    Application app;
    // The tag and log can be set only after AddComponent returns, so hooks that run inside that
    // call are not in the log. Start and Update come later, in the frame.
    auto add = [&](auto* c, const char* tag) {
        c->tag = tag;
        c->log = &log;
    };
    // The order of creation is late, plain1, early, plain2. It decides only between the two plain
    // components, which share an execution order.
    add(GameObject::Create("a")->AddComponent<Late>(), "late");
    add(GameObject::Create("b")->AddComponent<RecordingComponent>(), "plain1");
    add(GameObject::Create("c")->AddComponent<Early>(), "early");
    add(GameObject::Create("d")->AddComponent<RecordingComponent>(), "plain2");
    app.Frame(0.0);
    Log starts, updates;
    for (const auto& e : log) {
        if (e.ends_with(".Start")) starts.push_back(e);
        if (e.ends_with(".Update")) updates.push_back(e);
    }
    EXPECT_EQ(updates, (Log{"early.Update", "plain1.Update", "plain2.Update", "late.Update"}));
    EXPECT_EQ(starts, (Log{"early.Start", "plain1.Start", "plain2.Start", "late.Start"}));
}

TEST(Frame, OnlyOverriddenHooksAreListed) {
    struct Idle : Engine::Behaviour {};
    struct UpdatesOnly : Engine::Behaviour {
        void Update() override {}
    };
    // The hooks are a set of flags derived from the component type, so no instance and no
    // Application are needed here.
    EXPECT_EQ(Engine::ComponentType::Of<Idle>().hooks, Engine::Hook::None);
    EXPECT_EQ(Engine::ComponentType::Of<UpdatesOnly>().hooks, Engine::Hook::Update);
    // A hook overridden out of sight is assumed, and so still called.
    class Hidden : public Engine::Behaviour {
        // Members of a class are private by default, so code outside cannot name this override to
        // detect it.
        void LateUpdate() override {}
    };
    EXPECT_TRUE(Any(Engine::ComponentType::Of<Hidden>().hooks & Engine::Hook::LateUpdate));
}

TEST(Frame, ComponentAddedDuringUpdateStartsNextFrame) {
    Log log;  // outlives the application, whose shutdown still records
    Application app;
    struct Spawner : Engine::Behaviour {
        Log* log = nullptr;
        bool spawned = false;
        void Update() override {
            // Without this guard the second frame would add another component and the counts below
            // would no longer be 1.
            if (spawned) return;
            spawned = true;
            auto* c = gameObject()->AddComponent<RecordingComponent>();
            c->tag = "new";
            c->log = log;
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>()->log = &log;
    app.Frame(0.0);
    EXPECT_TRUE(Only(log, "new").empty());  // not started: no LateUpdate in the frame it was added
    // The component now gets its Start and its first Update in the same frame.
    app.Frame(0.0);
    EXPECT_EQ(Only(log, "new.Start").size(), 1u);
    EXPECT_EQ(Only(log, "new.Update").size(), 1u);
}

TEST(Frame, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Log log;  // outlives the application, whose shutdown still records
    Application app;
    struct Thrower : Engine::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    // Created after the thrower and with the same execution order, so its Update comes behind the
    // one that throws and shows that the walk went on.
    MakeRecorder(log, "after");
    Engine::ScopedLogCapture capture;
    app.Frame(0.0);
    EXPECT_EQ(Only(log, "after.Update").size(), 1u);
    EXPECT_NE(capture.Text().find("boom"), std::string::npos);
}
