#include <gtest/gtest.h>

#include <chrono>

#include "bundles/AssetBundleManager.h"
#include "bundles/BundleAudioClipSource.h"
#include "bundles/BundlesContentTypes.h"
#include "core/CoreContentTypes.h"
#include "engine/audio/AudioContentTypes.h"
#include "engine/content/EngineContentTypes.h"
#include "shell/audio/AudioRig.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

using Vitrel::Audio::AudioElement;
using Vitrel::Audio::AudioId;
using Vitrel::Audio::AudioType;

// The game's audio controller over the shipped bundles.
class BundleAudioTest : public ::testing::Test {
protected:
    BundleAudioTest() {
        Engine::RegisterEngineContentTypes();
        Engine::RegisterAudioContentTypes();
        Core::RegisterContentTypes();
        RegisterContentTypes();
    }
    ~BundleAudioTest() override {
        AssetBundleManager::ResetInstance();
        Engine::AssetBundleRequest::WaitForAll();
        Engine::AssetBundle::UnloadAllAssetBundles(false);
    }
    template <typename Predicate>
    bool RunUntil(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) rig.Frames(1);
        return done();
    }

    AudioRigTest::Rig rig;
};

TEST_F(BundleAudioTest, TheControllerPlaysAClipThatCameFromTheAudioBundle) {
    auto source = std::make_shared<BundleAudioClipSource>();
    rig.library->SetClipSource(source);
    AudioElement launch;
    launch.SetId(AudioId::IngameBallLaunch);
    launch.SetType(AudioType::Sound);
    launch.Name = "IngameBallLaunch";
    rig.library->SetAudio(launch);

    // The scope waits for the manager, initialised after the controller.
    rig.controller->Initialize("Audio/AudioLibrary", &rig.settings);
    rig.Frames(3);
    EXPECT_FALSE(rig.controller->Inited());
    EXPECT_EQ(source->Scope().ScopeState, AssetBundlePreloadScope::State::Loading);
    auto initialise = AssetBundleManager::Initialise(nullptr, "");
    ASSERT_TRUE(RunUntil([&] { return rig.controller->Inited(); }));
    ASSERT_TRUE(initialise.IsCompleted() && initialise.Result());

    AssetBundleManager& manager = *AssetBundleManager::Instance();
    for (const char* bundle : {"audiobundlesync", "audiobundle", "logos.lumora"})
        EXPECT_TRUE(manager.IsAssetBundleDownloadedAndLoaded(bundle)) << bundle;
    auto speaker = rig.controller->Play(AudioId::IngameBallLaunch);
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(speaker->Source(), nullptr);
    ASSERT_NE(speaker->Source()->clip(), nullptr);
    EXPECT_EQ(speaker->Source()->clip()->name(), "IngameBallLaunch");
    EXPECT_TRUE(speaker->Source()->isPlaying());

    source->UnloadAssetBundles();
    for (const char* bundle : {"audiobundlesync", "audiobundle", "logos.lumora"})
        EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded(bundle)) << bundle;
}

TEST_F(BundleAudioTest, TheGamesAudioLibraryTakesItsClipsFromTheBundles) {
    BundleAudioClipSource::UseForAudioLibraries();
    rig.controller->Initialize("Audio/AudioLibrary", &rig.settings);
    auto initialise = AssetBundleManager::Initialise(nullptr, "");
    ASSERT_TRUE(RunUntil([&] { return rig.controller->Inited(); }));
    ASSERT_NE(rig.controller->Library(), nullptr);
    EXPECT_TRUE(rig.controller->Library()->AreAudiosLoaded());
    EXPECT_TRUE(AssetBundleManager::Instance()->IsAssetBundleDownloadedAndLoaded("audiobundle"));
    auto speaker = rig.controller->Play(AudioId::IngameBallLaunch);
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(speaker->Source()->clip(), nullptr);
    EXPECT_EQ(speaker->Source()->clip()->name(), "IngameBallLaunch");
}

TEST_F(BundleAudioTest, ABundleOutsideTheScopeAnswersAsNotFound) {
    auto source = std::make_shared<BundleAudioClipSource>();
    auto initialise = AssetBundleManager::Initialise(nullptr, "");
    ASSERT_TRUE(RunUntil([&] { return initialise.IsCompleted(); }));
    bool answered = false, found = true;
    source->LoadClips("logos.corvane", [&](bool f, Vitrel::Audio::IAudioClipSource::Clips clips) {
        answered = true;
        found = f || !clips.empty();
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
