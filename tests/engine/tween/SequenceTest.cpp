/*
 * Plays sequences of linear tweens over local floats by stepping an Application, and compares the
 * values and a log of callbacks with the expected timeline. The order in which members are added
 * sets their start times, so the log shows whether callbacks fire in timeline order, in small
 * steps or in one large one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinearTween.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

using TweenTest::Linear;

TEST(Sequence, PlaysMembersCallbacksAndIntervalsInOrder) {
    Application app;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
    // The timeline: a runs from 0 to 0.5 s with c joined at the same start, the callback sits at
    // 0.5, the interval lasts until 1.0, and b runs until 1.5.
    auto seq = Tweens::NewSequence()
                   ->Append(Linear(a, 1.0f, 0.5f))
                   ->Join(Linear(c, 2.0f, 0.4f))
                   ->AppendCallback([&] { log.push_back("half"); })
                   ->AppendInterval(0.5f)
                   ->Append(Linear(b, 1.0f, 0.5f)->OnComplete([&] { log.push_back("b"); }));
    seq->OnComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(seq->duration(), 1.5f);
    app.RunFrames(3, 0.1);
    // At 0.3 s a is at 0.3 / 0.5 = 0.6 and c at 2 * 0.3 / 0.4 = 1.5.
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    EXPECT_NEAR(c, 1.5f, 1e-4f);
    EXPECT_TRUE(log.empty());
    app.RunFrames(5, 0.1);  // 0.8 s: a done, callback ran, b waits behind the interval
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"half"});
    app.RunFrames(7, 0.1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "b", "sequence"}));
    EXPECT_FALSE(seq->IsPlaying());
}

TEST(Sequence, OneLongStepFinishesEverythingInOrder) {
    Application app;
    // Raised above 5 so that the single long frame below is not shortened.
    Time::SetMaximumDeltaTime(10.0f);
    float a = 0.0f, b = 0.0f;
    std::vector<std::string> log;
    Tweens::NewSequence()
        ->Append(Linear(a, 1.0f, 1.0f)->OnComplete([&] { log.push_back("a"); }))
        ->InsertCallback(1.5f, [&] { log.push_back("callback"); })
        ->AppendInterval(1.0f)
        ->Append(Linear(b, 1.0f, 1.0f)->OnComplete([&] { log.push_back("b"); }));
    app.RunFrames(1, 5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "callback", "b"}));
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST(Sequence, KillStopsTheMembersWhereTheyAre) {
    Application app;
    float a = 0.0f;
    auto member = Linear(a, 1.0f, 1.0f);
    auto seq = Tweens::NewSequence()->SetDelay(0.2f);
    // SetDelay returns a plain Tween pointer, so a cast is needed to reach Append; it is valid
    // because the object came from NewSequence.
    std::static_pointer_cast<Sequence>(seq)->Append(member);
    app.RunFrames(5, 0.1);
    // Of the 0.5 s run, 0.2 s went to the delay.
    EXPECT_NEAR(a, 0.3f, 1e-4f);
    seq->Kill();
    app.RunFrames(5, 0.1);
    EXPECT_NEAR(a, 0.3f, 1e-4f);
    EXPECT_FALSE(member->IsPlaying());
}
