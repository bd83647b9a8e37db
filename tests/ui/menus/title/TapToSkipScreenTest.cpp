/*
 * Checks the skip hint, whose first Submit only shows a fading text and whose later ones skip
 * while its window is open. The fixture opens the screen once, then the tests press inputs, let
 * time run and read the recorded calls, the hint's alpha and the two state queries. Cancel and
 * Pause go past the hint, and closing or deactivating cuts off all three inputs while a hint
 * already started runs on.
 */
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menus/title/TapToSkipScreen.h"

using namespace TitleTest;
using Vitrel::UI::TapToSkipScreen;

namespace {

class TapToSkip : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        GameObject* root = MakeRect("TapToSkip", canvas->transform());
        GameObject* hint = MakeRect("Hint", root->transform());
        group = hint->AddComponent<Engine::CanvasGroup>();
        screen = root->AddComponent<TapToSkipScreen>();
        screen->m_canvasGroup = group;
        screen->Init(content);
        screen->SetContext(context);
        screen->Activate();
        screen->Show();
        // Throws away the calls made by opening, so the tests begin with an empty record.
        Take();
    }
    // Presses Submit at each time (seconds after the first press) and
    // answers how many presses skipped.
    int PressAt(const std::vector<double>& times, double dt = 0.01) {
        // Times count from the first press, so each wait is the difference to the one before: 0,
        // 0.3, 0.8 gives waits of 0, 0.3 and 0.5 s. They must be in rising order.
        double now = 0;
        for (double t : times) {
            Run(t - now, dt);
            now = t;
            input->Submit.Invoke();
        }
        int skips = 0;
        // A press that merely starts the hint records nothing, so the submit entries are exactly
        // the skips; each comparison adds 0 or 1.
        for (const std::string& entry : Take()) skips += entry == "submit";
        return skips;
    }

    Engine::CanvasGroup* group = nullptr;
    TapToSkipScreen* screen = nullptr;
};

TEST_F(TapToSkip, TheHintOpensAWindowFromAQuarterToOneAndAHalfSeconds) {
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Engine::Time::SetTimeScale(0.0f);  // the hint runs on real time
    struct Case {
        const char* what;
        std::vector<double> presses;
        int skips;
    };
    // The window lies from 0.25 to 1.5 s after the press that opened the hint. In the last case
    // 1.6 is past it and opens a new hint, so 1.7 is just 0.1 s into that one and does not skip.
    const Case cases[] = {
        {"three quick presses start one hint", {0, 0.1, 0.2}, 0},
        {"a press at 0.5 s skips", {0, 0.5}, 1},
        {"each press inside the window skips", {0, 0.3, 0.8, 1.45}, 3},
        {"after the fade-out a press starts the hint again", {0, 1.6, 1.7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PressAt(c.presses), c.skips);
        // Lets the hint run out, so the next case's first press opens a fresh one.
        Run(3.0);  // the hint is gone again
        EXPECT_FALSE(screen->HintRunning());
        EXPECT_FALSE(screen->CanSkip());
    }
}

TEST_F(TapToSkip, TheHintFadesInStaysAndFadesOut) {
    input->Submit.Invoke();
    // About halfway through the quarter second of fading in. The sum of the waits then goes to
    // 0.32 s, fully visible; 1.42 s, fading but still open; and 1.62 s, over.
    Run(0.12);
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.8f);
    EXPECT_FALSE(screen->CanSkip());
    Run(0.2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(screen->CanSkip());
    Run(1.1);
    EXPECT_TRUE(screen->CanSkip()) << "still during the fade-out";
    EXPECT_LT(group->alpha(), 1.0f);
    Run(0.2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(screen->CanSkip());
}

TEST_F(TapToSkip, CancelAndPauseRunAtOnceHintOrNoHint) {
    input->Cancel.Invoke();
    input->Pause.Invoke();
    EXPECT_EQ(Take(), (Strings{"cancel", "pause"}));
    // This press opens the hint and leaves no record; Cancel and Pause pass through and must not
    // end it.
    input->Submit.Invoke();
    input->Cancel.Invoke();
    input->Pause.Invoke();
    EXPECT_EQ(Take(), (Strings{"cancel", "pause"}));
    EXPECT_TRUE(screen->HintRunning());
}

TEST_F(TapToSkip, ADeactivatedScreenHearsNothingButItsHintGoesOn) {
    input->Submit.Invoke();
    screen->Deactivate(Mirel::UI::Data::DeactivateMode::Input);
    // The hint was opened before the deactivation, and half a second later its window is open, so
    // the silence below comes from the input being cut off.
    Run(0.5);
    EXPECT_TRUE(screen->CanSkip());
    input->Submit.Invoke();
    input->Cancel.Invoke();
    input->Pause.Invoke();
    EXPECT_TRUE(Take().empty());
    screen->Activate();
    screen->Activate();  // twice: still one subscription
    // No time has passed since the window was seen open, so this press skips. A doubled
    // subscription would record it twice.
    input->Submit.Invoke();
    EXPECT_EQ(Take(), Strings{"submit"});
    screen->Close({});
    input->Submit.Invoke();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
