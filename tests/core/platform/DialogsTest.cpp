#include "PlatformFixture.h"
#include "core/platform/AlertView.h"
#include "core/platform/DeepLinkReceiver.h"
#include "core/platform/WebView.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core::Testing {
namespace {

// Listener names are numbered by static counters, so without zeroing them a name like
// AlertViewListener_1 would depend on the tests run before in the same process. The screen reset
// undoes the sizes set by the hitbox test.
class DialogsTest : public PlatformFixture {
protected:
    DialogsTest() {
        AlertView::s_alertViewCount = 0;
        WebView::s_webViewCount = 0;
    }
    ~DialogsTest() override { Engine::Screen::Reset(); }
    void Frame() { app.RunFrames(1, 0.02); }
};

TEST_F(DialogsTest, AlertListenersAreNumberedFromOneUnderTheCallersObject) {
    Engine::GameObject* parent = Engine::GameObject::Create("Backend");
    AlertView first(parent);
    AlertView second(parent);
    // Asserted, not just expected, because the lines below dereference the pointer.
    ASSERT_NE(first.SceneObject(), nullptr);
    EXPECT_EQ(first.SceneObject()->name(), "AlertViewListener_1");
    EXPECT_EQ(second.SceneObject()->name(), "AlertViewListener_2");
    EXPECT_EQ(first.SceneObject()->transform()->parent(), parent->transform());
    const auto alerts = Dialogs().Alerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].listener, "AlertViewListener_1");
    EXPECT_EQ(alerts[0].responseMessage, "OnAlertResponse");
}

TEST_F(DialogsTest, ShowPassesOneToThreeButtonsAndDisplayAlways) {
    AlertView alert(nullptr);
    struct Case {
        int buttons;
        bool always;
    };
    // One alert is shown four times and stays record 0, so each case has to overwrite the one
    // before. The last case goes from three buttons back to one: the texts of buttons 1 and 2 must
    // be gone again.
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{1, true}}) {
        if (c.always) alert.ShowAlways("T", "M", "a");
        else if (c.buttons == 1) alert.Show("T", "M", "a");
        else if (c.buttons == 2) alert.Show("T", "M", "a", "b");
        else alert.Show("T", "M", "a", "b", "c");
        const auto shown = Dialogs().Alerts().at(0);
        EXPECT_EQ(shown.title, "T");
        EXPECT_EQ(shown.message, "M");
        EXPECT_EQ(shown.displayAlways, c.always);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown.buttons[i].has_value(), i < c.buttons) << c.buttons << " " << i;
        EXPECT_TRUE(alert.IsVisible());
    }
    alert.Hide();
    EXPECT_FALSE(alert.IsVisible());
}

TEST_F(DialogsTest, ResponsesRaiseTheButtonOrAreLoggedAsUnrecognised) {
    AlertView alert(nullptr);
    std::vector<int> pressed;
    alert.ButtonPressed.Add([&](int index) { pressed.push_back(index); });
    alert.Show("T", "M", "a", "b", "c");
    struct Case {
        const char* response;
        int raised;  // -1: nothing raised, the unrecognised line logged
    };
    // The response is text that must parse as a whole number from 0 to 2. Spaces around it are
    // accepted, so " 2 " raises 2. An index outside the range, a fraction, plain text, nothing at
    // all, or a number too large for a 32-bit int raises no event and is logged instead.
    const Case cases[] = {{"1", 1}, {"0", 0}, {" 2 ", 2}, {"3", -1}, {"-1", -1},
                          {"abc", -1}, {"", -1}, {"1.5", -1}, {"99999999999", -1}};
    for (const Case& c : cases) {
        // Both recorders are emptied because the counts below are per response, not running
        // totals.
        pressed.clear();
        lines.clear();
        ASSERT_TRUE(Dialogs().RespondRaw(0, c.response));
        Frame();
        // The incoming message is logged once whether or not its response is understood.
        EXPECT_EQ(CountLines("OnAlertResponse"), 1) << c.response;
        if (c.raised >= 0) {
            EXPECT_EQ(pressed, std::vector<int>{c.raised}) << c.response;
            EXPECT_EQ(CountLines("Unrecognised"), 0) << c.response;
        } else {
            EXPECT_TRUE(pressed.empty()) << c.response;
            EXPECT_EQ(CountLines(std::string("Unrecognised AlertView Response Code: ") + c.response), 1) << c.response;
        }
    }
}

TEST_F(DialogsTest, AListenerThatOutlivesItsAlertAnswersNothing) {
    auto alert = std::make_unique<AlertView>(nullptr);
    alert->Show("T", "M", "a");
    alert.reset();
    Dialogs().PressButton(0, 0);
    Frame();  // no crash, nothing to raise
    // The message still arrived and was logged, so the listener object was there; only the alert
    // behind it was gone.
    EXPECT_EQ(CountLines("OnAlertResponse"), 1);
}

