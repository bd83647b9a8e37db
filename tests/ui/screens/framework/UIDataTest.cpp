// The UI data root and the content action lists, as authored: what opens
// first, which template serves an id, and how a list runs its actions.
#include "ui/screens/framework/UIData.h"

#include "ScreenStackFixture.h"
#include "base/Exceptions.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Test {
namespace {

using Strings = std::vector<std::string>;

// An action that notes its name when run; one that is told to fails.
class NoteAction final : public Actions::AbstractUIAction {
public:
    // Static because the content loader creates the actions, so a test has no chance to hand each
    // one its list. The pointer is borrowed from the running fixture, and a null means nothing is
    // noted.
    static inline std::vector<std::string>* notes = nullptr;
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override {
        // Noted before the throw, so a failing action still shows up in the list. The "(item)"
        // suffix appears when item data was passed, which lets a plain name stand as proof that it
        // was null.
        if (notes) notes->push_back(m_name + (data ? "(item)" : ""));
        if (m_throws) throw Base::InvalidOperationException(m_name + " failed");
        return true;
    }
    std::string m_name;
    bool m_throws = false;
};

// Adds note-taking actions and a second data root to the screen stack fixture, so that tests can
// follow authored JSON through loading to the order in which its actions ran.
class AuthoredUI : public ScreenStack {
protected:
    void SetUp() override {
        ScreenStack::SetUp();
        // The registered name has to match the "$type" written in the JSON, and the field names
        // its keys. A mismatch would leave the action files below without a type or without their
        // values.
        Engine::ContentType<NoteAction>("Vitrel.Test.NoteAction")
            .Base<Actions::AbstractUIAction>()
            .Field("m_name", &NoteAction::m_name)
            .Field("m_throws", &NoteAction::m_throws);
        NoteAction::notes = &notes;
    }
    void TearDown() override {
        // The list is a member of this fixture, so the static pointer would dangle once the test
        // object is gone. It is cleared before the base tears down the rest.
        NoteAction::notes = nullptr;
        ScreenStack::TearDown();
    }
    void WriteMore() override {
        // Writes one file per action, such as Actions/A.json with m_name "A". m_throws is left
        // out, so these three keep its default of false.
        for (const char* name : {"A", "B", "C"})
            content.Write(std::string("Actions/") + name + ".json",
                          std::string(R"({"$type": "Vitrel.Test.NoteAction", "m_name": ")") + name + "\"}");
        content.Write("Actions/Fails.json", R"({"$type": "Vitrel.Test.NoteAction", "m_name": "Fails", "m_throws": true})");
        content.Write("UI/Data/Started.json", R"({"$type": "Vitrel.UI.Data.UIData", "_startAction": {"$ref": "Actions/A"}})");
    }

    Strings notes;
};

// The root's start action refers to Actions/A, so a single "A" shows that it ran once. "A(item)"
// would mean that item data had been made up for it.
TEST_F(AuthoredUI, StartRunsTheStartActionOnceWithoutItemData) {
    auto started = Engine::Resources::Load<Data::UIData>("UI/Data/Started");
    ASSERT_NE(started, nullptr) << log.Text();
    DummyUIManager starter(nullptr, nullptr, nullptr, nullptr);
    starter.Init(std::shared_ptr<Mirel::UI::Data::IUIData>(started), canvas->transform());
    starter.Start();
    EXPECT_EQ(notes, Strings{"A"});
}

TEST_F(AuthoredUI, ARootWithoutAStartActionIsLoggedAndOpensNothing) {
    manager->Start();  // the fixture's root authors none
    EXPECT_NE(log.Text().find("UIData has no start action"), std::string::npos) << log.Text();
    EXPECT_EQ(manager->GetCurrentUiId(), Id(VitrelUIId::Start));
}

TEST_F(AuthoredUI, ATemplateIsFoundByItsIdAndAMissingOneIsNamedOnce) {
    // The lookup has to return the component on the template's own root, not one on a copy, so the
    // two pointers are compared directly.
    auto menuTemplate = Engine::Resources::Load<Engine::Template>("Screens/Menu");
    EXPECT_EQ(data->GetPrefab(Id(VitrelUIId::MainMenu)), menuTemplate->root()->GetComponent<RecordingScreen>());
    EXPECT_EQ(data->GetPrefab(Id(VitrelUIId::Credits)), nullptr);
    const std::string text = log.Text();
    const size_t at = text.find("No UIController for id Credits");
    EXPECT_NE(at, std::string::npos) << text;
    // Searches again from just past the first hit to show that the message appears once. If the
    // first search had failed, at + 1 would wrap to 0 and this check would still pass, so the one
    // before it is needed to catch a missing message.
    EXPECT_EQ(text.find("No UIController", at + 1), std::string::npos);
}

TEST_F(AuthoredUI, ContentTextWithoutAnActionsContextIsLoggedAndStillAnswers) {
    content.Write("UI/ActionsContext.json", R"({"$type": "Vitrel.UI.Actions.UIActionsContext"})");
    content.Write("Content/Bare.json", R"({"$type": "Vitrel.Test.ListContent", "_text": "MENU_TITLE"})");
    content.Write("Content/WithContext.json",
                  R"({"$type": "Vitrel.Test.ListContent", "_text": "MENU_TITLE", "_uiContext": {"$ref": "UI/ActionsContext"}})");
    auto bare = Engine::Resources::Load<ListContent>("Content/Bare");
    auto withContext = Engine::Resources::Load<ListContent>("Content/WithContext");
    ASSERT_TRUE(bare && withContext) << log.Text();
    // The content with a context is read first because the log keeps growing. Once the bare one
    // has been asked for its text, the check for a missing warning could no longer tell the two
    // apart.
    EXPECT_NE(withContext->Text(), nullptr);
    EXPECT_EQ(log.Text().find("Undefined uicontext"), std::string::npos);
    EXPECT_NE(bare->Text(), nullptr);
    // The warning names both the text key and the content, with "Bare" being the last part of its
    // path, so the faulty asset can be found from the log.
    EXPECT_NE(log.Text().find("Undefined uicontext for label MENU_TITLE of Bare"), std::string::npos) << log.Text();
    EXPECT_EQ(bare->LocalisedText().Key(), "MENU_TITLE");
}

// The icon is authored as the enum's name, not its number, so renaming an IconType value would
// break content written like this.
TEST_F(AuthoredUI, AMenuHeaderReadsItsKeyAndIconByName) {
    content.Write("Content/Header.json", R"({"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "OPTIONS",
        "_icon": "Credits"})");
    auto header = Engine::Resources::Load<Data::Content::MenuHeader>("Content/Header");
    ASSERT_NE(header, nullptr) << log.Text();
    EXPECT_EQ(header->Text(), "OPTIONS");
    EXPECT_EQ(header->LocalisedText().Key(), "OPTIONS");
    EXPECT_EQ(header->Icon(), Data::IconType::Credits);
}

