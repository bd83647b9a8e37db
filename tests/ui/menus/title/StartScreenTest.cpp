/*
 * Takes the title screen from opening through the end of its logo's loading to closing, and checks
 * which calls it passes on, which sounds it plays and how the background logo starts with it. The
 * tests go through Build, Open and LoadLogo in that order, since the entrance animation, the music
 * and the listening to input wait for the logo. Take hands out the calls recorded since it was
 * last asked, so each check sees just the newest ones. The start event is static and shared by all
 * titles, which is why its listener count is checked before and after.
 */
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "ui/menus/title/AnimatedBack.h"
#include "ui/menus/title/StartScreen.h"
#include "ui/menus/title/VitrelLogo.h"
#include "ui/menus/widgets/VitrelLocaliseAssetBundleImage.h"

using namespace TitleTest;
using Vitrel::Audio::AudioId;
using Vitrel::UI::StartScreen;

namespace {

// The pointers are those of the title built last; a second Build replaces them, so the earlier
// title has to be closed and destroyed first.
class Title : public TitleScene {
protected:
    // The title with its logo object inactive: the logo starts loading
    // only when the test wakes it (LoadLogo).
    void Build() {
        GameObject* root = MakeRect("Start", canvas->transform());
        logoObject = MakeRect("Logo", root->transform());
        logoObject->SetActive(false);
        auto* logo = logoObject->AddComponent<Vitrel::UI::VitrelLocaliseAssetBundleImage>();
        logo->m_image = logoObject->AddComponent<Engine::UI::Image>();
        logo->m_defaultResourcePath = "LogoEnglish";
        animation = root->AddComponent<Engine::Animation>();
        animation->SetClip(MoveClip("TitleIn", 1.0f));
        screen = root->AddComponent<StartScreen>();
        screen->m_logo = logo;
        screen->m_startAnimation = animation;
    }
    void Open() {
        // Init and the context come before Activate and Show, so the screen has its content and
        // its receivers before it can react to anything.
        screen->Init(content);
        screen->SetContext(context);
        screen->Activate();
        screen->Show();
    }
    // No bundle manager runs here, so the load fails: the title must still
    // go on once the logo reports it has ended.
    void LoadLogo() {
        logoObject->SetActive(true);
        // The load ends over several frames, so it is polled. The extra frame afterwards gives the
        // screen time to notice. A failed assertion here leaves this helper only, and the calling
        // test goes on.
        ASSERT_TRUE(RunUntil([&] { return screen->m_logo->IsLoaded(); }));
        Frames(1);
    }
    // The clip moves the root, so its x tells whether the animation is held on its first frame, at
    // 0, or has moved on.
    float PosedX() const { return screen->gameObject()->GetComponent<Engine::RectTransform>()->anchoredPosition().x; }

    GameObject* logoObject = nullptr;
    Engine::Animation* animation = nullptr;
    StartScreen* screen = nullptr;
};

TEST_F(Title, SubmitBeforeTheLogoHasLoadedIsNeitherHeardNorQueued) {
    Build();
    Open();
    EXPECT_EQ(Take(), Strings{"init"});
    // Opening the title reports one funnel step. The size is checked again at the end, as neither
    // the logo nor the presses may add another.
    EXPECT_EQ(funnel, (std::vector<std::pair<int, std::string>>{{1, "Vitrel logo screen"}}));
    // Half the length of the one second clip: had it been started on opening, x would have left 0
    // by now.
    Run(0.5);
    EXPECT_FALSE(animation->isPlaying()) << "posed on the first frame";
    EXPECT_FLOAT_EQ(PosedX(), 0.0f);
    input->Submit.Invoke();
    input->Cancel.Invoke();
    EXPECT_TRUE(sounds.played.empty());

    LoadLogo();
    EXPECT_TRUE(screen->Listening());
    EXPECT_TRUE(Take().empty()) << "the early presses were not kept";
    EXPECT_TRUE(animation->isPlaying());
    // A fatal check, because the lines below read the first element.
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played[0].id, AudioId::MusicMenu);
    EXPECT_TRUE(sounds.played[0].loop);
    EXPECT_FLOAT_EQ(sounds.played[0].pitch, 1.0f);

