/*
 * Checks how the audio library gets its clips and how its events choose among them. Entries are
 * added first, then LoadAssetBundles asks the clip source for two bundles, and the answers arrive
 * while frames run. Clips are joined to entries by name, and a bundle that is missing still counts
 * as answered, so loading ends either way. Most tests use clips held in memory; one reads the real
 * content folders and so has to wait for a worker.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "AudioRig.h"
#include "base/Random.h"
#include "shell/audio/FolderAudioClipSource.h"

using namespace AudioRigTest;

TEST(AudioLibrary, MatchesClipsByNameAndReportsOnceBothBundlesAreIn) {
    Rig rig;
    rig.Add(AudioId::UIMenuClick, AudioType::Sound, Tone("x", 0.1f), AudioPriority::Normal, AudioLibrary::kSyncBundle);
    rig.Add(AudioId::IngameBallHitBat, AudioType::Effect, Tone("x", 0.1f));
    // This entry stays without a clip because no bundle holds its name. GetAudio must then return
    // null and log the id, instead of handing out an element that cannot play.
    AudioElement unmatched;
    unmatched.SetId(AudioId::IngameGust);
    unmatched.SetType(AudioType::Sound);
    unmatched.Name = "NotInAnyBundle";
    rig.library->SetAudio(unmatched);

    int loaded = 0;
    rig.library->AudiosLoaded += [&] { ++loaded; };
    rig.library->LoadAssetBundles();
    // Asking for the bundles only posts their answers, so nothing is loaded until a frame pumps
    // the dispatcher.
    EXPECT_FALSE(rig.library->AreAudiosLoaded());
    rig.Frames(1);
    EXPECT_TRUE(rig.library->AreAudiosLoaded());
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(rig.library->GetAudio(AudioId::UIMenuClick));
    // The tone was created as "x" and renamed by Add; the entry finds it by that new name.
    EXPECT_EQ(rig.library->GetAudio(AudioId::UIMenuClick)->Clip->name(), "UIMenuClick");
    EXPECT_TRUE(rig.library->GetAudio(AudioId::IngameBallHitBat));

    Engine::ScopedLogCapture log;
    EXPECT_FALSE(rig.library->GetAudio(AudioId::IngameGust));
    EXPECT_FALSE(rig.library->GetAudio(AudioId::None));
    EXPECT_NE(log.Text().find("No audioclip for id IngameGust"), std::string::npos);
    rig.library->TryToInvokeAudiosLoaded();  // handlers were dropped after the one call
    EXPECT_EQ(loaded, 1);
}

TEST(AudioLibrary, AMissingBundleCountsAsLoadedWithoutItsClips) {
    Rig rig;
    rig.Add(AudioId::UIMenuClick, AudioType::Sound, Tone("x", 0.1f), AudioPriority::Normal, AudioLibrary::kSyncBundle);
    // The memory source answers a bundle it has no key for as not found, which differs from a
    // bundle that is present but empty.
    rig.clips->bundles.erase(AudioLibrary::kAsyncBundle);
    Engine::ScopedLogCapture log;
    rig.library->LoadAssetBundles();
    rig.Frames(1);
    EXPECT_TRUE(rig.library->AreAudiosLoaded());
    // The bundle that did arrive is still matched, so one failure does not cost the other its
    // sounds.
    EXPECT_TRUE(rig.library->GetAudio(AudioId::UIMenuClick));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("audiobundle could not be loaded"), std::string::npos);
}

TEST(AudioLibrary, BothBundlesMissingAreToldInOneLine) {
    Rig rig;
    rig.clips->bundles.clear();
    Engine::ScopedLogCapture log;
    rig.library->LoadAssetBundles();
    rig.Frames(1);
    EXPECT_TRUE(rig.library->AreAudiosLoaded()) << "the game goes on without them";
    // Two failures share a single error, so the report has to wait until both answers are in.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
    EXPECT_NE(log.Text().find("Audio bundles audiobundlesync and audiobundle could not be loaded; the game goes on "
                              "without their sounds"),
              std::string::npos)
        << log.Text();
}

TEST(AudioLibrary, ReadsTheBundleFoldersOfTheContent) {
    Engine::Application app;
    auto library = std::make_shared<AudioLibrary>();
    // The clip source has to be set before LoadAssetBundles, which draws on it.
    library->SetClipSource(std::make_shared<FolderAudioClipSource>(FolderAudioClipSource::DefaultRoot()));
    for (AudioId id : {AudioId::MusicMenu, AudioId::IngameBallHitBat}) {
        AudioElement e;
        e.SetId(id);
        e.SetType(id == AudioId::MusicMenu ? AudioType::Music : AudioType::Effect);
        e.Name = ToString(id);
        library->SetAudio(e);
    }
    library->LoadAssetBundles();
    // Decoding runs on a worker: run frames until it is in, within a deadline.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!library->AreAudiosLoaded() && std::chrono::steady_clock::now() < deadline) {
        app.RunFrames(1, 0.02);
        std::this_thread::yield();
    }
    ASSERT_TRUE(library->AreAudiosLoaded());
    ASSERT_TRUE(library->GetAudio(AudioId::MusicMenu));
    // Reading the length shows that real samples were decoded, not just that a file of that name
    // was found.
    EXPECT_GT(library->GetAudio(AudioId::MusicMenu)->Clip->length(), 0.5f);
    EXPECT_TRUE(library->GetAudio(AudioId::IngameBallHitBat));
}

TEST(AudioEvent, TheShuffleBagNeverRepeatsAcrossARefill) {
    Rig rig;
    const AudioId ids[] = {AudioId::UIButtonMove01, AudioId::UIButtonMove02, AudioId::UIButtonMove03};
    for (AudioId id : ids) rig.Add(id, AudioType::Sound, Tone("x", 0.05f));
    // Three ids allow a real shuffle, while two leave only strict alternation once repeats are
    // ruled out, the tightest case for a refill.
    rig.library->SetAudioEvent(AudioEventId::UIButtonMove, AudioEvent({ids[0], ids[1], ids[2]}));
    rig.library->SetAudioEvent(AudioEventId::UIButtonPress, AudioEvent({ids[0], ids[1]}));
    rig.library->LoadAssetBundles();
    rig.Frames(1);

    // The order depends on the shared random state, so many seeds are tried to meet refills that
    // would otherwise put the last id first.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Base::Random::InitState(seed);
        for (AudioEventId ev : {AudioEventId::UIButtonMove, AudioEventId::UIButtonPress}) {
            size_t n = rig.library->GetAudioEvent(ev)->IDs().size();
            // None is no member of either event, so the first draw of a seed has nothing to clash
            // with.
            AudioId last = AudioId::None;
            std::set<AudioId> pass;
            // Twelve whole passes, 36 draws for three ids and 24 for two, cross eleven refills and
            // leave the bag at the end of a pass for the next seed.
            for (size_t draw = 0; draw < n * 12; ++draw) {
                AudioElement* e = rig.library->GetRandomAudioForEvent(ev);
                ASSERT_TRUE(e);
                EXPECT_NE(e->Id(), last) << "seed " << seed << " draw " << draw;
                last = e->Id();
                pass.insert(e->Id());
            }
            // The set gathers the draws of all twelve passes, so this shows that no id is left
            // out, not that a single pass is complete.
            EXPECT_EQ(pass.size(), n);
        }
    }
}
