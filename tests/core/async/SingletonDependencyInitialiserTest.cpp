/*
 * Runs SingletonDependencyInitialiser over small sets of singletons and callbacks and checks when
 * each entry starts, what is logged and how the run ends. Entries are registered first, then Run
 * returns a task that moves on as the test runs frames. Every service and nearly every callback
 * here ends in Work, which notes its start in a shared list, waits as many frames as its Plan
 * says, and then answers or throws. Starts, log lines and reports are compared as whole lists, so
 * their order matters as much as their content.
 */
#include "core/async/SingletonDependencyInitialiser.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AsyncTestSupport.h"
#include "base/Task.h"
#include "engine/runtime/Time.h"

namespace AsyncTests {
namespace {

using Base::Task;
using Corvane::Core::ISingletonInitialiser;
using Corvane::Core::SingletonDependencyInitialiser;

// What an entry does once started: works for some frames, then answers.
struct Plan {
    // With 0 the entry answers without waiting for a frame.
    int frames = 1;
    bool result = true;
    // Takes precedence over result, so {1, true, true} throws after one frame.
    bool throws = false;
};

// Every start, as "name@frame".
using Starts = std::vector<std::string>;

// The name and plan are taken by value because the task can outlive the call that started it. The
// list is a reference and must outlive the task.
Task<bool> Work(Starts& starts, std::string name, Plan plan) {
    starts.push_back(name + "@" + std::to_string(Engine::Time::frameCount()));
    for (int i = 0; i < plan.frames; ++i) co_await Task<>::NextFrame();
    if (plan.throws) throw std::runtime_error(name + " broke");
    co_return plan.result;
}

// A singleton whose dependencies are the classes D. Initialise receives one pointer for each, in
// that order, and keeps them so that a test can compare them with the registered objects.
template <typename... D>
struct Service : ISingletonInitialiser<D...> {
    Starts* starts = nullptr;
    std::string name;
    Plan plan;
    std::tuple<D*...> received{};
    Task<bool> Initialise(D*... dependency) override {
        received = {dependency...};
        return Work(*starts, name, plan);
    }
};
// Separate classes, because a singleton is registered and looked up by its class. Delta names
// Alpha twice to cover a repeated dependency.
struct Alpha final : Service<> {};
struct Beta final : Service<Alpha> {};
struct Gamma final : Service<Alpha, Beta> {};
struct Delta final : Service<Alpha, Alpha> {};

struct Progress {
    float progress;
    std::vector<std::string> initialising;
    // Compares the float exactly, so an expected third is written as 1.0f / 3 and not as a rounded
    // decimal.
    bool operator==(const Progress&) const = default;
};

// One run: the entries a case may register, and what the run did.
struct Fixture {
    // Declared first and so destroyed last: lines logged while the other members go are still
    // captured.
    CoreLines core;
    Starts starts;
    Alpha alpha;
    Beta beta;
    Gamma gamma;
    Delta delta;
    SingletonDependencyInitialiser init;
    std::vector<Progress> reports;
    Engine::Application app;  // last: its shutdown destroys entries still working

