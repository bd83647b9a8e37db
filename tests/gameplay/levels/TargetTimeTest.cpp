/*
 * Checks the time target of boss rush, where lower is better, and how both targets react to the
 * game mode and to the network. Loaded answers the live read with a page of three times in
 * milliseconds, fastest first. GetNameAndTime serves the running clock and
 * GetNextFastestNameAndTime the results. The later tests switch the connection around a load to
 * see when a read is started, left alone or repeated.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/levels/TargetTestSupport.h"

namespace Vitrel::Gameplay::Testing {
namespace {

class TargetTimeTest : public TargetFixture {
protected:
    // Boss rush with the friends page of 60, 65 and 70 seconds, the player's
    // own 70 s on row `user`.
    TargetTime& Loaded(int32_t user) {
        Build(GameMode::BossRush);
        EXPECT_EQ(OpenReads(), std::vector<ScoresSection>{ScoresSection::BossRush});
        pages.Answer(1, user, Rows({{1, "Ada", 60000}, {2, "Bo", 65000}, {3, "Kit", 70000}}));
        Pump();
        return targets->TargetTime();
    }
};

TEST_F(TargetTimeTest, RunningTimeTargetsTheFastestTimeNotYetReached) {
    TargetTime& target = Loaded(2);
    EXPECT_EQ(timeLoaded, 1);
    // A running time only grows, so the target moves down the page: at 59000 Ada's 60000 can still
    // be beaten, at 62000 it is gone and Bo's 65000 is next, and at 71000 nothing is left.
    EXPECT_EQ(target.GetNameAndTime(true, 59000), (TargetEntry{"Ada", 60000}));
    EXPECT_EQ(target.GetNameAndTime(true, 62000), (TargetEntry{"Bo", 65000}));
    EXPECT_EQ(target.GetNameAndTime(true, 71000), TargetEntry{});
}

TEST_F(TargetTimeTest, ResultsNameTheNextFasterTime) {
    struct Case {
        int32_t user;
        int64_t time;
        TargetEntry expected;
    };
    // The search looks upward from the player's own row. 68000 beats the stored 70000 and has Bo
    // ahead; 75000 is worse than the stored best, so that best decides and Bo is named again.
    // 64000 has passed Bo and leaves Ada, and 59000 beats the whole page. With user row 0 there is
    // no row above to name.
    const Case cases[] = {
        {2, 68000, {"Bo", 65000}},
        // A slower run than the stored best starts from the best.
        {2, 75000, {"Bo", 65000}},
        {2, 64000, {"Ada", 60000}},
        {2, 59000, {}},
        {0, 58000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Loaded always answers request 1, so the list must be empty before Build adds its two
        // reads.
        pages.requests.clear();
        EXPECT_EQ(Loaded(c.user).GetNextFastestNameAndTime(c.time), c.expected);
    }
}

TEST_F(TargetTimeTest, NothingLoadedAnswersNothing) {
    Build(GameMode::BossRush);
    TargetTime& target = targets->TargetTime();
    EXPECT_TRUE(target.DataLoading());
    EXPECT_EQ(target.GetNameAndTime(true, 1000), TargetEntry{});
    EXPECT_EQ(target.GetNextFastestNameAndTime(1000), TargetEntry{});
    // A page that has rows but no row for the player counts as a failed load, and the target is
    // hidden.
    pages.Answer(1, -1, Rows({{1, "Ada", 60000}}));
    Pump();
    EXPECT_TRUE(target.LoadingFailed());
    EXPECT_FALSE(timeShown.back());
    EXPECT_EQ(target.GetNextFastestNameAndTime(1000), TargetEntry{});
}

TEST_F(TargetTimeTest, EachModeLoadsOnlyItsOwnTarget) {
    struct Case {
        GameMode mode;
        std::vector<ScoresSection> reads;
    };
    const Case cases[] = {
        {GameMode::BossRush, {ScoresSection::BossRush}},
        {GameMode::Classic, {ScoresSection::KineticHarvest}},
        {GameMode::TimeAttack, {ScoresSection::TimeAttack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        pages.requests.clear();
        scoreShown.clear();
        timeShown.clear();
        Build(c.mode);
        EXPECT_EQ(OpenReads(), c.reads);
        // The other target is disabled: it reads nothing and answers nothing.
        if (c.mode == GameMode::BossRush)
            EXPECT_EQ(targets->TargetScore().GetNameAndScore(true, false, 0), TargetEntry{});
        else
            EXPECT_EQ(targets->TargetTime().GetNameAndTime(true, 0), TargetEntry{});
    }
}

TEST_F(TargetTimeTest, OfflineAtWorldStartLoadsOnceOnlineLater) {
    struct Case {
        GameMode mode;
        std::vector<ScoresSection> reads;
    };
    const Case cases[] = {
        {GameMode::BossRush, {ScoresSection::BossRush}},
        {GameMode::Classic, {ScoresSection::KineticHarvest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        pages.requests.clear();
        scoreShown.clear();
        timeShown.clear();
        // The previous case ended online, and the connection state is shared, so it is switched
        // off again before Build.
        SetOnline(false);
        Build(c.mode);
        // Neither of the two Init calls asks for a page while offline, so there is not even a
        // cancelled request.
        EXPECT_TRUE(pages.requests.empty());
        EXPECT_EQ(targets->TargetScore().GetNameAndScore(true, true, 0), TargetEntry{});
        EXPECT_EQ(targets->TargetTime().GetNameAndTime(true, 0), TargetEntry{});
        SetOnline(true);
        EXPECT_EQ(OpenReads(), c.reads);
        // Going off and on again while loading starts nothing more.
        SetOnline(false);
        SetOnline(true);
        // One read in total: coming online starts a single load, and the second change of
        // connection neither cancels nor repeats it.
        EXPECT_EQ(pages.requests.size(), 1u);
    }
}

TEST_F(TargetTimeTest, OfflineReadIsRetriedWhenTheDeviceComesBack) {
    Build(GameMode::BossRush);
    SetOnline(false);
    pages.Answer(1, 2, Rows({{1, "Ada", 60000}, {2, "Bo", 65000}, {3, "Kit", 70000}}));
    Pump();
    // The page is complete and holds the player, yet the load counts as failed because the device
    // was offline when the answer came.
    EXPECT_TRUE(targets->TargetTime().LoadingFailed());
    EXPECT_EQ(pages.requests.size(), 2u);
    SetOnline(true);
    // A load that failed offline is retried on reconnecting, unlike one that failed online. The
    // assertion stops the test here, since the next line needs request 2 to exist.
    ASSERT_EQ(OpenReads(), std::vector<ScoresSection>{ScoresSection::BossRush});
    pages.Answer(2, 2, Rows({{1, "Ada", 60000}, {2, "Bo", 65000}, {3, "Kit", 70000}}));
    Pump();
    EXPECT_EQ(targets->TargetTime().GetNameAndTime(true, 62000), (TargetEntry{"Bo", 65000}));
    EXPECT_EQ(pages.counts.lent, pages.counts.returned);
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