TEST_F(DialogsTest, TheWebViewHitboxFollowsTheScreensOrientation) {
    struct Case {
        int width, height;
        std::optional<Engine::Vector2> landscape, portrait;
        float x, y;
    };
    // Landscape needs a width strictly greater than the height, so 1080x1080 takes the portrait
    // values. Without positions from the caller the hitbox is at 0.25, 0.5 in landscape and at 1,
    // one third in portrait; with both given, the orientation picks which of them is used.
    const Case cases[] = {
        {1920, 1080, std::nullopt, std::nullopt, 0.25f, 0.5f},
        {1080, 1920, std::nullopt, std::nullopt, 1.0f, 0.33333334f},
        {1080, 1080, std::nullopt, std::nullopt, 1.0f, 0.33333334f},  // not wider than tall
        {1920, 1080, Engine::Vector2{0.1f, 0.2f}, Engine::Vector2{0.3f, 0.4f}, 0.1f, 0.2f},
        {1080, 1920, Engine::Vector2{0.1f, 0.2f}, Engine::Vector2{0.3f, 0.4f}, 0.3f, 0.4f},
    };
    size_t index = 0;
    for (const Case& c : cases) {
        // The page is read straight after construction, so the screen size has to be in place
        // before the view is made.
        Engine::Screen::SetNativeFacts(c.width, c.height, 160, Engine::Rect(0, 0, float(c.width), float(c.height)));
        WebView view("close.png", "Close", true, c.landscape, c.portrait);
        // Each view is gone at the end of its round but its page stays in the list, so the index
        // keeps growing. After the increment it equals the listener's number: page 0 belongs to
        // WebViewListener_1.
        const auto page = Dialogs().Pages().at(index++);
        EXPECT_EQ(static_cast<float>(page.hitboxX), c.x) << c.width << "x" << c.height;
        EXPECT_EQ(static_cast<float>(page.hitboxY), c.y) << c.width << "x" << c.height;
        EXPECT_EQ(page.listener, "WebViewListener_" + std::to_string(index));
        EXPECT_EQ(page.closedMessage, "OnWebViewClosed");
        EXPECT_EQ(page.loadedMessage, "OnWebViewLoaded");
        EXPECT_EQ(page.errorMessage, "OnWebViewError");
        EXPECT_TRUE(page.useOverlayHitbox);
        EXPECT_EQ(page.closeText, "Close");
        EXPECT_TRUE(page.javaScriptEnabled);
    }
}

TEST_F(DialogsTest, WebViewMessagesSetItsState) {
    WebView view("close.png");
    std::vector<std::string> events;
    // One event carries both outcomes, and the flag tells a finished load from a failed one.
    view.WebViewLoaded.Add([&](bool ok) { events.push_back(ok ? "loaded" : "failed"); });
    view.WebViewClosed.Add([&] { events.push_back("closed"); });
    view.Load("https://example.test/page");
    view.Show();
    EXPECT_EQ(Dialogs().Pages().at(0).url, "https://example.test/page");
    EXPECT_TRUE(Dialogs().Pages().at(0).visible);

    Dialogs().FinishLoading(0);
    Frame();
    EXPECT_TRUE(view.Loaded());
    // A failure after a successful load takes Loaded() back to false.
    Dialogs().FailLoading(0, "net::ERR_NAME_NOT_RESOLVED");
    Frame();
    EXPECT_FALSE(view.Loaded());
    EXPECT_EQ(CountLines("OnWebViewError:net::ERR_NAME_NOT_RESOLVED"), 1);
    Dialogs().ClosePage(0);
    Frame();
    EXPECT_TRUE(view.Closed());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failed", "closed"}));
    view.Show();  // showing again clears the closed flag
    EXPECT_FALSE(view.Closed());
    view.Hide();
    EXPECT_FALSE(Dialogs().Pages().at(0).visible);
}

TEST_F(DialogsTest, TheWebViewListenerSurvivesSceneLoadsUntilDisposed) {
    WebView view("close.png");
    // The Ref tests false once its object is destroyed, which a raw pointer could not tell after
    // Dispose().
    Engine::Ref<Engine::GameObject> listener = view.SceneObject();
    ASSERT_TRUE(listener);
    EXPECT_TRUE(listener->keptAcrossLoads());
    view.Dispose();
    Frame();
    EXPECT_FALSE(listener);
    view.Dispose();  // twice is harmless
    Dialogs().FinishLoading(0);
    Frame();
    EXPECT_EQ(CountLines("OnWebViewLoaded"), 0);  // nobody listens any more
}

// ProcessURL is the hook for links that passed the base class's own checks, so recording its calls
// shows what was let through.
class RecordingReceiver : public DeepLinkReceiver {
public:
    std::vector<std::string> processed;

protected:
    void ProcessURL(const std::string& url) override { processed.push_back(url); }
};

TEST_F(DialogsTest, DeepLinksAreLoggedAndOnlyNonEmptyOnesProcessed) {
    Engine::GameObject* object = Engine::GameObject::Create("DeepLinks");
    auto* receiver = object->AddComponent<RecordingReceiver>();
    EXPECT_EQ(Player().DeepLinkReceiverName(), "DeepLinks");
    // Both links are accepted by the player and handled within the same frame; the empty one is
    // dropped later, after it has been logged.
    ASSERT_TRUE(Player().OpenURL("vitrel://world/3"));
    ASSERT_TRUE(Player().OpenURL(""));
    Frame();
    EXPECT_EQ(receiver->processed, std::vector<std::string>{"vitrel://world/3"});
    EXPECT_EQ(CountLines("Attempted to open URL: 'vitrel://world/3'"), 1);
    EXPECT_EQ(CountLines("Attempted to open URL: ''"), 1);
    // Two in total, so the empty link causes no further platform line of its own.
    EXPECT_EQ(CountLines("[Platform]"), 2);
}

}  // namespace
}  // namespace Corvane::Core::Testing
