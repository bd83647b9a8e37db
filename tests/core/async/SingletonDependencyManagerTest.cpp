#include "core/async/SingletonDependencyManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "AsyncTestSupport.h"
#include "base/Task.h"

namespace AsyncTests {
namespace {

using Base::Task;
using Corvane::Core::SingletonDependencyInitialiser;

struct Boot : Corvane::Core::SingletonDependencyManager {
    std::function<void(SingletonDependencyInitialiser&)> setup;
    void OnSetupInitialiser(SingletonDependencyInitialiser& initialiser) override { setup(initialiser); }
};

Task<bool> TwoFrames(int& runs) {
    ++runs;
    co_await Task<>::NextFrame();
    co_await Task<>::NextFrame();
    co_return true;
}

TEST(SingletonDependencyManager, EachRunRegistersAfreshAndOutlivesTheNextRunAndTheComponent) {
    CoreLines core;
    Engine::Application app;
    int runs = 0;
    Boot* boot = Engine::GameObject::Create("boot")->AddComponent<Boot>();
    boot->setup = [&runs](SingletonDependencyInitialiser& init) {
        init.AddCallback("work", [&runs] { return TwoFrames(runs); });
    };
    Task<bool> first = boot->Run();
    app.RunFrames(1, 0.02);
    Task<bool> second = boot->Run();  // replaces the manager's initialiser while the first still runs
    Engine::Object::DestroyImmediate(boot->gameObject());
    app.RunFrames(3, 0.02);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(runs, 2);
}

TEST(SingletonDependencyManager, ARegistrationErrorThrowsFromRun) {
    Engine::Application app;
    Boot* boot = Engine::GameObject::Create("boot")->AddComponent<Boot>();
    boot->setup = [](SingletonDependencyInitialiser& init) {
        auto done = [] { return Task<bool>::FromResult(true); };
        init.AddCallback("twice", done);
        init.AddCallback("twice", done);
    };
    EXPECT_THROW(boot->Run(), Base::ArgumentException);
}

}  // namespace
}  // namespace AsyncTests
