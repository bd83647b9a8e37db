// The game's overlay: thumb tips at their targets and the text panel that
// follows player one's input kind, with their fades on real time.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "engine/runtime/Time.h"
#include "input/InputManager.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/tutorial/TutorialPoint.h"
#include "ui/screens/tutorial/TutorialTextTips.h"
#include "ui/screens/tutorial/VitrelTutorialViewController.h"

namespace Vitrel::Tutorial::Test {
namespace {

using Type = ActiveInputType;
using Tips = VitrelTutorialViewController::ThumbTips;

// Adds the game's own views to the canvas fixture: the text panel and the thumb tips. Player one's
// input kind starts as a pointer, so the touch text is the one expected unless a test changes it.
class OverlayTest : public Corvane::Tutorial::Test::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Input::InputManager::LastActiveInputType[0] = Type::Pointer;
    }
    // The input kinds and the time scale are static. They are put back first, and the base class
    // clears the screen last.
    void TearDown() override {
        Input::InputManager::LastActiveInputType.clear();
        Engine::Time::SetTimeScale(1.0f);
        ViewsTest::TearDown();
    }

    // The text component is added first, so it is already on the object when the localising one
    // arrives.
    UI::VitrelLocaliseSmartText* Label(const std::string& name, Engine::Transform* parent) {
        Engine::RectTransform* rect = Child(name, parent, {0, 0}, {400, 40});
        rect->gameObject()->AddComponent<Corvane::UI::SmartText>();
        return rect->gameObject()->AddComponent<UI::VitrelLocaliseSmartText>();
    }

    // The panel is returned switched off, and showing it is left to the test.
    TutorialTextTips* MakeTextTips() {
        Engine::RectTransform* panel = Child("TextTips", canvas->transform(), {400, 500}, {480, 160});
        panel->gameObject()->SetActive(false);
        auto* tips = panel->gameObject()->AddComponent<TutorialTextTips>();
        tips->m_canvasGroup = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
        tips->m_title = Label("Title", panel);
        tips->m_text = Label("Body", panel);
        tips->Hide();  // as the overlay's view controller wakes
        return tips;
    }

    // The pivot is moved to the middle, so the point's anchored position is its centre and can be
    // compared with the centre of a target.
    TutorialPoint* MakePoint(const std::string& name) {
        Engine::RectTransform* rect = Child(name, canvas->transform(), {0, 0}, {60, 60});
        rect->SetPivot({0.5f, 0.5f});
        rect->gameObject()->SetActive(false);
        auto* point = rect->gameObject()->AddComponent<TutorialPoint>();
        point->m_canvasGroup = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
        return point;
    }

    // The title is the second argument, between the touch body and the other three bodies. Each
    // key differs, so a mixed-up argument shows in the checks.
    void Show(TutorialTextTips* tips) { tips->Show("BODY_TOUCH", "TITLE", "BODY_PAD", "BODY_MOUSE", "BODY_KEYS"); }
    // Compares keys rather than displayed text, so the tests need no translations.
    static const std::string& Body(TutorialTextTips* tips) { return tips->m_text->Key(); }
};

// Two bits decide: neither gives the touch text, the controller alone the pad text, the keyboard
// alone the mouse text, and both together the keys text. The pointer bit makes no difference, as
// Pointer with Keyboard still gives the mouse text.
TEST_F(OverlayTest, TheBodyKeyFollowsTheControllerAndKeyboardBits) {
    TutorialTextTips* tips = MakeTextTips();
    Show(tips);
    struct Case {
        Type type;
        const char* key;
    } cases[] = {
        {Type::None, "BODY_TOUCH"},
        {Type::Pointer, "BODY_TOUCH"},
        {Type::Controller, "BODY_PAD"},
        {Type::Keyboard, "BODY_MOUSE"},
        {Type::Pointer | Type::Keyboard, "BODY_MOUSE"},
        {Type::Controller | Type::Keyboard, "BODY_KEYS"},
    };
    for (const Case& c : cases) {
        tips->UpdateText(c.type);
        EXPECT_EQ(Body(tips), c.key) << static_cast<int>(c.type);
        // The title has one key for all input kinds and must survive each update.
        EXPECT_EQ(tips->m_title->Key(), "TITLE");
    }
}

// Show() reads the stored kind of player one, so the first text is right without waiting for an
// event. After that the event drives it.
TEST_F(OverlayTest, TheBodyFollowsInputKindChangesOnlyWhileShown) {
    TutorialTextTips* tips = MakeTextTips();
    Input::InputManager::LastActiveInputType[0] = Type::Controller;
    Show(tips);
    EXPECT_EQ(Body(tips), "BODY_PAD") << "player one's last input kind at once";
    Input::InputManager::OnActiveInputTypeChanged.Invoke(Type::Pointer);
    EXPECT_EQ(Body(tips), "BODY_TOUCH");
    // Following stops when the fade begins, not when it ends, so the text does not change while it
    // disappears.
    tips->HideFade();
    Input::InputManager::OnActiveInputTypeChanged.Invoke(Type::Controller);
    EXPECT_EQ(Body(tips), "BODY_TOUCH");
    Frames(40);
    EXPECT_FALSE(tips->gameObject()->activeSelf()) << "hidden once faded out";
}