    Fixture() {
        // One list for all services makes the order between them visible.
        alpha.starts = beta.starts = gamma.starts = delta.starts = &starts;
        alpha.name = "Alpha";
        beta.name = "Beta";
        gamma.name = "Gamma";
        delta.name = "Delta";
    }
    std::function<Task<bool>()> Callback(std::string name, Plan plan = {}) {
        // Copies of name and plan are passed on to Work, so a running task does not depend on this
        // function object.
        return [this, name, plan] { return Work(starts, name, plan); };
    }
};

// Builds the log line expected for an entry. The name goes between bold tags, so for two names the
// caller writes the inner tags itself, as in "P</b>, <b>Q".
std::string Line(const std::string& entry, const std::string& what) {
    return "[Core] [SingletonDependencyInitialiser] <b>" + entry + "</b> : " + what;
}
// Singletons are logged under their full class name, namespaces included, so moving or renaming
// these classes changes the expected texts.
const std::string kAlpha = "AsyncTests::(anonymous namespace)::Alpha";
const std::string kBeta = "AsyncTests::(anonymous namespace)::Beta";
const std::string kGamma = "AsyncTests::(anonymous namespace)::Gamma";
const std::string kDelta = "AsyncTests::(anonymous namespace)::Delta";

enum class Outcome { True, False, Faulted };

TEST(SingletonDependencyInitialiser, RunsEntriesInDependencyOrder) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> setup;
        Outcome outcome;
        std::string fault;  // what() of the run's exception
        int endFrame;       // frame in which the run ended
        Starts starts;
        std::vector<std::string> lines;
        // No value means the reports are not compared; an empty list means that no report may
        // arrive.
        std::optional<std::vector<Progress>> reports;
    };
    const Case cases[] = {
        {"B over A: A first, B in the pass that sees A complete, registered the other way round",
         [](Fixture& f) {
             // Alpha starts in frame 0 and needs one frame. Frame 1 sees it complete and starts
             // Beta, which is done in frame 2. With two entries the progress goes 0, 0.5, 1.
             f.init.AddSingleton(&f.beta);
             f.init.AddSingleton(&f.alpha);
         },
         Outcome::True, "", 2, {"Alpha@0", "Beta@1"},
         {Line(kAlpha, "Initialising"), Line(kAlpha, "Completed"), Line(kBeta, "Initialising"),
          Line(kBeta, "Completed")},
         std::vector<Progress>{{0.0f, {kAlpha}}, {0.5f, {kBeta}}, {1.0f, {}}}},
        {"a callback over X and Y starts when the later one, Y, completes",
         [](Fixture& f) {
             // X takes one frame and Y three, so Z starts in frame 3 and ends in frame 4. Each
             // completion adds a third to the progress.
             f.init.AddCallbackWithDependentCallbacks("Z", f.Callback("Z"), {"X", "Y"});
             f.init.AddCallback("X", f.Callback("X", {1}));
             f.init.AddCallback("Y", f.Callback("Y", {3}));
         },
         Outcome::True, "", 4, {"X@0", "Y@0", "Z@3"},
         {Line("X", "Initialising"), Line("Y", "Initialising"), Line("X", "Completed"), Line("Y", "Completed"),
          Line("Z", "Initialising"), Line("Z", "Completed")},
         std::vector<Progress>{{0.0f, {"X", "Y"}}, {1.0f / 3, {"Y"}}, {2.0f / 3, {"Z"}}, {1.0f, {}}}},
        {"an entry over two singletons waits for both; one over the same singleton twice starts once",
         [](Fixture& f) {
             // Alpha takes two frames, so Beta and Delta start in frame 2, and Gamma, which needs
             // Beta too, in frame 3. The log shows Gamma starting between the completions of Beta
             // and Delta: a dependent starts before the rest of the pass is handled.
             f.alpha.plan.frames = 2;
             f.init.AddSingleton(&f.gamma);
             f.init.AddSingleton(&f.beta);
             f.init.AddSingleton(&f.alpha);
             f.init.AddSingleton(&f.delta);
         },
         Outcome::True, "", 4, {"Alpha@0", "Beta@2", "Delta@2", "Gamma@3"},
         {Line(kAlpha, "Initialising"), Line(kAlpha, "Completed"), Line(kBeta, "Initialising"),
          Line(kDelta, "Initialising"), Line(kBeta, "Completed"), Line(kGamma, "Initialising"),
          Line(kDelta, "Completed"), Line(kGamma, "Completed")},
         std::nullopt},
        {"a singleton waiting for a callback, and a callback over a singleton",
         [](Fixture& f) {
             f.init.AddSingletonWithDependentCallbacks(&f.alpha, {"ready", "ready"});  // a repeat changes nothing
             f.init.AddCallback("ready", f.Callback("ready", {2}));
             // The name noted at the start depends on the pointer received, so a wrong singleton
             // would show up as "useAlpha(?)". The callback waits for Alpha, which runs from frame
             // 2 to 3.
             f.init.AddCallback<Alpha>("useAlpha", [&f](Alpha* a) {
                 return Work(f.starts, a == &f.alpha ? "useAlpha(alpha)" : "useAlpha(?)", {});
             });
         },
         Outcome::True, "", 4, {"ready@0", "Alpha@2", "useAlpha(alpha)@3"},
         {Line("ready", "Initialising"), Line("ready", "Completed"), Line(kAlpha, "Initialising"),
          Line(kAlpha, "Completed"), Line("useAlpha", "Initialising"), Line("useAlpha", "Completed")},
         std::nullopt},
        {"entries done at once complete in the same frame", [](Fixture& f) {
             // Neither entry waits, so the whole chain finishes in frame 0 and a single report,
             // already at 1, is made.
             f.alpha.plan.frames = 0;
             f.beta.plan.frames = 0;
             f.init.AddSingleton(&f.beta);
             f.init.AddSingleton(&f.alpha);
         },
         Outcome::True, "", 0, {"Alpha@0", "Beta@0"},
         {Line(kAlpha, "Initialising"), Line(kAlpha, "Completed"), Line(kBeta, "Initialising"),
          Line(kBeta, "Completed")},
         std::vector<Progress>{{1.0f, {}}}},
        {"no entries: progress 0 once, true", [](Fixture&) {}, Outcome::True, "", 0, {}, {},
         std::vector<Progress>{{0.0f, {}}}},
        {"an entry over an unregistered class fails before anything starts",
         [](Fixture& f) {
             // X on its own could start, but the expected starts are empty: dependencies are
             // checked for all entries before the first one runs.
             f.init.AddCallback("X", f.Callback("X"));
             f.init.AddSingleton(&f.beta);
         },
         Outcome::Faulted,
         "Invalid singleton dependency for '<b>" + kBeta + "</b>'! '<b>" + kAlpha +
             "</b>' does not exists or is not registered as a singleton! Aborting!",
         0, {}, {}, std::vector<Progress>{}},
        {"an entry waiting for an unregistered callback fails before anything starts",
         [](Fixture& f) {
             // The same check for callback ids. Alpha has no prerequisites and still must not
             // start.
             f.init.AddSingleton(&f.alpha);
             f.init.AddCallbackWithDependentCallbacks("X", f.Callback("X"), {"missing"});
         },
         Outcome::Faulted,
         "Invalid callback dependency for '<b>X</b>'! '<b>missing</b>' does not exists or is not registered as a "
         "callback! Aborting!",
         0, {}, {}, std::vector<Progress>{}},
        {"one entry answering false ends the run while another still works",
         [](Fixture& f) {
             // Alpha answers false in frame 1 and the run ends there, without waiting for the five
             // frames of slow. Beta does not start and no second report follows.
             f.init.AddCallback("slow", f.Callback("slow", {5}));
             f.alpha.plan.result = false;
             f.init.AddSingleton(&f.alpha);
             f.init.AddSingleton(&f.beta);
         },
         Outcome::False, "", 1, {"slow@0", "Alpha@0"},
         {Line("slow", "Initialising"), Line(kAlpha, "Initialising"), Line(kAlpha, "Failed to initialise")},
         std::vector<Progress>{{0.0f, {"slow", kAlpha}}}},
        {"a faulted entry faults the run",
         [](Fixture& f) { f.init.AddCallback("broken", f.Callback("broken", {1, true, true})); }, Outcome::Faulted,
         "broken broke", 1, {"broken@0"}, {Line("broken", "Initialising")}, std::nullopt},
        {"entries that wait for each other never start: an error names them and the run answers false",
         [](Fixture& f) {
             // The cycle is not refused at the start, so Alpha still runs. When it completes in
             // frame 1, nothing is working and two entries still wait, which ends the run at one
             // third.
             f.init.AddCallbackWithDependentCallbacks("P", f.Callback("P"), {"Q"});
             f.init.AddSingleton(&f.alpha);
             f.init.AddCallbackWithDependentCallbacks("Q", f.Callback("Q"), {"P"});
         },
         Outcome::False, "", 1, {"Alpha@0"},
         {Line(kAlpha, "Initialising"), Line(kAlpha, "Completed"),
          Line("P</b>, <b>Q", "Never initialised, prerequisites never all completed")},
         std::vector<Progress>{{0.0f, {kAlpha}}, {1.0f / 3, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so starts, lines and registrations do not carry over.
        Fixture f;
        c.setup(f);
        Task<bool> run =
            f.init.Run([&f](float p, const std::vector<std::string>& names) { f.reports.push_back({p, names}); });
        // A run that ends inside Run itself leaves this at 0. The limit of 20 frames stops the
        // loop if a run hangs; the longest case needs 4.
        int endFrame = 0;
        while (!run.IsCompleted() && endFrame < 20) endFrame += f.app.RunFrames(1, 0.02);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_EQ(endFrame, c.endFrame);
        switch (c.outcome) {
            case Outcome::True: EXPECT_TRUE(run.Result()); break;
            case Outcome::False: EXPECT_FALSE(run.Result()); break;
            case Outcome::Faulted:
                ASSERT_TRUE(run.IsFaulted());
                try {
                    // Result throws the stored exception again, and its text is compared with the
                    // expected fault.
                    run.Result();
                } catch (const std::exception& e) {
                    EXPECT_EQ(std::string(e.what()), c.fault);
                }
                break;
        }
        EXPECT_EQ(f.starts, c.starts);
        EXPECT_EQ(f.core.lines, c.lines);
        if (c.reports) {
            EXPECT_EQ(f.reports, *c.reports);
        }
    }
}

TEST(SingletonDependencyInitialiser, DependentsReceiveTheRegisteredSingletons) {
    Fixture f;
    f.init.AddSingleton(&f.gamma);
    f.init.AddSingleton(&f.beta);
    f.init.AddSingleton(&f.alpha);
    Task<bool> run = f.init.Run();
    // The chain Alpha, Beta, Gamma takes one frame each, so five frames are more than enough.
    f.app.RunFrames(5, 0.02);
    ASSERT_TRUE(run.IsCompleted() && run.Result());
    EXPECT_EQ(std::get<0>(f.beta.received), &f.alpha);
    // The pointers arrive in the order of the template arguments, Alpha before Beta, although Beta
    // was registered first.
    EXPECT_EQ(f.gamma.received, std::make_tuple(&f.alpha, &f.beta));
}

TEST(SingletonDependencyInitialiser, DuplicateRegistrationsThrow) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> second;
    };
    const Case cases[] = {
        {"a second singleton of a class", [](Fixture& f) {
             // A different object of the same class still counts as a duplicate. It is a local
             // that dies with this call, so the refused registration must not keep its address.
             Alpha other;
             f.init.AddSingleton(&other);
         }},
        {"a second callback with an id", [](Fixture& f) { f.init.AddCallback("X", f.Callback("X2")); }},
        {"a second callback with an id, waiting for callbacks",
         [](Fixture& f) { f.init.AddCallbackWithDependentCallbacks("X", f.Callback("X2"), {"Y"}); }},
    };
    // All three are refused on registration and not in Run. In the last case that happens although
    // the callback Y it waits for is not registered either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.init.AddSingleton(&f.alpha);
        f.init.AddCallback("X", f.Callback("X"));
        EXPECT_THROW(c.second(f), Base::ArgumentException);
        // The first registrations still run.
        Task<bool> run = f.init.Run();
        f.app.RunFrames(2, 0.02);
        EXPECT_TRUE(run.IsCompleted() && run.Result());
        // Had the second callback replaced the first, the list would show "X2@0".
        EXPECT_EQ(f.starts, (Starts{"Alpha@0", "X@0"}));
    }
}

TEST(SingletonDependencyInitialiser, NullEntriesAreRefused) {
    SingletonDependencyInitialiser init;
    // The cast is needed because a bare nullptr does not tell the template which class is meant.
    EXPECT_THROW(init.AddSingleton(static_cast<Alpha*>(nullptr)), Base::ArgumentNullException);
    EXPECT_THROW(init.AddCallback("X", nullptr), Base::ArgumentNullException);
}

}  // namespace
}  // namespace AsyncTests
