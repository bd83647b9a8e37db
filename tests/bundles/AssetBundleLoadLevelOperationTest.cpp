/*
 * Loads a scene out of a packed bundle through LoadLevelAsync, then checks that releasing unused
 * assets waits for running loads. A level operation may be requested as soon as its bundle has
 * been asked for; frames run by RunUntil carry the bundle, its dependency and the scene forward
 * until IsProcessing turns false.
 */
#include "BundleManagerFixture.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

class LoadLevelTest : public BundleManagerFixture {
protected:
    // "scenes" holds the scene "Level" and depends on "shared".
    void PackSceneBundles() {
        Write("assetbundlemanager/.keep", "");
        Write("shared/Leaf.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 7})");
        // The "$ref" names an asset that is packed in the other bundle, which is what makes
        // "scenes" depend on "shared".
        Write("scenes/Level.json", R"({"$type": "Scene", "objects": [{"name": "FromBundle"}],
                                       "leaf": {"$ref": "Leaf"}})");
        PackBundleList(R"({"name": "shared", "sources": ["shared"]}, {"name": "scenes", "sources": ["scenes"]})");
    }
};

TEST_F(LoadLevelTest, ASceneOfALoadedBundleLoads) {
    PackSceneBundles();
    AssetBundleManager& manager = Initialised();
    manager.LoadAssetBundle("scenes", nullptr);
    // Requested without waiting for the bundle: having asked for it is enough to get an operation.
    auto level = manager.LoadLevelAsync("scenes", "Level", Engine::LoadSceneMode::Additive);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(CountLines("Loading 'Level' from 'scenes' bundle."), 1);
    ASSERT_TRUE(RunUntil([&] { return !level->IsProcessing(); }));
    ASSERT_NE(level->Request(), nullptr);
    EXPECT_TRUE(level->Request()->succeeded());
    EXPECT_NE(Engine::GameObject::Find("FromBundle"), nullptr);
}

TEST_F(LoadLevelTest, ASceneWhoseDependencyFailedLogsThatErrorOnceAndLoadsNothing) {
    PackSceneBundles();
    AssetBundleManager& manager = Initialised();
    // Removed after initialisation, so the manifest still lists "shared" and only the reading of
    // its file fails.
    std::filesystem::remove(BundleFile("shared"));
    manager.LoadAssetBundle("scenes", nullptr);
    auto level = manager.LoadLevelAsync("scenes", "Level", Engine::LoadSceneMode::Additive);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !level->IsProcessing(); }));
    // Still null after processing has ended: the engine's scene load was not started.
    EXPECT_EQ(level->Request(), nullptr);
    EXPECT_EQ(CountLines("Failed downloading bundle shared from "), 1);
    EXPECT_EQ(Engine::GameObject::Find("FromBundle"), nullptr);
    // Refused for a bundle never asked for.
    EXPECT_EQ(manager.LoadLevelAsync("ghost", "Level", Engine::LoadSceneMode::Single), nullptr);
    EXPECT_EQ(CountLines("Cannot load Level from ghost bundle! Bundle has not been loaded yet!"), 1);
}

TEST_F(LoadLevelTest, UnusedAssetsAreReleasedOnlyOnceNoAssetLoadRuns) {
    PackSceneBundles();
    AssetBundleManager& manager = Initialised();
    // Each live scope adds one to LoadCount, and its Dispose takes that one away.
    auto first = AssetBundleManager::LoadCounterScope::Create();
    auto second = AssetBundleManager::LoadCounterScope::Create();
    EXPECT_EQ(manager.LoadCount, 2);
    auto unload = manager.UnloadUnusedAssets();
    // Several frames, to show that the unload is held back and not merely slow to finish.
    app->RunFrames(3, 0.02);
    EXPECT_FALSE(unload.IsCompleted());
    first.Dispose();
    first.Dispose();  // a second Dispose counts nothing
    EXPECT_EQ(manager.LoadCount, 1);
    app->RunFrames(3, 0.02);
    EXPECT_FALSE(unload.IsCompleted());
    // Takes the count from 1 to 0, which lets the waiting unload go on.
    second.Dispose();
    ASSERT_TRUE(RunUntil([&] { return unload.IsCompleted(); }));
    EXPECT_FALSE(manager.IsUnloadingUnused());
    EXPECT_EQ(manager.LoadCount, 0);
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