TEST_F(OverlayTest, ShowingTwiceUpdatesTheTextsButFadesInAndFollowsOnce) {
    TutorialTextTips* tips = MakeTextTips();
    // Counted first, because other listeners may already be on the event; what matters is the
    // difference of one.
    const size_t listeners = Input::InputManager::OnActiveInputTypeChanged.Count();
    Engine::Time::SetTimeScale(0.0f);  // fades run on real time
    Show(tips);
    // About a quarter of a second, which should land inside the fade. The wide bounds below only
    // make sure that it is neither at its start nor finished.
    Frames(16);
    const float part = tips->Alpha();
    EXPECT_GT(part, 0.2f);
    EXPECT_LT(part, 0.95f);
    tips->Show("OTHER_TOUCH", "OTHER_TITLE", "OTHER_PAD", "OTHER_MOUSE", "OTHER_KEYS");
    EXPECT_EQ(Body(tips), "OTHER_TOUCH");
    EXPECT_EQ(tips->m_title->Key(), "OTHER_TITLE");
    Frames();
    // A restarted fade would have dropped the alpha below the value read before the second Show().
    EXPECT_GE(tips->Alpha(), part) << "the fade goes on instead of starting again";
    EXPECT_EQ(Input::InputManager::OnActiveInputTypeChanged.Count(), listeners + 1);
    Frames(30);
    EXPECT_FLOAT_EQ(tips->Alpha(), 1.0f);
    tips->Hide();
    // One Hide() takes the listener off although Show() was called twice.
    EXPECT_EQ(Input::InputManager::OnActiveInputTypeChanged.Count(), listeners);
}

TEST_F(OverlayTest, ATapTipOnAnArrayTargetPointsAtTheCentreOfThatElement) {
    // The targets are made from left to right, so index 2 is the one at x 500.
    for (float x : {100.0f, 300.0f, 500.0f}) Target("Bricks", true, {x, 200}, {80, 40});
    VitrelTutorialViewController* views = nullptr;
    {
        auto* go = Engine::GameObject::Create("Overlay");
        // The controller must wake after its tips are filled in. The two left out here stay unset,
        // which the calls below do not need.
        go->SetActive(false);
        views = go->AddComponent<VitrelTutorialViewController>();
        views->m_thumbTapTips = MakePoint("Tap");
        views->m_movementAxisControllerTips = MakePoint("Move");
        go->SetActive(true);
    }
    views->ShowThumbTips("Bricks", 2, Tips::ThumbTap);
    TutorialPoint* tap = views->ThumbTip(Tips::ThumbTap);
    EXPECT_TRUE(tap->gameObject()->activeSelf());
    // The centre is the corner plus half the size: 500 + 40 = 540 across and 200 + 20 = 220 up.
    EXPECT_NEAR(Rect(tap)->anchoredPosition().x, 540.0f, 0.01f);
    EXPECT_NEAR(Rect(tap)->anchoredPosition().y, 220.0f, 0.01f);
    EXPECT_EQ(views->ThumbTip(static_cast<Tips>(7)), tap) << "any other kind takes the tap tip";

    // No target has this tag, so the tip goes off the left of the canvas. It has no padding, which
    // is why this is -1000 and not the -1050 of the darkenator's hole.
    views->ShowThumbTips("Nowhere", -1, Tips::Movement);
    EXPECT_NEAR(Rect(views->ThumbTip(Tips::Movement))->anchoredPosition().x, -1000.0f, 0.01f);
}

// A hide has to stop the fades as well as reset the alpha. The 40 frames after HideAll() would let
// a fade-in that was still running bring a tip or the panel back.
TEST_F(OverlayTest, HideAllDuringAFadeInLeavesEveryTipAndThePanelHiddenAndTransparent) {
    Target("Play", false, {600, 300});
    auto* go = Engine::GameObject::Create("Overlay");
    go->SetActive(false);
    auto* views = go->AddComponent<VitrelTutorialViewController>();
    views->m_movementAxisControllerTips = MakePoint("Move");
    views->m_gustAxisControllerTips = MakePoint("Gust");
    views->m_vortexAxisControllerTips = MakePoint("Vortex");
    views->m_thumbTapTips = MakePoint("Tap");
    views->m_tutorialTextTips = MakeTextTips();
    go->SetActive(true);
    // The four kinds share one target, as each has its own point object.
    for (Tips type : {Tips::Movement, Tips::Gust, Tips::Vortex, Tips::ThumbTap}) views->ShowThumbTips("Play", -1, type);
    views->ShowTextTips("BODY_TOUCH", "TITLE", "BODY_PAD", "BODY_MOUSE", "BODY_KEYS");
    Frames(10);
    views->HideAll();
    Frames(40);
    for (Tips type : {Tips::Movement, Tips::Gust, Tips::Vortex, Tips::ThumbTap}) {
        EXPECT_FLOAT_EQ(views->ThumbTip(type)->Alpha(), 0.0f);
        EXPECT_FALSE(views->ThumbTip(type)->gameObject()->activeSelf());
        EXPECT_TRUE(views->ThumbTip(type)->CurrentTargetTag().empty());
    }
    EXPECT_FLOAT_EQ(views->TextTips()->Alpha(), 0.0f);
    EXPECT_FALSE(views->TextTips()->gameObject()->activeSelf());
    EXPECT_FALSE(views->TextTips()->IsShowing());
}

}  // namespace
}  // namespace Vitrel::Tutorial::Test