    input->Submit.Invoke();
    input->Cancel.Invoke();
    EXPECT_EQ(Take(), (Strings{"submit", "cancel"}));
    EXPECT_EQ(funnel.size(), 1u);
}

TEST_F(Title, TheAssembleSoundFollowsTheAnimationStartByRealTime) {
    Build();
    Open();
    Engine::Time::SetTimeScale(0.0f);  // game time stands still; the delay must not
    LoadLogo();
    ASSERT_EQ(sounds.played.size(), 1u);
    const double musicAt = sounds.played[0].realtime;
    // The delay is 0.35 s. After 0.3 s just the music has played; another 0.1 s brings the total
    // to 0.4 s and the second sound must be there.
    Run(0.3);
    EXPECT_EQ(sounds.played.size(), 1u);
    Run(0.1);
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(sounds.played[1].id, AudioId::UIPressStartAssemble);
    EXPECT_FALSE(sounds.played[1].loop);
    // Measured between the two recorded real times, with a little room because the sound can start
    // no earlier than the frame that finds the delay over.
    EXPECT_NEAR(sounds.played[1].realtime - musicAt, 0.35, 0.021);
    // A further second shows that the sound is played once and not again.
    Run(1.0);
    EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(Title, DeactivatedOrClosedTitlesIgnoreSubmitAndCancel) {
    Build();
    Open();
    LoadLogo();
    // Drops the call recorded by opening, so the checks below see just the presses.
    Take();
    screen->Deactivate(Mirel::UI::Data::DeactivateMode::Input);
    input->Submit.Invoke();
    EXPECT_TRUE(Take().empty());
    screen->Activate();
    input->Submit.Invoke();
    EXPECT_EQ(Take(), Strings{"submit"});
    bool closed = false;
    // Closing ends through a callback, which has to arrive within two frames; after it the screen
    // must have let go of the input.
    screen->Close([&] { closed = true; });
    Frames(2);
    EXPECT_TRUE(closed);
    input->Submit.Invoke();
    input->Cancel.Invoke();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Title, EachTitleShownStartsTheBackgroundsLogoOnce) {
    StartScreen::OnAnimationStart.Invoke();  // nobody listens: nothing happens
    GameObject* backObject = GameObject::Create("AnimatedBack");
    GameObject* logoObject3d = GameObject::Create("VitrelLogo", backObject->transform());
    auto* animator = logoObject3d->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(LogoController());
    auto* logo = logoObject3d->AddComponent<Vitrel::UI::VitrelLogo>();
    logo->_animator = animator;
    auto* back = backObject->AddComponent<Vitrel::UI::AnimatedBack>();
    back->_vitrelLogo = logo;
    // Waking the background adds one listener. More than one would start the logo several times
    // for one title.
    EXPECT_EQ(StartScreen::OnAnimationStart.Count(), 1u);

    // The second title comes after the logo's entrance has ended: it must
    // bring the logo in again from the start.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        Build();
        Frames(1);
        Open();
        LoadLogo();
        const Engine::AnimatorStateInfo start = animator->GetCurrentAnimatorStateInfo(1);
        EXPECT_TRUE(start.IsName("Start.Start"));
        // On the second pass the state had already run past 1.0, so a value under 0.5 can only
        // come from playing it again from its beginning.
        EXPECT_LT(start.normalizedTime, 0.5f) << "started again";
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("StartForBG.StartForBG"));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("MenuLoop.Loop"));
        // Long enough for the entrance to end, which the next pass relies on.
        Run(1.5);
        EXPECT_GE(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);
        screen->Close({});
        // Destroy takes effect at the end of a frame, so one frame passes before the next title is
        // built.
        Engine::Object::Destroy(screen->gameObject());
        Frames(1);
    }
    back->Hide();
    EXPECT_FALSE(logoObject3d->activeSelf());
    back->Show();
    EXPECT_TRUE(logoObject3d->activeSelf());
    Engine::Object::Destroy(backObject);
    Frames(1);
    EXPECT_EQ(StartScreen::OnAnimationStart.Count(), 0u) << "a destroyed background stops listening";
}

}  // namespace
