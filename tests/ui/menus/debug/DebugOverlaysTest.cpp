// The on-screen log views: the line view keeps at most 26 lines, drops long
// texts and shows queued lines one a frame; the message view keeps the last
// seven messages that are not plain logs, in their form, and a second one
// destroys itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/menus/debug/OnScreenLog.h"
#include "ui/menus/debug/TempDebagToScrin.h"

namespace {

using Engine::LogType;
using Vitrel::UI::OnScreenLog;
using Vitrel::UI::TempDebagToScrin;

// Each test has its own application, whose frames are run by hand. The previous sink is kept and
// put back, so the silencing ends with the test.
class DebugOverlays : public ::testing::Test {
protected:
    // The engine's console output is not the subject here.
    void SetUp() override { previous = Engine::Debug::SetSink([](LogType, std::string_view) {}); }
    void TearDown() override { Engine::Debug::SetSink(previous); }
    Engine::GameObject* UIObject(const char* name) { return Engine::GameObject::CreateWith<Engine::RectTransform>(name); }

    Engine::Application app;
    Engine::Debug::Sink previous;
};

TEST_F(DebugOverlays, TheLineViewKeepsTheLast26LinesAndDropsLongTexts) {
    Engine::GameObject* object = UIObject("Lines");
    auto* label = object->AddComponent<Engine::MeshTextLabel>();
    auto* view = object->AddComponent<TempDebagToScrin>();
    EXPECT_EQ(TempDebagToScrin::instans.get(), view);
    for (int i = 0; i < 30; ++i) Engine::Debug::Log("line " + std::to_string(i));
    ASSERT_EQ(view->Lines().size(), 26u);
    EXPECT_EQ(view->Lines().front(), "line 4");
    EXPECT_EQ(view->Lines().back(), "line 29");
    // The limit is exclusive: 499 characters are shown, 500 are dropped.
    struct Case {
        size_t length;
        bool shown;
    } cases[] = {{499, true}, {500, false}, {2000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Engine::Debug::LogWarning(std::string(c.length, 'x'));
        // After a dropped text the last line is still the one of 499 characters, which differs in
        // length from the text just logged.
        EXPECT_EQ(view->Lines().back() == std::string(c.length, 'x'), c.shown);
        EXPECT_EQ(view->Lines().size(), 26u);
    }
    // Each line ends in a newline, the last one included.
    std::string expected;
    for (const std::string& line : view->Lines()) expected += line + "\n";
    EXPECT_EQ(label->text(), expected);

    // The queue is static, so lines are pushed without reaching for a view. The two frames below
    // take both out again, and nothing is left for another test.
    TempDebagToScrin::DebugQueue.push("queued one");
    TempDebagToScrin::DebugQueue.push("queued two");
    app.RunFrames(1, 0.02);
    EXPECT_EQ(view->Lines().back(), "queued one") << "one queued line a frame";
    app.RunFrames(1, 0.02);
    EXPECT_EQ(view->Lines().back(), "queued two");

    view->SetEnabled(false);
    Engine::Debug::Log("after");
    EXPECT_NE(view->Lines().back(), "after") << "a disabled view no longer listens";
}

TEST_F(DebugOverlays, TheMessageViewKeepsTheLastSevenMessagesThatAreNotPlainLogs) {
    Engine::GameObject* object = UIObject("Messages");
    auto* text = object->AddComponent<Engine::Text>();
    // Switched off so that _text is set before the view wakes up.
    object->SetActive(false);
    auto* view = object->AddComponent<OnScreenLog>();
    view->_text = text;
    object->SetActive(true);
    ASSERT_EQ(OnScreenLog::Instance(), view);

    Engine::Debug::Log("plain");
    EXPECT_TRUE(view->Messages().empty());
    // Raised directly in order to supply a stack, which then appears as a third line. The error
    // and assertion further down are formed without one.
    Engine::Debug::RaiseLogMessage(LogType::Exception, "boom", "at Frame()");
    EXPECT_EQ(view->Text(), "\nType: Exception\nMessage: boom\nStack: at Frame()");
    // The exception and eight warnings make nine messages. With room for seven, the exception and
    // "warning 0" drop out and "warning 1" leads.
    for (int i = 0; i < 8; ++i) Engine::Debug::LogWarning("warning " + std::to_string(i));
    ASSERT_EQ(view->Messages().size(), OnScreenLog::MAXMessages);
    EXPECT_EQ(view->Messages().front().LogString, "warning 1");
    Engine::Debug::LogError("bad");
    Engine::Debug::LogAssertion("false");
    EXPECT_EQ(view->Messages().back().Form(), "\nType: Assert\nMessage: false");
    // The error was logged just before the assertion, so it is the last but one.
    EXPECT_EQ(view->Messages()[view->Messages().size() - 2].Form(), "\nType: Error\nMessage: bad");
    EXPECT_EQ(text->text(), view->Text());

    // A second one leaves the first in charge.
    Engine::GameObject* second = UIObject("Second");
    second->AddComponent<OnScreenLog>();
    // One frame is enough for the second view to remove itself. Only the component goes: its
    // object is still there to be asked.
    app.RunFrames(1, 0.02);
    EXPECT_EQ(OnScreenLog::Instance(), view);
    EXPECT_EQ(second->GetComponent<OnScreenLog>(), nullptr);
    const size_t before = view->Messages().size();
    Engine::Debug::LogWarning("once");
    EXPECT_EQ(view->Messages().back().LogString, "once");
    EXPECT_EQ(view->Messages().size(), before) << "the queue is full: the oldest went";
}

}  // namespace
