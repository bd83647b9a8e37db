// The focus rule: every focus report updates the listener and raises its
// event; it pauses the screen on top when focus is lost during play, or on
// any change while the unpause countdown shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "input/AppFocusListener.h"
#include "input/UIContentDataHolder.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "shell/startup/Services.h"

namespace {

using namespace Vitrel::Input;
using Vitrel::InputMode;

// Screen content that counts its pauses.
class CountingContent final : public IUIContentData {
public:
    void Pause() override { ++pauses; }
    int pauses = 0;
};

class FocusRule : public ::testing::Test {
protected:
    FocusRule() {
        ResetHolder();
        listener = Engine::GameObject::Create("AppFocusListener")->AddComponent<AppFocusListener>();
        listener->OnFocusEvent.Add(record);
        services->InputManager = input;
        holder().SetUiContentData(content);
    }
    ~FocusRule() override { ResetHolder(); }

    static UIContentDataHolder& holder() { return UIContentDataHolder::GetInstance(); }
    static void ResetHolder() {
        holder().IsPaused = false;
        holder().IsUnPausing = false;
        holder().clearUiContentData();
    }

    Engine::Application app;
    AppFocusListener* listener = nullptr;
    std::shared_ptr<Vitrel::Services> services = std::make_shared<Vitrel::Services>();
    std::shared_ptr<Vitrel::NullInputManager> input = std::make_shared<Vitrel::NullInputManager>();
    std::shared_ptr<CountingContent> content = std::make_shared<CountingContent>();
    std::vector<bool> events;
    Base::Delegate<void(bool)> record{[this](bool focus) { events.push_back(focus); }};
};

TEST_F(FocusRule, PausesOnlyWhenFocusIsLostDuringPlayOrTheCountdownShows) {
    struct Case {
        InputMode mode;
        bool paused, unPausing, hasFocus;
        int pauses;
    };
    const Case cases[] = {
        {InputMode::Game, false, false, false, 1},    // lost during play
        {InputMode::Game, true, false, false, 0},     // lost again while paused
        {InputMode::Game, false, false, true, 0},     // regained during play
        {InputMode::UI, false, false, false, 0},      // lost in the menus
        {InputMode::Disabled, false, false, false, 0},
        {InputMode::UI, false, true, true, 1},        // regained during the countdown
        {InputMode::Game, true, true, false, 1},      // lost during the countdown
    };
    listener->Initialise(services);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " paused " << c.paused
                                        << " unpausing " << c.unPausing << " focus " << c.hasFocus);
        input->SetMode(c.mode);
        holder().IsPaused = c.paused;
        holder().IsUnPausing = c.unPausing;
        content->pauses = 0;
        events.clear();
        listener->OnApplicationFocus(c.hasFocus);
        EXPECT_EQ(content->pauses, c.pauses);
        EXPECT_EQ(listener->HasFocus(), c.hasFocus);
        EXPECT_EQ(events, std::vector<bool>{c.hasFocus});
    }
}

TEST_F(FocusRule, TheApplicationsFocusChangesReachTheListener) {
    EXPECT_TRUE(listener->HasFocus());
    listener->Initialise(services);
    input->SetMode(InputMode::Game);
    app.SetFocused(false);
    EXPECT_FALSE(listener->HasFocus());
    EXPECT_EQ(content->pauses, 1);
    app.SetFocused(true);
    EXPECT_TRUE(listener->HasFocus());
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
}

TEST_F(FocusRule, WithoutServicesOrAnInputServiceOrContentTheRuleOnlyReports) {
    input->SetMode(InputMode::Game);
    listener->OnApplicationFocus(false);  // before the start-up hands the services over
    EXPECT_EQ(content->pauses, 0);

    services->InputManager.reset();
    listener->Initialise(services);
    listener->OnApplicationFocus(false);
    EXPECT_EQ(content->pauses, 0);

    services->InputManager = input;
    holder().clearUiContentData();
    listener->OnApplicationFocus(false);  // no screen content: nothing to pause, no crash

    holder().SetUiContentData(content);
    services.reset();  // the services ended before the scene
    listener->OnApplicationFocus(false);
    EXPECT_EQ(content->pauses, 0);
    EXPECT_FALSE(listener->HasFocus());
    EXPECT_EQ(events, (std::vector<bool>{false, false, false, false}));
}

TEST_F(FocusRule, UnloadedScreenContentReadsAsNone) {
    holder().SetUiContentData(content);
    EXPECT_EQ(holder().UiContentData(), content);
    content.reset();
    EXPECT_EQ(holder().UiContentData(), nullptr);
}

}  // namespace
