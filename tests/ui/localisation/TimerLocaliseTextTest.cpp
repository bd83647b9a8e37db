/*
 * Checks countdown bindings against a clock that the tests move with Step() and let take effect
 * with Frames(). A countdown given a time model registers a callback with the shared TimerManager,
 * which calls it when the second changes and drops it once it returns false or throws. The tests
 * then read back the text, the completion count and the number of registrations. Registrations
 * also decide whether the manager's routine is running.
 */
#include "ui/localisation/TimerLocaliseText.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "BindingFixture.h"
#include "core/OfflineTimeModel.h"
#include "ui/localisation/TimerManager.h"

namespace Corvane::UI::Timers {
namespace {

class TimerLocaliseTextTest : public Localisation::Testing::BindingFixture {
protected:
    // A started countdown to `remaining` seconds from now, its key "ENDS_IN".
    TimerLocaliseText* Countdown(int64_t remaining, TimerUIMode mode = TimerUIMode::Simple, bool keepZeros = false) {
        auto* timer = MakeBound<TimerLocaliseText>("Countdown");
        timer->m_mode = mode;
        timer->m_useShort = true;
        timer->m_keepZeros = keepZeros;
        timer->m_key = "ENDS_IN";
        // Subscribed before SetTimer, so a completion cannot come before the handler is there to
        // count it.
        timer->OnTimerCompleted += [this] { ++completions; };
        Frames();
        // The text is ready when this returns: callers read it without running another frame.
        timer->SetTimer(std::make_shared<Core::OfflineTimeModel>(NowSeconds() + remaining));
        return timer;
    }
    TimerManager* Timers() { return TimerManager::Instance(); }
    // Shared by the countdowns a test makes through Countdown(), so a test that loops over cases
    // has to zero it itself.
    int completions = 0;
};

TEST_F(TimerLocaliseTextTest, ACountdownShowsItsTimeEachSecondAndStopsOnceComplete) {
    struct Case {
        bool keepZeros;
        const char* atZero;
    } cases[] = {{false, ""}, {true, "0s"}};
    for (const Case& c : cases) {
        completions = 0;
        TimerLocaliseText* timer = Countdown(61, TimerUIMode::Simple, c.keepZeros);
        EXPECT_EQ(TextOf(timer), "1m 1s");
        Frames(3);
        EXPECT_EQ(TextOf(timer), "1m 1s") << "frames within the same second change nothing";
        // 61 - 1 leaves 60 seconds, where the seconds part is zero: it is dropped by default and
        // kept as "0s" with m_keepZeros.
        Step();
        Frames();
        EXPECT_EQ(TextOf(timer), c.keepZeros ? "1m 0s" : "1m");
        Step(59);
        Frames();
        EXPECT_EQ(TextOf(timer), "1s");
        Step();
        Frames();
        EXPECT_EQ(TextOf(timer), c.atZero);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Timers()->RegisteredCount(), 0u) << "no longer ticked";
        // Each change of language makes the binding redo its text while the time left is still
        // zero, which must not count as a second completion.
        ChangeLanguage("german");
        ChangeLanguage("english");
        Step();
        Frames();
        EXPECT_EQ(completions, 1) << "redoing the text of a completed countdown announces nothing again";
        Engine::Object::DestroyImmediate(timer->gameObject());
    }
}

TEST_F(TimerLocaliseTextTest, TheModesPutTheTimeIntoTheTranslationOrAfterTheTimerGlyph) {
    TimerLocaliseText* localised = Countdown(3725, TimerUIMode::Localised);
    // The key is set here too, but this mode writes only the image tag and the time, without the
    // translation.
    TimerLocaliseText* glyph = Countdown(45, TimerUIMode::GlyphPrefix);
    EXPECT_EQ(TextOf(localised), "Ends in 1h 2m");
    EXPECT_EQ(TextOf(glyph), "<img=Timer/>45s");
    ChangeLanguage("german");
    EXPECT_EQ(TextOf(localised), "Endet in 1\u00A0Std. 2\u00A0M.");
}

TEST_F(TimerLocaliseTextTest, AllCountdownsRefreshInTheFrameTheSecondChanges) {
    TimerLocaliseText* first = Countdown(10);
    TimerLocaliseText* second = Countdown(20);
    EXPECT_EQ(Timers()->RegisteredCount(), 2u);
    Step(5);  // a jump of several seconds is one tick
    Frames();
    EXPECT_EQ(TextOf(first), "5s");
    EXPECT_EQ(TextOf(second), "15s");
}

TEST_F(TimerLocaliseTextTest, ATickThatThrowsIsLoggedAndDroppedWhileTheOthersGoOn) {
    TimerLocaliseText* countdown = Countdown(10);
    int calls = 0;
    int failing = 0;
    // The address of the counter doubles as the registration's key, so each callback needs a
    // variable of its own.
    Timers()->RegisterTimer(&failing, [&]() -> bool {
        ++failing;
        throw std::runtime_error("bad tick");
    });
    Timers()->RegisterTimer(&calls, [&] { return ++calls < 100; });
    Step();
    Frames();
    // The second tick shows who is left: the thrower stays at 1 call, the counter reaches 2 and
    // the countdown goes from 9 to 8.
    Step();
    Frames();
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TextOf(countdown), "8s");
    EXPECT_EQ(CountLines("A countdown's tick failed and was dropped: bad tick"), 1);
}

TEST_F(TimerLocaliseTextTest, TheRoutineRunsWhileAnyCountdownIsRegistered) {
    TimerLocaliseText* countdown = Countdown(10);
    EXPECT_TRUE(Timers()->IsTicking());
    Engine::Object::DestroyImmediate(countdown->gameObject());
    EXPECT_EQ(Timers()->RegisteredCount(), 0u) << "a destroyed countdown unregisters itself";
    EXPECT_FALSE(Timers()->IsTicking());

    int calls = 0;
    // Returns true on the first tick (1 < 2) and false on the second, which removes it, so the
    // third step below finds nothing to call.
    Timers()->RegisterTimer(&calls, [&] { return ++calls < 2; });
    EXPECT_TRUE(Timers()->IsTicking());
    for (int i = 0; i < 3; ++i) {
        Step();
        Frames();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Timers()->IsTicking()) << "a list emptied by its callbacks keeps the routine";
    // The key has already left the list, yet this call is what ends the routine.
    Timers()->UnregisterTimer(&calls);
    EXPECT_FALSE(Timers()->IsTicking());
}

TEST_F(TimerLocaliseTextTest, ANewModelReplacesTheOldRegistration) {
    TimerLocaliseText* countdown = Countdown(10);
    countdown->SetTimer(std::make_shared<Core::OfflineTimeModel>(NowSeconds() + 30));
    EXPECT_EQ(Timers()->RegisteredCount(), 1u);
    EXPECT_EQ(TextOf(countdown), "30s");
}

}  // namespace
}  // namespace Corvane::UI::Timers
