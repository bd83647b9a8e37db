// The level music over the frame hub's routines, with the audio recorded:
// the world's track kept across levels, the bonus track, the boss intro and
// the boss music that follows the boss's damage, and the endless rotation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/levels/LevelFlowDoubles.h"
#include "gameplay/levels/MusicTrackController.h"
#include "shell/frame/FrameEventsProvider.h"

namespace Vitrel::Gameplay {
namespace {

using Audio::AudioId;
using Testing::MusicLevel;

// Plays levels through one controller and compares the recorded list of sounds. The recorder keeps
// everything for the whole test, so a check that concerns only later sounds notes the list's size
// first and passes it to Played().
class MusicWorld : public BrickTest::PlayWorld {
protected:
    // A boss level whose first objective brick is the boss, at `hp` of its
    // initial hit points; a plain brick is spawned before it.
    std::shared_ptr<Brick> BossLevel(float hp) {
        level.bossBar = true;
        level.entities = &LevelEntities();
        // Spawned first so that the boss has to be found by its objective flag and not by its
        // place in the list.
        auto plain = LevelEntities().BricksController().SpawnBrick(Entry(BrickType::Node_Brick_001));
        plain->SetIsLevelObjective(false);
        auto boss = LevelEntities().BricksController().SpawnBrick(Entry(BrickType::Node_Brick_001, Engine::Vector3(0, 20, 0)));
        boss->SetIsLevelObjective(true);
        // With zero initial hit points every fraction of them would be zero, and the cases would
        // no longer differ.
        EXPECT_GT(boss->InitialHp(), 0.0f);
        boss->SetCurrentHp(boss->InitialHp() * hp);
        return boss;
    }
    // The sounds asked for since `from`, with their loop flags.
    std::vector<std::pair<AudioId, bool>> Played(size_t from = 0) const {
        std::vector<std::pair<AudioId, bool>> played;
        // `sounds` and `loops` are parallel lists: the same index is the same request.
        for (size_t i = from; i < sound.sounds.size(); ++i) played.emplace_back(sound.sounds[i], sound.loops[i]);
        return played;
    }

