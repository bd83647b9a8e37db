// The start action (menu background and title screen) and the action that
// resumes a paused game, over the real screen stack, input manager, time
// controller and audio controller.
#include "NavigationFixture.h"
#include "engine/content/ContentType.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "input/InputManager.h"
#include "input/UIContentDataHolder.h"
#include "shell/audio/AudioController.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/screens/framework/IAnimatedBack.h"

namespace Vitrel::UI::Test {
namespace {

// The smallest animated background: it only exists.
class PlainBack final : public Engine::Cloneable<PlainBack, Engine::Behaviour>, public IAnimatedBack {
public:
    // The bodies are empty, so the tests know a background only by its object: whether it exists,
    // which instance it is and how its transform is set.
    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
};

// The fixture supplies start actions that differ only in their background: a proper one, none at
// all, and a template lacking the needed component. All three name the same view, so any
// difference in outcome comes from the background.
class StartAndResume : public Navigation {
protected:
    void SetUp() override {
        // The name must be registered before the base set-up, as the Animated template below
        // refers to its component by it.
        Engine::ContentType<PlainBack>("Vitrel.Test.PlainBack");
        Navigation::SetUp();
    }
    void WriteActions() override {
        // The scale of 3 is deliberately not the default, so that the first test can tell a scale
        // reset by the action from one merely left alone.
        content.Write("Backs/Animated.json", R"({"$type": "Template", "root": {"name": "AnimatedBack",
            "transform": {"localScale": {"x": 3, "y": 3, "z": 3}},
            "components": [{"$type": "Vitrel.Test.PlainBack"}]}})");
        // This template loads and can be instantiated, but has no IAnimatedBack component, which
        // is a different failure from having no template.
        content.Write("Backs/Plain.json", R"({"$type": "Template", "root": {"name": "NotABack"}})");
        const std::string title = R"("_startUIData": {"$ref": "Views/Menu"})";
        WriteAction("StartGame", "StartGameAction", title + R"(, "_animatedBack": {"$ref": "Backs/Animated"})");
        WriteAction("StartWithoutBack", "StartGameAction", title);
        WriteAction("StartWithPlainObject", "StartGameAction", title + R"(, "_animatedBack": {"$ref": "Backs/Plain"})");
        WriteAction("Exit", "ExitToMainMenuAction");
    }
};

TEST_F(StartAndResume, EachStartMakesANewBackgroundAndOpensTheTitleScreen) {
    auto start = Action("StartGame");
    ASSERT_TRUE(start->Do(nullptr));
    EXPECT_EQ(UIIdConverter::ToEnum(manager->GetCurrentUiId()), VitrelUIId::Start);
    ASSERT_NE(Current(), nullptr);
    // The fixture's UI data maps the Start id to Screens/Title, and the suffix shows that the
    // screen is an instance of that template.
    EXPECT_EQ(Current()->gameObject()->name(), "Title(Clone)");
    auto* first = dynamic_cast<PlainBack*>(context->AnimatedBack());
    ASSERT_NE(first, nullptr);
    // The background stands at the root of the scene instead of under a screen, and its scale is 1
    // where the template says 3.
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->transform()->localScale(), Engine::Vector3::one());

    // The same action object runs twice. The context then points at the newer background, while
    // both objects remain in the scene.
    ASSERT_TRUE(start->Do(nullptr));
    auto* second = dynamic_cast<PlainBack*>(context->AnimatedBack());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->gameObject()->IsDestroyed());  // the earlier one is left in place
    EXPECT_EQ(app.FindObjectsOfType<PlainBack>().size(), 2u);
}