// One authored list with the names expected in the notes and whether running it throws. The same
// row is used for all seven lists of the content.
struct ListCase {
    const char* name;
    const char* list;  // the authored list
    Strings ran;
    bool raises;
};

class ActionLists : public AuthoredUI, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ActionLists, RunFrontToBackSkippingGapsAndStopAtAFailure) {
    const ListCase& c = GetParam();
    // Every runner walks its own list the same way.
    using Content = Data::Content::UIContentData;
    // Pairs each JSON list with the method that runs it. Only the list under test is authored on a
    // pass, so a runner wired to a different list would find nothing and leave the notes short.
    const std::pair<const char*, void (Content::*)()> runners[] = {
        {"SubmitActions", &Content::Submit},         {"CancelActions", &Content::Cancel},
        {"BackButtonActions", &Content::BackButton}, {"PauseActions", &Content::Pause},
        {"OnInitActions", &Content::Init},           {"AfterShowActions", &Content::AfterShow},
        {"RestartActions", &Content::Restart}};
    for (const auto& [list, runner] : runners) {
        SCOPED_TRACE(list);
        // The path joins case and list, as in "Content/GapsPauseActions", so a load can't return
        // content written for another pass.
        const std::string path = std::string("Content/") + c.name + list;
        content.Write(path + ".json", std::string(R"({"$type": "Vitrel.Test.ListContent", ")") + list + "\": " + c.list + "}");
        auto lc = Engine::Resources::Load<ListContent>(path);
        ASSERT_NE(lc, nullptr) << log.Text();
        // The init-capture gives the lambda its own copy of runner, a structured binding, which
        // C++17 does not let a lambda capture directly.
        auto run = [&, runner = runner] { (static_cast<Content&>(*lc).*runner)(); };
        notes.clear();
        if (c.raises) EXPECT_THROW(run(), Base::InvalidOperationException);
        else EXPECT_NO_THROW(run());
        // In the "Failing" case A runs, Fails notes its name and throws, and B is not reached, so
        // the notes read A, Fails. The exception has to leave the runner; one swallowed there
        // would fail the check above.
        EXPECT_EQ(notes, c.ran);
    }
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, ActionLists,
    ::testing::Values(
        ListCase{"InOrder", R"([{"$ref": "Actions/A"}, {"$ref": "Actions/B"}, {"$ref": "Actions/C"}])", {"A", "B", "C"},
                 false},
        ListCase{"Gaps", R"([null, {"$ref": "Actions/A"}, null, {"$ref": "Actions/C"}])", {"A", "C"}, false},
        ListCase{"Failing", R"([{"$ref": "Actions/A"}, {"$ref": "Actions/Fails"}, {"$ref": "Actions/B"}])",
                 {"A", "Fails"}, true},
        ListCase{"Empty", "[]", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vitrel::UI::Test
