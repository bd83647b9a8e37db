// A volume row over the game's audio controller: muting raises the row's
// change event once, sliding raises none, and each keeps the other value.
// Items play their menu sounds through the same controller.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "shell/audio/AudioContentTypes.h"
#include "shell/audio/AudioRig.h"
#include "support/TempContentRoot.h"
#include "ui/screens/data/ScreensDataContentTypes.h"
#include "ui/screens/data/UIVolumeItemData.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/ScreenStackFixture.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace {

using Vitrel::UI::Data::UIVolumeItemData;

class VolumeRow : public ::testing::Test {
protected:
    VolumeRow() {
        Vitrel::Audio::RegisterContentTypes();
        Vitrel::UI::RegisterFrameworkContentTypes();
        Vitrel::UI::RegisterScreensDataContentTypes();
        content.Write("Audio/AudioControllerProvider.json", R"({"$type": "Vitrel.Audio.AudioControllerProvider"})");
        // The controller receives the provider loaded from the same path that the rows name in
        // m_audioProvider, which is what links the two.
        rig.controller->_audioProvider =
            Engine::Resources::Load<Vitrel::Audio::AudioControllerProvider>("Audio/AudioControllerProvider");
        using namespace Vitrel::Audio;
        // Both menu tones last 0.1 s, short enough to run out between the cases of the sound test.
        rig.Add(AudioId::UIButtonMove01, AudioType::Sound, AudioRigTest::Tone("move", 0.1f), AudioPriority::Normal,
                AudioLibrary::kSyncBundle);
        rig.Add(AudioId::UIButtonPress01, AudioType::Sound, AudioRigTest::Tone("press", 0.1f), AudioPriority::Normal,
                AudioLibrary::kSyncBundle);
        rig.library->SetAudioEvent(AudioEventId::UIButtonMove, AudioEvent({AudioId::UIButtonMove01}));
        rig.library->SetAudioEvent(AudioEventId::UIButtonPress, AudioEvent({AudioId::UIButtonPress01}));
        // The two volumes differ so that a row reading the wrong entry fails its check.
        rig.settings.SetMusicVolume(0.8f);
        rig.settings.SetSFXVolume(0.6f);
        rig.Start();
    }

    std::shared_ptr<UIVolumeItemData> Row(const std::string& name, const std::string& fields) {
        // `fields` follows the $type value directly, so it is either empty or starts with a comma.
        content.Write("Items/" + name + ".json", R"({"$type": "Vitrel.UI.Data.UIVolumeItemData")" + fields + "}");
        auto row = Engine::Resources::Load<UIVolumeItemData>("Items/" + name);
        EXPECT_NE(row, nullptr) << log.Text();
        // The counter is shared by all rows a test makes through this helper.
        if (row) row->OnChanged.Add(Base::Action([this] { ++changes; }));
        return row;
    }

    // Members are built in this order before the constructor body runs and destroyed in reverse,
    // so the content root goes first and the rig last.
    AudioRigTest::Rig rig;
    Vitrel::UI::Test::CapturedLog log;
    Vitrel::Tests::TempContentRoot content{"vitrel-volume-row"};
    int changes = 0;
};

// No m_audioType is given here, and the row works on the music entry.
TEST_F(VolumeRow, MutingRaisesTheChangeOnceAndSlidingNever) {
    auto music = Row("Music", R"(, "m_audioProvider": {"$ref": "Audio/AudioControllerProvider"})");
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->Mute());
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);

    music->SetMute(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rig.settings.MusicMute());
    // Muting is stored beside the volume and does not set it to zero, so 0.8 is still there to
    // return to.
    EXPECT_FLOAT_EQ(rig.settings.MusicVolume(), 0.8f);

    // Sliding while muted stores 0.25 but neither unmutes the row nor raises the event; the count
    // stays at the 1 from SetMute.
    music->SetVolume(0.25f);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(music->Mute());
    EXPECT_FLOAT_EQ(rig.settings.MusicVolume(), 0.25f);
    // Sound effects are another entry.
    EXPECT_FALSE(rig.settings.SFXMute());
    EXPECT_FLOAT_EQ(rig.settings.SFXVolume(), 0.6f);
}

TEST_F(VolumeRow, ASoundRowFollowsTheEffectsEntry) {
    auto sound = Row("Sound", R"(, "m_audioType": "Sound",
        "m_audioProvider": {"$ref": "Audio/AudioControllerProvider"})");
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->Volume(), 0.6f);
    sound->SetMute(true);
    sound->SetVolume(0.1f);
    EXPECT_TRUE(rig.settings.SFXMute());
    EXPECT_FLOAT_EQ(rig.settings.SFXVolume(), 0.1f);
    EXPECT_FALSE(rig.settings.MusicMute());
    // The single change comes from SetMute; the SetVolume after it added none.
    EXPECT_EQ(changes, 1);
}

TEST_F(VolumeRow, ARowWithoutAProviderSaysSoAndChangesNothing) {
    auto orphan = Row("Orphan", "");
    ASSERT_NE(orphan, nullptr);
    // Without a provider the row reads as not muted, and the two writes below are dropped without
    // raising the event.
    EXPECT_FALSE(orphan->Mute());
    orphan->SetMute(true);
    orphan->SetVolume(0.5f);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(rig.settings.MusicMute());
    EXPECT_FLOAT_EQ(rig.settings.MusicVolume(), 0.8f);
    EXPECT_NE(log.Text().find("No volume manager for Orphan"), std::string::npos);
}

TEST_F(VolumeRow, ItemsPlayTheirMenuSoundsThroughTheActionsContext) {
    using Vitrel::Audio::AudioEventId;
    content.Write("UI/ActionsContext.json", R"({"$type": "Vitrel.UI.Actions.UIActionsContext"})");
    // The context is loaded by the path the row refers to, so the controller set on it further
    // down reaches a row that already exists.
    auto context = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
    auto row = Row("Sounds", R"(, "_uiContext": {"$ref": "UI/ActionsContext"})");
    ASSERT_TRUE(context && row);
    // Before the audio start-up fills the context nothing plays.
    row->PlayPressAudio();
    EXPECT_EQ(rig.sound->BusyCount(), 0);

    context->SetAudioController(rig.controller);
    // An event plays once a frame: a second ask in the same frame says
    // whether the item's sound was that event.
    struct Case {
        const char* name;
        std::function<void()> play;
        AudioEventId event;
    };
    // Sliding shares the move event with selection; only pressing has its own.
    const Case cases[] = {{"selection", [&] { row->PlaySelectionAudio(); }, AudioEventId::UIButtonMove},
                          {"press", [&] { row->PlayPressAudio(); }, AudioEventId::UIButtonPress},
                          {"slide", [&] { row->PlaySlideAudio(); }, AudioEventId::UIButtonMove}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait also starts a new frame. Without it, the events asked for in one case would
        // still count as played in the next.
        rig.Frames(10);  // the earlier tones have ended
        c.play();
        // Null means the event was already used in this frame, and c.play() is the only call that
        // can have done so.
        EXPECT_EQ(rig.controller->PlayEvent(c.event), nullptr);
        const AudioEventId other =
            c.event == AudioEventId::UIButtonMove ? AudioEventId::UIButtonPress : AudioEventId::UIButtonMove;
        // The other event still plays, which shows that the null above was not a controller
        // refusing everything and that the item played just one of the two.
        EXPECT_NE(rig.controller->PlayEvent(other), nullptr);
    }
}

}  // namespace
