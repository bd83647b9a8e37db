// The screen base: content is checked before it is kept, a screen cannot show
// without it, and closing calls the disposing step and the manager's callback
// in the order the manager relies on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/screens/framework/UIController.h"
#include "ui/screens/framework/UIManager.h"

namespace {

using Mirel::UI::IUIContext;
using Mirel::UI::UIController;
using Mirel::UI::Data::DeactivateMode;
using Mirel::UI::Data::IUIControllerData;

// Two unrelated types for each role. The screen below is built for the Menu pair, so the Other
// pair fits the interface that Init and SetContext accept but has to fail the cast to the screen's
// own type.
struct MenuContent final : IUIControllerData {};
struct OtherContent final : IUIControllerData {};
struct MenuContext final : IUIContext {};
struct OtherContext final : IUIContext {};

using Calls = std::vector<std::string>;

// A screen that writes down each step; its hiding routine, when it has one,
// lasts `hidingFrames` frames.
class RecordingScreen final : public UIController<MenuContent, MenuContext> {
public:
    void Activate() override { calls.push_back("Activate"); }
    void Deactivate(DeactivateMode) override { calls.push_back("Deactivate"); }

    // The has flags are read when OnShowing and OnHiding run, so a test sets them before Show or
    // Close. With a flag off, the hook returns an empty routine and there is nothing to wait for.
    bool hasHiding = false;
    int hidingFrames = 2;
    bool hasShowing = false;
    Calls calls;
    // Null until OnIniting runs, so a null here does not prove that null was passed. The call list
    // has to be checked with it.
    std::shared_ptr<MenuContent> initedWith;
    std::shared_ptr<MenuContext> contextGiven;

protected:
    void OnIniting(std::shared_ptr<MenuContent> data) override {
        calls.push_back("OnIniting");
        initedWith = data;
    }
    void OnSetContext(std::shared_ptr<MenuContext> context) override {
        calls.push_back("OnSetContext");
        contextGiven = context;
    }
    Base::Routine OnShowing() override {
        calls.push_back("OnShowing");
        return hasShowing ? Showing() : Base::Routine{};
    }
    Base::Routine OnHiding() override {
        calls.push_back("OnHiding");
        return hasHiding ? Hiding() : Base::Routine{};
    }
    void OnDisposing() override { calls.push_back("OnDisposing"); }

private:
    Base::Routine Showing() {
        co_yield Base::NextFrame{};
        calls.push_back("shown");
    }
    Base::Routine Hiding() {
        // Yields once per frame to wait and writes its line after the last one. With hidingFrames
        // at 2, "hidden" is missing after one frame and present by the third; at 0 it would be
        // written without waiting.
        for (int i = 0; i < hidingFrames; ++i) co_yield Base::NextFrame{};
        calls.push_back("hidden");
    }
};

class ScreenBase : public ::testing::Test {
protected:
    // The object is switched off before the screen is added, so a later active state can be
    // credited to Show. The application is a member and is therefore built before this body
    // creates an object.
    ScreenBase() {
        Engine::GameObject* object = Engine::GameObject::Create("Screen");
        object->SetActive(false);
        screen = object->AddComponent<RecordingScreen>();
    }

    // Brings the screen to the open state and drops the steps that led there, so a test sees just
    // what closing does. It can be called again on the same screen, as the table of closing cases
    // does on each pass.
    void Shown() {
        screen->Init(std::make_shared<MenuContent>());
        screen->Show();
        screen->calls.clear();
    }

    Engine::Application app;
    RecordingScreen* screen = nullptr;
};

TEST_F(ScreenBase, ShowingWithoutContentIsRefusedAndLeavesTheObjectHidden) {
    // Caught by hand because the message is checked as well as the type. FAIL ends the test at
    // once if Show returns normally.
    try {
        screen->Show();
        FAIL() << "Show without content went through";
    } catch (const Base::Exception& e) {
        EXPECT_STREQ(e.what(), "Initialize ui first!");
    }
    // The refusal has to come before any side effect: the object is still inactive and no hook has
    // run.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->calls, Calls{});
}

TEST_F(ScreenBase, ContentOfAnotherTypeIsRefusedAndNotKept) {
    EXPECT_THROW(screen->Init(std::make_shared<OtherContent>()), Base::InvalidCastException);
    EXPECT_THROW(screen->SetContext(std::make_shared<OtherContext>()), Base::InvalidCastException);
    EXPECT_EQ(screen->calls, Calls{});
    // Show is used as the probe for what was kept. Had the rejected content been stored in spite
    // of the exception, the screen would count as initialised and this call would go through.
    EXPECT_THROW(screen->Show(), Base::Exception);

    screen->Init(nullptr);  // null stays null and still reaches the screen
    EXPECT_EQ(screen->calls, Calls{"OnIniting"});
    EXPECT_EQ(screen->initedWith, nullptr);
}

TEST_F(ScreenBase, ShowActivatesTheObjectAndRunsTheShowingRoutine) {
    auto content = std::make_shared<MenuContent>();
    auto context = std::make_shared<MenuContext>();
    // Set before Show, because OnShowing decides then whether to return a routine.
    screen->hasShowing = true;
    screen->Init(content);
    screen->SetContext(context);
    screen->Show();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->initedWith, content);
    EXPECT_EQ(screen->contextGiven, context);
    // Showing waits for one frame, so two frames are enough for "shown" to land last in the list.
    app.RunFrames(2, 1.0 / 60);
    EXPECT_EQ(screen->calls, (Calls{"OnIniting", "OnSetContext", "OnShowing", "shown"}));
}

