/*
 * Takes AssetBundlePreloadScope through its states None, Loading and Loaded, with the manager
 * present, late or failing. LoadAssetBundles returns a task that waits for a manager, takes the
 * listed bundles with their dependencies and ends once their downloads have ended.
 * UnloadAssetBundles gives the references back and sets the state to None at once, even while that
 * task is still running. Frames have to run for a task to advance, hence the RunUntil before a
 * result is read.
 */
#include <algorithm>
#include <iterator>

#include "BundleManagerFixture.h"
#include "bundles/AssetBundlePreloadScope.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

using State = AssetBundlePreloadScope::State;

class PreloadScopeTest : public BundleManagerFixture {};

TEST_F(PreloadScopeTest, LoadsItsBundlesWithTheirDependenciesAndReleasesThemTogether) {
    PackTheUsualBundles();
    AssetBundlePreloadScope scope("Test");
    EXPECT_EQ(scope.ToString(), "Test");
    scope.AddAssetBundle("a");
    scope.AddAssetBundle("b");
    scope.AddAssetBundle("a");  // listed once
    EXPECT_EQ(scope.UsedAssetBundles(), (std::vector<std::string>{"a", "b"}));

    // Begun before the manager exists: it waits for it.
    auto load = scope.LoadAssetBundles();
    EXPECT_EQ(scope.ScopeState, State::Loading);
    // Frames pass and the task stays open, so it is truly waiting for the manager.
    app->RunFrames(2, 0.02);
    EXPECT_FALSE(load.IsCompleted());
    AssetBundleManager& manager = Initialised();
    // "shared", the dependency of both, is awaited once.
    // The downloads end frames after they start, so the list is seen.
    ASSERT_TRUE(RunUntil([&] { return scope.UniqueDownloads() != nullptr || load.IsCompleted(); }));
    ASSERT_NE(scope.UniqueDownloads(), nullptr);
    // "a", "b" and "shared": two bundles with a common dependency give three downloads, not four.
    EXPECT_EQ(scope.UniqueDownloads()->size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_EQ(scope.ScopeState, State::Loaded);
    for (const char* name : {"a", "b", "shared"}) EXPECT_NE(manager.GetLoadedAssetBundle(name), nullptr) << name;
    EXPECT_EQ(manager.GetLoadedAssetBundle("shared")->ReferencedCount, 2);

    // Refused in the Loaded state with a log line, and the list keeps its two names. After the
    // unload below, the same call is accepted.
    scope.AddAssetBundle("c");
    EXPECT_EQ(CountLines("Cannot add new asset bundle to an already started scope."), 1);
    EXPECT_EQ(scope.UsedAssetBundles().size(), 2u);

    scope.UnloadAssetBundles();
    EXPECT_EQ(scope.ScopeState, State::None);
    for (const char* name : {"a", "b", "shared"}) EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded(name)) << name;
    // Started again, with one more bundle.
    scope.AddAssetBundle("c");
    auto again = scope.LoadAssetBundles();
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    EXPECT_NE(manager.GetLoadedAssetBundle("c"), nullptr);
    // 1 and not 2, so the first round's reference was really given back before the second round
    // took its own.
    EXPECT_EQ(manager.GetLoadedAssetBundle("a")->ReferencedCount, 1);
    scope.UnloadAssetBundles();
}

TEST_F(PreloadScopeTest, AScopeWithAFailingBundleStillEndsLoaded) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    AssetBundlePreloadScope scope("Failing");
    scope.AddAssetBundle("ghost");
    scope.AddAssetBundle("c");
    auto load = scope.LoadAssetBundles();
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    // Loaded means that the downloads have ended, not that the bundles opened; whoever needs a
    // certain bundle has to look it up, as the next two checks do.
    EXPECT_EQ(scope.ScopeState, State::Loaded);
    EXPECT_FALSE(RecordedError(manager, "ghost").empty());
    EXPECT_NE(manager.GetLoadedAssetBundle("c"), nullptr);
}

TEST_F(PreloadScopeTest, AScopeThatGoesWhileLoadingEndsItsTask) {
    PackTheUsualBundles();
    Initialised();
    // Declared outside the block so that it outlives the scope. Someone awaiting the task must not
    // hang because the scope was destroyed.
    Base::Task<void> load;
    {
        AssetBundlePreloadScope scope("Short-lived");
        scope.AddAssetBundle("c");
        load = scope.LoadAssetBundles();
    }
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
}