    MusicLevel level;
    // Built while the fixture is constructed, so the base must already have its hub by then.
    // EndlessMusic gets its hub in SetUp() and therefore makes its controller there. Declared
    // after `level`, it is also destroyed before it.
    MusicTrackController music{&sound, hub};
};

TEST_F(MusicWorld, TwoClassicLevelsOfAWorldStartItsTrackOnce) {
    music.Play(GameMode::Classic, level);
    // The wanted track is already the current one, so this call asks for no sound.
    music.Play(GameMode::Classic, level);
    EXPECT_EQ(Played(), (std::vector<std::pair<AudioId, bool>>{{AudioId::MusicWorld01Music, true}}));
    MusicLevel next;
    next.music = AudioId::MusicWorld02Music;
    music.Play(GameMode::Classic, next);
    EXPECT_EQ(Played(1), (std::vector<std::pair<AudioId, bool>>{{AudioId::MusicWorld02Music, true}}));
    EXPECT_EQ(music.CurrentMusicId(), AudioId::MusicWorld02Music);
}

// After the intro's nine real seconds the boss music follows the damage:
// below a third it starts at once, beyond that after the transition sound.
TEST_F(MusicWorld, TheBossMusicFollowsTheBossDamageAfterTheIntro) {
    struct Case {
        float hp;
        std::vector<std::pair<AudioId, bool>> afterIntro;
    };
    // Traced by damage: 1.0 of the hit points is none and gives the first track; 0.6 is 0.4 lost,
    // more than a third, and gives the second; 0.3 is 0.7 lost and gives the third.
    const Case cases[] = {
        {1.0f, {{AudioId::MusicBoss01, true}}},
        {0.6f, {{AudioId::MusicBossTransition, false}, {AudioId::MusicBoss02, true}}},
        {0.3f, {{AudioId::MusicBossTransition, false}, {AudioId::MusicBoss03, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        auto boss = BossLevel(c.hp);
        const size_t from = sound.sounds.size();
        music.Play(GameMode::Classic, level);
        EXPECT_EQ(Played(from), (std::vector<std::pair<AudioId, bool>>{{AudioId::MusicBossIntro, false}}));
        // 8.8 s and then 0.4 s more, 9.2 in all, put one check on each side of the intro's nine
        // seconds.
        Seconds(8.8);
        EXPECT_EQ(Played(from).size(), 1u) << "the intro plays nine seconds";
        Seconds(0.4);
        std::vector<std::pair<AudioId, bool>> expected{{AudioId::MusicBossIntro, false}};
        expected.insert(expected.end(), c.afterIntro.begin(), c.afterIntro.end());
        EXPECT_EQ(Played(from), expected);
        Seconds(1.0);
        EXPECT_EQ(Played(from), expected) << "the wanted track is started once";
        // Stopped before the boss goes, so the routine is no longer following the brick. The boss
        // must go too, or the next case would find this one as the first objective brick.
        music.Stop();
        boss->Destroy(false);
    }
}

TEST_F(MusicWorld, TheBossMusicEscalatesAsTheBossIsHurt) {
    auto boss = BossLevel(1.0f);
    music.Play(GameMode::Classic, level);
    Seconds(9.2);
    ASSERT_EQ(music.CurrentMusicId(), AudioId::MusicBoss01);
    const size_t from = sound.sounds.size();
    // Hurt while its music is already playing: the routine has to keep watching the hit points
    // after its first choice.
    boss->SetCurrentHp(boss->InitialHp() * 0.6f);
    Seconds(0.1);
    EXPECT_EQ(Played(from), (std::vector<std::pair<AudioId, bool>>{{AudioId::MusicBossTransition, false},
                                                                   {AudioId::MusicBoss02, true}}));
    // The transition sound is not left as the current track, although it was asked for in the same
    // step.
    EXPECT_EQ(music.CurrentMusicId(), AudioId::MusicBoss02);
    music.Stop();
}

TEST_F(MusicWorld, ABossLevelInBonusModePlaysTheBonusTrack) {
    BossLevel(0.5f);
    music.Play(GameMode::Bonus, level);
    music.Play(GameMode::Bonus, level);
    // Ten seconds is past the intro's nine, so a boss routine started by mistake would show up in
    // the list.
    Seconds(10.0);
    EXPECT_EQ(Played(), (std::vector<std::pair<AudioId, bool>>{{AudioId::MusicBonusLevel, true}}));
}

TEST_F(MusicWorld, ABossLevelWithoutAnObjectiveBrickKeepsTheIntro) {
    level.bossBar = true;
    level.entities = &LevelEntities();
    auto plain = LevelEntities().BricksController().SpawnBrick(Entry(BrickType::Node_Brick_001));
    plain->SetIsLevelObjective(false);
    music.Play(GameMode::Classic, level);
    // Runs past the intro: with no boss to read damage from, no boss track is chosen and the intro
    // stays current.
    Seconds(10.0);
    EXPECT_EQ(Played(), (std::vector<std::pair<AudioId, bool>>{{AudioId::MusicBossIntro, false}}));
    EXPECT_EQ(music.CurrentMusicId(), AudioId::MusicBossIntro);
}

TEST_F(MusicWorld, ThePlayOfTheNextLevelStopsTheBossRoutine) {
    BossLevel(0.5f);
    music.Play(GameMode::Classic, level);
    Seconds(2.0);
    MusicLevel next;
    music.Play(GameMode::Classic, next);
    // Twelve seconds since the boss level's Play; a routine left running would have added boss
    // music at nine.
    Seconds(10.0);
    EXPECT_EQ(Played(), (std::vector<std::pair<AudioId, bool>>{{AudioId::MusicBossIntro, false},
                                                               {AudioId::MusicWorld01Music, true}}));
}

TEST_F(MusicWorld, StopForgetsTheTrackSoTheSameWorldStartsItAgain) {
    music.Play(GameMode::Classic, level);
    music.Stop();
    EXPECT_EQ(sound.musicStops, 1);
    EXPECT_EQ(music.CurrentMusicId(), AudioId::None);
    // Without the Stop() a second Play of the same level starts nothing; here the track was
    // forgotten, so it is asked for twice.
    music.Play(GameMode::Classic, level);
    EXPECT_EQ(sound.Played(AudioId::MusicWorld01Music), 2);
}

TEST_F(MusicWorld, TimeTrailAndBossRushWithoutABossBarChangeNothing) {
    // The level's boss bar is off by default, so these modes reach neither the boss music nor the
    // level's own track.
    for (GameMode mode : {GameMode::TimeTrail, GameMode::BossRush}) music.Play(mode, level);
    EXPECT_TRUE(sound.sounds.empty());
    EXPECT_EQ(music.CurrentMusicId(), AudioId::None);
}

// The endless rotation, on a bare frame hub: five real minutes per track.
class EndlessMusic : public ::testing::Test {
protected:
    void SetUp() override {
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
        music = std::make_unique<MusicTrackController>(&sound, hub);
    }
    // The controller goes first, while the recorder and the hub it was given still exist.
    void TearDown() override { music.reset(); }
    // Whole-second frames, so that five minutes take about 300 of them.
    void Seconds(double seconds) { app.RunFrames(static_cast<int>(seconds + 0.5), 1.0); }

    Engine::Application app;
    FrameEventsProvider* hub = nullptr;
    BrickTest::SoundRecorder sound;
    std::unique_ptr<MusicTrackController> music;
};

TEST_F(EndlessMusic, ANewRandomWorldTrackStartsEveryFiveRealMinutes) {
    MusicLevel level;
    level.mode = GameMode::Endless;
    // Each read of the level's music takes the next entry and wraps after the fourth. The check
    // below accepts any of the three tracks, so it does not depend on how many reads a start
    // takes.
    level.draws = {AudioId::MusicWorld03Music, AudioId::MusicWorld07Music, AudioId::MusicWorld05Music,
                   AudioId::MusicWorld05Music};
    music->Play(GameMode::Endless, level);
    Seconds(2.0);
    const std::vector<AudioId> first(sound.sounds);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(sound.loops[0]) << "each track plays once";
    // 2 + 297 = 299 s is just short of five minutes; the next 2 s make 301 and bring the second
    // track.
    Seconds(297.0);
    EXPECT_EQ(sound.sounds.size(), 1u);
    Seconds(2.0);
    ASSERT_EQ(sound.sounds.size(), 2u);
    EXPECT_EQ(sound.musicStops, 2) << "the music is stopped before each track";
    EXPECT_EQ(music->CurrentMusicId(), sound.sounds[1]);
    for (AudioId id : sound.sounds) {
        const bool drawn = id == AudioId::MusicWorld03Music || id == AudioId::MusicWorld07Music ||
                           id == AudioId::MusicWorld05Music;
        EXPECT_TRUE(drawn);
    }
    // Another 301 s would be time for a third track, so an unchanged count shows that the rotation
    // has stopped.
    music->Stop();
    Seconds(301.0);
    EXPECT_EQ(sound.sounds.size(), 2u);
}

// The rotation ends with its level: once the level has ended, or is gone
// with its world, no track follows and the level is not read again.
TEST_F(EndlessMusic, TheRotationStopsWhenItsLevelEndsOrGoes) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "ended");
        auto level = std::make_unique<MusicLevel>();
        level->mode = GameMode::Endless;
        level->draws = {AudioId::MusicWorld03Music};
        // Both passes share one recorder and one controller, so each counts from where the other
        // left off.
        const size_t before = sound.sounds.size();
        music->Play(GameMode::Endless, *level);
        Seconds(2.0);
        ASSERT_EQ(sound.sounds.size(), before + 1);
        // Taken once the first track is playing; any later read of the level would raise it.
        const int reads = level->reads;
        if (destroyed) {
            // Frees the level while the rotation is waiting; the routine has to notice that before
            // it reads the level again.
            level.reset();
        } else {
            level->MarkEnded();
        }
        Seconds(301.0);
        EXPECT_EQ(sound.sounds.size(), before + 1);
        // Null in the destroyed pass, where there is no read counter left to compare.
        if (level) {
            EXPECT_EQ(level->reads, reads) << "the ended level is not read again";
        }
    }
}

}  // namespace
}  // namespace Vitrel::Gameplay