// Without a hiding routine the callback runs inside Close, ahead of OnDisposing. With one,
// OnDisposing still runs inside Close, while the routine is pending, and the callback waits for
// the routine's end. Code in OnDisposing therefore can't assume that the hiding has finished.
TEST_F(ScreenBase, CloseCallsBackAtOnceOrWhenTheHidingRoutineEnds) {
    struct Case {
        const char* name;
        bool hasHiding;
        bool withCallback;
        Calls atClose;
        Calls afterHiding;
    };
    // Each row gives the steps seen when Close returns and those added by later frames. In the
    // "hiding" row, Close leaves OnHiding and OnDisposing; three frames later the list, cleared in
    // between, holds "hidden" and then "callback".
    const Case cases[] = {
        {"no hiding", false, true, {"OnHiding", "callback", "OnDisposing"}, {}},
        {"hiding", true, true, {"OnHiding", "OnDisposing"}, {"hidden", "callback"}},
        {"no hiding, no callback", false, false, {"OnHiding", "OnDisposing"}, {}},
        {"hiding, no callback", true, false, {"OnHiding", "OnDisposing"}, {"hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown();
        screen->hasHiding = c.hasHiding;
        // Stays empty for the rows without a callback, so Close is also tried with a function that
        // must not be invoked.
        std::function<void()> callback;
        if (c.withCallback) callback = [this] { screen->calls.push_back("callback"); };
        screen->Close(callback);
        EXPECT_EQ(screen->calls, c.atClose);
        screen->calls.clear();
        // One frame is too short for a two-frame routine, so nothing may have been added yet. The
        // two frames that follow bring the total to three, enough for it to end.
        app.RunFrames(1, 1.0 / 60);
        EXPECT_EQ(screen->calls, Calls{}) << "the hiding routine ended early";
        app.RunFrames(2, 1.0 / 60);
        EXPECT_EQ(screen->calls, c.afterHiding);
    }
}

// The inactive object can't play the routine, so waiting for its end would leave the caller
// without an answer. OnHiding is still asked and returns a routine, but "hidden" is not recorded
// and the callback arrives before Close returns.
TEST_F(ScreenBase, AHiddenScreenStillCallsBackWhenItCannotPlayItsHiding) {
    Shown();
    screen->hasHiding = true;
    screen->gameObject()->SetActive(false);  // covered by a popup
    bool called = false;
    screen->Close([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(screen->calls, (Calls{"OnHiding", "OnDisposing"}));
}

// The base manager accepts Start and answers the rest with NotImplementedException, including
// queries and Dispose. Code that holds one directly can't treat even a read such as GetCurrentUi
// as harmless.
TEST(InertUIManager, StartsAndRefusesEverythingElse) {
    Mirel::UI::UIManager manager;
    EXPECT_NO_THROW(manager.Start());
    std::vector<Mirel::UI::UIStackEntry> stack;
    EXPECT_THROW(manager.Push(Mirel::UI::Data::UIId(2), nullptr), Base::NotImplementedException);
    EXPECT_THROW(manager.Pop(), Base::NotImplementedException);
    EXPECT_THROW(manager.GetCurrentUiId(), Base::NotImplementedException);
    EXPECT_THROW(manager.GetCurrentUi(), Base::NotImplementedException);
    EXPECT_THROW(manager.GetCurrentUIStack(stack), Base::NotImplementedException);
    EXPECT_THROW(manager.Dispose(), Base::NotImplementedException);
    EXPECT_THROW(manager.Close<RecordingScreen>(), Base::NotImplementedException);
    EXPECT_NE(Mirel::UI::UIManagerCreator::Create(), nullptr);
}

TEST(InertUIManager, TheStartupFaceTakesOnlyScreenData) {
    Mirel::UI::UIManager manager;
    // Going through the startup interface selects its own Init, which checks the data's type
    // before passing it on. The exception tells which stage refused: ArgumentException for the
    // type check, NotImplementedException for the manager's Init behind it.
    Vitrel::IUIManager& startupFace = manager;
    // Not a screen table: a wiring error, named before anything is built.
    EXPECT_THROW(startupFace.Init(std::make_shared<Vitrel::NullUIData>(), nullptr), Base::ArgumentException);
    // Null and screen data go on to the manager itself (which refuses here).
    EXPECT_THROW(startupFace.Init(nullptr, nullptr), Base::NotImplementedException);
}

}  // namespace