// Unloaded while its downloads run: the bundles that arrive afterwards are
// unloaded as they come, and the scope stays unloaded.
TEST_F(PreloadScopeTest, AScopeUnloadedMidLoadEndsUnloadedWithItsLateBundles) {
    PackTheUsualBundles();
    AssetBundleManager& manager = Initialised();
    AssetBundlePreloadScope scope("Abandoned");
    scope.AddAssetBundle("a");
    scope.AddAssetBundle("b");
    auto load = scope.LoadAssetBundles();
    ASSERT_TRUE(RunUntil([&] { return scope.UniqueDownloads() != nullptr || load.IsCompleted(); }));
    ASSERT_FALSE(load.IsCompleted());
    const char* names[] = {"a", "b", "shared"};
    // The case is only reached if a download is still running at the moment of the unload, so this
    // is made sure of first.
    ASSERT_TRUE(std::any_of(std::begin(names), std::end(names), [&](const char* n) { return Downloading(manager, n); }))
        << "the unload comes while bundles download";

    scope.UnloadAssetBundles();
    // The state changes at once and does not wait for the downloads still running.
    EXPECT_EQ(scope.ScopeState, State::None);
    // Waits for both the task and the downloads, since a bundle that arrives late could otherwise
    // be missed by the checks below.
    ASSERT_TRUE(RunUntil([&] {
        return load.IsCompleted() &&
               std::none_of(std::begin(names), std::end(names), [&](const char* n) { return Downloading(manager, n); });
    }));
    // A few more frames, in case a late step sets the state back to Loaded or takes a bundle
    // again.
    app->RunFrames(2, 0.02);
    EXPECT_EQ(scope.ScopeState, State::None);
    EXPECT_EQ(scope.UniqueDownloads(), nullptr);
    for (const char* name : names) EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded(name)) << name;

    // The same scope loads again from nothing.
    auto again = scope.LoadAssetBundles();
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    EXPECT_EQ(scope.ScopeState, State::Loaded);
    ASSERT_NE(manager.GetLoadedAssetBundle("shared"), nullptr);
    // Exactly one reference each from "a" and "b"; a larger number would mean that the abandoned
    // round had left some behind.
    EXPECT_EQ(manager.GetLoadedAssetBundle("shared")->ReferencedCount, 2);
    scope.UnloadAssetBundles();
    for (const char* name : names) EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded(name)) << name;
}

// Unloaded before the manager existed: the waiting load takes nothing
// once the manager comes.
TEST_F(PreloadScopeTest, AScopeUnloadedBeforeTheManagerTakesNothingLater) {
    PackTheUsualBundles();
    AssetBundlePreloadScope scope("Early");
    scope.AddAssetBundle("c");
    auto load = scope.LoadAssetBundles();
    // Lets the load get as far as waiting for the manager before it is called off.
    app->RunFrames(2, 0.02);
    scope.UnloadAssetBundles();
    AssetBundleManager& manager = Initialised();
    // The task still ends once a manager exists, though its scope no longer wants anything.
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    app->RunFrames(2, 0.02);
    EXPECT_EQ(scope.ScopeState, State::None);
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("c"));
}

// A damaged manager bundle never gives a manager: the scope that waits for
// one ends with nothing held instead of waiting for ever, and the next
// initialisation is waited for again.
TEST_F(PreloadScopeTest, StopsWaitingOnceTheManagerFailsToInitialise) {
    PackTheUsualBundles();
    const std::filesystem::path managerBundle = BundleFile("assetbundlemanager");
    // Cut to half its size, so the file is found but cannot be opened as a bundle.
    std::filesystem::resize_file(managerBundle, std::filesystem::file_size(managerBundle) / 2);
    AssetBundlePreloadScope scope("Audio");
    scope.AddAssetBundle("c");
    Base::Task<void> waiting = scope.LoadAssetBundles();
    EXPECT_EQ(scope.ScopeState, State::Loading) << "no manager yet";
    auto initialise = AssetBundleManager::Initialise(nullptr, "");
    ASSERT_TRUE(RunUntil([&] { return initialise.IsCompleted() && waiting.IsCompleted(); }));
    EXPECT_FALSE(initialise.Result());
    // The scope went back to None by itself, with no call to UnloadAssetBundles.
    EXPECT_EQ(scope.ScopeState, State::None);
    EXPECT_TRUE(AssetBundleManager::InitialiseFailed());

    // Clears the recorded failure as well; a scope started after this waits for a manager again
    // instead of giving up.
    AssetBundleManager::ResetInstance();
    EXPECT_FALSE(AssetBundleManager::InitialiseFailed());
    Base::Task<void> again = scope.LoadAssetBundles();
    EXPECT_EQ(scope.ScopeState, State::Loading) << "waits for a manager once more";
    auto retry = AssetBundleManager::Initialise(nullptr, "");
    ASSERT_TRUE(RunUntil([&] { return retry.IsCompleted() && again.IsCompleted(); }));
    // The bundle on disk is still damaged, so the retry fails too and the scope ends with nothing
    // held a second time.
    EXPECT_EQ(scope.ScopeState, State::None);
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
