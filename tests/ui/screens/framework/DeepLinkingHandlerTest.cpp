// The deep link to the story screen: back to the screen the current one
// shares with the path to the target, then down the path, making only the
// target.
#include "ui/screens/framework/DeepLinkingHandler.h"

#include "ScreenStackFixture.h"

namespace Vitrel::UI::Test {
namespace {

using Strings = std::vector<std::string>;

// The tree has MainMenu at the root with two branches: Settings, and Play with Stories below it.
// Each test puts the manager's stack somewhere in or outside that tree, asks for the story link,
// and reads the result from the journal, the stack and the `completed` count.
class DeepLinks : public ScreenStack {
protected:
    // SetUp loads these files right after the base set-up, so they must be written by then.
    void WriteMore() override {
        content.Write("Views/Play.json", View("NonModal"));
        content.Write("Views/Stories.json", View("NonModal"));
        // The text ends with a comma because both handler files add their story fields straight
        // after it.
        const std::string tree = R"(
            "m_root": {"UIID": "MainMenu", "UIData": {"$ref": "Views/Menu"}, "SubStates": [
                {"UIID": "Settings", "UIData": {"$ref": "Views/Options"}, "SubStates": []},
                {"UIID": "Play", "UIData": {"$ref": "Views/Play"}, "SubStates": [
                    {"UIID": "Stories", "UIData": {"$ref": "Views/Stories"}, "SubStates": []}]}]},)";
        // The story node is looked up by id and data together. The second file below keeps the id
        // "Stories" but names the popup's data, so no node matches.
        content.Write("UI/DeepLinks.json", R"({"$type": "Vitrel.UI.Data.DeepLinkingHandler",)" + tree +
                                               R"("m_storyNodeID": "Stories", "m_storyNodeUIData": {"$ref": "Views/Stories"}})");
        // The story id with data no node carries.
        content.Write("UI/DeepLinksNoStory.json", R"({"$type": "Vitrel.UI.Data.DeepLinkingHandler",)" + tree +
                                                      R"("m_storyNodeID": "Stories", "m_storyNodeUIData": {"$ref": "Views/Popup"}})");
    }
    void SetUp() override {
        // The base set-up comes first: it provides the manager and the menu, options and popup
        // data used here.
        ScreenStack::SetUp();
        play = Load("Views/Play");
        stories = Load("Views/Stories");
        links = Engine::Resources::Load<Data::DeepLinkingHandler>("UI/DeepLinks");
        ASSERT_NE(links, nullptr) << log.Text();
        // The result is false even for this first call, which does keep the manager, so it cannot
        // be used to tell whether the manager was accepted.
        EXPECT_FALSE(links->StartHandlingDeeplink(manager.get()));
        links->OnDeeplinkingCompleted += [this] { ++completed; };
    }

    std::shared_ptr<Data::UIViewData> play, stories;
    std::shared_ptr<Data::DeepLinkingHandler> links;
    int completed = 0;
};

TEST_F(DeepLinks, FromASiblingBranchPopsToTheCommonScreenAndShowsOnlyTheTarget) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Settings), options);
    TakeJournal();
    EXPECT_TRUE(links->TryDeeplinkToStoryMode());
    // The way from Settings to Stories is one step back to MainMenu, then Play and Stories. The
    // menu has to be made again because the non-modal options screen closed it. Play is pushed
    // without a screen, so it covers the menu but leaves no entry of its own.
    EXPECT_EQ(TakeJournal(), (Strings{"Options(Clone).Deactivate(1)", "Options(Clone).Close",  // back to the menu
                                      "Menu(Clone).Init", "Menu(Clone).Activate", "Menu(Clone).Show",
                                      "Menu(Clone).Deactivate(1)", "Menu(Clone).Close",  // covered by Play
                                      "Stories(Clone).Init", "Stories(Clone).Activate", "Stories(Clone).Show"}));
    EXPECT_EQ(Ids(), (std::vector<VitrelUIId>{VitrelUIId::MainMenu, VitrelUIId::Play, VitrelUIId::Stories}));
    std::vector<Mirel::UI::UIStackEntry> stack;
    manager->GetCurrentUIStack(stack);
    EXPECT_EQ(stack[1].Controller, nullptr);  // waits to be made
    EXPECT_EQ(stack[1].ScreenData, play);
    EXPECT_EQ(LiveScreens(), 1);
    EXPECT_EQ(completed, 1);
    // Going back makes the screen that waited.
    manager->Pop();
    EXPECT_EQ(Current()->gameObject()->name(), "Play(Clone)");
}

// The handler compares the current screen with the target first and moves nothing, yet listeners
// still get their completion, so they need not treat this case apart.
TEST_F(DeepLinks, WhileTheTargetIsCurrentNothingMovesButCompletionIsRaised) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Play), play);
    manager->Push(Id(VitrelUIId::Stories), stories);
    TakeJournal();
    const size_t history = History().size();
    EXPECT_TRUE(links->TryDeeplinkToStoryMode());
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(History().size(), history);
    EXPECT_EQ(completed, 1);
}

// Popup is no node under MainMenu, so the stack has no place in the tree even though its bottom
// entry does. The call fails before moving anything and raises no completion.
TEST_F(DeepLinks, AStackOutsideTheTreeIsLoggedEntryByEntryAndLeftAlone) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Popup), popup);
    TakeJournal();
    EXPECT_FALSE(links->TryDeeplinkToStoryMode());
    EXPECT_NE(log.Text().find("Can't find current UI state node!\n"
                              "MainMenu - Menu(Clone) (Vitrel::UI::Test::RecordingScreen)\n"
                              "Popup - Popup(Clone) (Vitrel::UI::Test::RecordingScreen)\n"),
              std::string::npos)
        << log.Text();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(completed, 0);
}

TEST_F(DeepLinks, ATreeWithoutTheStoryNodeIsLogged) {
    auto other = Engine::Resources::Load<Data::DeepLinkingHandler>("UI/DeepLinksNoStory");
    ASSERT_NE(other, nullptr);
    // This handler is separate from `links` and needs its own manager before it can be asked.
    other->StartHandlingDeeplink(manager.get());
    // MainMenu is in the tree, so the lookup of the current screen succeeds and only the missing
    // target can fail.
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    EXPECT_FALSE(other->TryDeeplinkToStoryMode());
    EXPECT_NE(log.Text().find("Can't find story mode node!"), std::string::npos);
}

TEST_F(DeepLinks, OnlyTheFirstManagerIsKept) {
    // The second manager has no screen data, so a handler that switched to it could not show
    // Stories.
    DummyUIManager second(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(links->StartHandlingDeeplink(&second));
    EXPECT_NE(log.Text().find("StartHandlingDeeplink called more than once!"), std::string::npos);
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    EXPECT_TRUE(links->TryDeeplinkToStoryMode());  // works on the first one
    EXPECT_EQ(manager->GetCurrentUiId(), Id(VitrelUIId::Stories));
}

}  // namespace
}  // namespace Vitrel::UI::Test