// A start whose template is missing or carries no background reports it,
// keeps the background the context had, and still opens the title screen.
TEST_F(StartAndResume, AStartWithoutABackgroundReportsItAndStillOpensTheTitle) {
    // A good start comes first, so that the context holds a background which the failing starts
    // could wrongly replace or clear.
    ASSERT_TRUE(Action("StartGame")->Do(nullptr));
    IAnimatedBack* back = context->AnimatedBack();
    for (const char* name : {"StartWithoutBack", "StartWithPlainObject"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Action(name)->Do(nullptr));
        EXPECT_EQ(context->AnimatedBack(), back);
        EXPECT_EQ(UIIdConverter::ToEnum(manager->GetCurrentUiId()), VitrelUIId::Start);
        EXPECT_NE(Current(), nullptr);
    }
    // Each of the two failures has its own message, so the log tells a missing template from an
    // unsuitable one.
    EXPECT_NE(log.Text().find("StartGameAction: no animated background template"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("the background template NotABack carries no animated background"), std::string::npos);
}

// This adds the services that leaving a paused game needs. The context gets plain pointers to
// them, while the fixture owns the time controller, input manager and rumble controller.
class Resume : public StartAndResume {
protected:
    void SetUp() override {
        StartAndResume::SetUp();
        // The time controller is built first because the input manager is constructed on a
        // reference to it.
        time = std::make_unique<Gameplay::TimeControllerTimeScale>(*hub);
        input = std::make_unique<Input::InputManager>(*hub, *time, nullptr);
        audio = Engine::GameObject::Create("Audio")->AddComponent<Audio::AudioController>();
        context->SetTimeController(time.get());
        context->SetInputManager(input.get());
        context->SetRumbleController(&rumble);
        context->SetAudioController(audio);
    }
    void TearDown() override {
        // The holder is a singleton that outlives the test, so a pause flag left set would leak
        // into the next one.
        Input::UIContentDataHolder::GetInstance().IsPaused = false;
        // The input manager goes before the time controller it refers to, in the reverse order of
        // construction.
        input.reset();
        time.reset();
        StartAndResume::TearDown();
    }

    std::unique_ptr<Gameplay::TimeControllerTimeScale> time;
    std::unique_ptr<Input::InputManager> input;
    NullNativeInputController rumble;
    Audio::AudioController* audio = nullptr;
};

TEST_F(Resume, ExitToMainMenuResumesAPausedOrRunningGameWithMenuInput) {
    // The running pass shows that the action does not depend on a pause: it ends in the same state
    // and logs the same line.
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        // Starting from Game makes the UI mode expected below a real change, also in the second
        // pass, where the first has left UI behind.
        input->SetMode(InputMode::Game);
        if (paused) {
            time->Pause();
            Input::UIContentDataHolder::GetInstance().IsPaused = true;
        }
        Frames(1);
        // The search starts at this offset, so the second pass cannot be satisfied by the line
        // logged in the first.
        const size_t before = log.Text().size();
        ASSERT_TRUE(Action("Exit")->Do(nullptr));
        EXPECT_FALSE(time->IsPaused());
        EXPECT_FALSE(Input::UIContentDataHolder::GetInstance().IsPaused);
        EXPECT_EQ(input->GetMode(), InputMode::UI);
        EXPECT_NE(log.Text().find("ExitToMainMenuAction Game unpaused", before), std::string::npos) << log.Text();
        EXPECT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::Start});  // no navigation
    }
}

TEST_F(Resume, ExitToMainMenuWithoutItsServicesChangesNothing) {
    time->Pause();
    Input::UIContentDataHolder::GetInstance().IsPaused = true;
    // Only the audio controller is taken away; time and input are still there and could have been
    // changed.
    context->SetAudioController(nullptr);
    EXPECT_THROW(Action("Exit")->Do(nullptr), Base::InvalidOperationException);
    // Both pause states survive the exception, so the action has to find the missing service
    // before it changes either. Moving that check after the unpausing would leave a half-resumed
    // game.
    EXPECT_TRUE(time->IsPaused());
    EXPECT_TRUE(Input::UIContentDataHolder::GetInstance().IsPaused);
}

}  // namespace
}  // namespace Vitrel::UI::Test
