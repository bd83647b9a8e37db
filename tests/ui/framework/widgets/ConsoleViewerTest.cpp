// The on-screen console over the program's log: entries as they are
// shown, the cap, a hidden panel, and messages from another thread.
#include "ui/framework/widgets/ConsoleViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using Corvane::UI::ConsoleViewer;
using Engine::GameObject;

class ConsoleViewerTest : public ::testing::Test {
protected:
    // The log is counted between the load and the instantiation, so only messages up to the load
    // can fail this check; what the console logs when it starts is left to the tests.
    ConsoleViewerTest() {
        RegisterGameContent();
        canvas = GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        auto made = Engine::Resources::Load<Engine::Template>("UI/ConsoleViewer");
        EXPECT_NE(made, nullptr);
        EXPECT_EQ(quiet.Count(Engine::LogType::Warning) + quiet.Count(Engine::LogType::Error), 0) << quiet.Text();
        // After a failed load the console stays null, which is why each test asserts it first.
        if (made) console = made->Instantiate(canvas->transform())->GetComponent<ConsoleViewer>();
    }
    ~ConsoleViewerTest() override { Engine::Resources::UnloadAll(); }

    // The label's whole text: every kept entry in order, each followed by one line break.
    std::string Shown() const { return console->m_text->text(); }

    // The console's own lines stay out of the test's output.
    Engine::ScopedLogCapture quiet;
    // Members are destroyed in reverse order, so declaring the application after the capture keeps
    // lines logged during its shutdown captured too.
    Engine::Application app;
    Engine::Canvas* canvas = nullptr;
    ConsoleViewer* console = nullptr;
};

TEST_F(ConsoleViewerTest, StartsWithItsOwnLineOnTheUICategory) {
    ASSERT_NE(console, nullptr);
    ASSERT_EQ(console->Logs().size(), 1u);
    const std::string& first = console->Logs().front();
    // A search with rfind limited to position 0 can match only at the start, so this is a prefix
    // test.
    EXPECT_EQ(first.rfind("<color=#05F>[Log]</color> ", 0), 0u) << first;
    EXPECT_NE(first.find("[UI]"), std::string::npos) << first;
    EXPECT_NE(first.find("Console Viewer Initialized"), std::string::npos) << first;
    EXPECT_EQ(Shown(), first + "\n");
}

TEST_F(ConsoleViewerTest, EntriesNameTheirTypeInColourAndPutTheStackOnTheNextLine) {
    struct Case {
        Engine::LogType type;
        const char* entry;
    };
    // The colour tag is the same for all five types; only the name in brackets differs.
    const Case cases[] = {
        {Engine::LogType::Error, "<color=#05F>[Error]</color> text\nat Frame()"},
        {Engine::LogType::Assert, "<color=#05F>[Assert]</color> text\nat Frame()"},
        {Engine::LogType::Warning, "<color=#05F>[Warning]</color> text\nat Frame()"},
        {Engine::LogType::Log, "<color=#05F>[Log]</color> text\nat Frame()"},
        {Engine::LogType::Exception, "<color=#05F>[Exception]</color> text\nat Frame()"},
    };
    ASSERT_NE(console, nullptr);
    for (const Case& c : cases) {
        // Raising the message directly lets the test supply the stack text, so the whole entry can
        // be compared.
        Engine::Debug::RaiseLogMessage(c.type, "text", "at Frame()");
        EXPECT_EQ(console->Logs().back(), c.entry);
        // Earlier entries stay in the label, so only its tail is compared: the entry's length plus
        // one for the closing line break.
        EXPECT_EQ(Shown().substr(Shown().size() - std::string(c.entry).size() - 1), std::string(c.entry) + "\n");
    }
    // Braces in a message are text, not a format.
    Engine::Debug::LogWarning("{0} stays");
    // There is no stack text here, but the break that would precede it is still added, so the
    // entry ends in a line break.
    EXPECT_EQ(console->Logs().back(), "<color=#05F>[Warning]</color> {0} stays\n");
}

TEST_F(ConsoleViewerTest, KeepsTheLastThirtyAndCollectsWhileHidden) {
    ASSERT_NE(console, nullptr);
    console->ToggleConsole();
    EXPECT_FALSE(console->m_panel->activeSelf());
    // With the console's own first line these make 31 entries, one over the cap of 30, so exactly
    // that first line falls out and message 1 becomes the oldest.
    for (int i = 1; i <= 30; ++i) Engine::Debug::Log("message " + std::to_string(i));
    console->ToggleConsole();
    EXPECT_TRUE(console->m_panel->activeSelf());
    ASSERT_EQ(console->Logs().size(), 30u);
    EXPECT_EQ(console->Logs().front(), "<color=#05F>[Log]</color> message 1\n") << "the first line was dropped";
    // Two breaks follow the message: one ends the entry in place of a stack, the other is added by
    // the label after each entry.
    EXPECT_EQ(Shown().rfind("<color=#05F>[Log]</color> message 1\n\n", 0), 0u);
    EXPECT_NE(Shown().find("message 30"), std::string::npos);
    EXPECT_EQ(Shown().find("Console Viewer Initialized"), std::string::npos);
}

TEST_F(ConsoleViewerTest, AMessageFromAnotherThreadAppearsAfterTheNextFrame) {
    ASSERT_NE(console, nullptr);
    std::thread worker([] { Engine::Debug::LogError("from a worker"); });
    // Joining first means the message has certainly been raised when the label is checked, so its
    // absence shows that it waits for a frame and not that the thread was slow.
    worker.join();
    EXPECT_EQ(Shown().find("from a worker"), std::string::npos) << "the label is the main thread's";
    app.RunFrames(1, 0.02);
    EXPECT_EQ(console->Logs().back(), "<color=#05F>[Error]</color> from a worker\n");
    EXPECT_NE(Shown().find("from a worker"), std::string::npos);
}

// Covers both ways in: a message from a worker, which would be shown on the next frame, and one
// from the main thread, which would be shown at once. There is nothing left to inspect, so the
// test passes by running through the last frame.
TEST_F(ConsoleViewerTest, ADestroyedConsoleHearsNoMore) {
    ASSERT_NE(console, nullptr);
    GameObject::DestroyImmediate(console->gameObject());
    std::thread worker([] { Engine::Debug::LogWarning("after the console"); });
    worker.join();
    Engine::Debug::LogWarning("after the console");
    app.RunFrames(1, 0.02);
}

}  // namespace
