/*
 * Gives the menu tests two fixtures that share one hand-raised input and one way of opening a
 * screen. Both write action files whose only effect is to add a name to the journal, build a
 * context around the input provider, and open a screen by calling Init, SetContext, Activate and
 * Show before running two frames. Menus does its work in the constructor and loads the shipped
 * entry templates; LocalisedMenus does it in SetUp over the localisation fixture and owns its
 * content folder and journal.
 */
#pragma once
// First-generation menus built in code over content read from text, with
// the shipped entry templates, a menu input the test raises by hand and
// content lists that write their names to the journal: "Actions/<name>"
// writes <name>.
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/ui/UIContent.h"
#include "engine/ui/UITestScene.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/firstgen/FirstGenContentTypes.h"
#include "ui/menus/items/MenuItemsContentTypes.h"
#include "ui/menus/items/UIViewItemFactory.h"
#include "shell/audio/AudioContentTypes.h"
#include "support/TempContentRoot.h"
#include "ui/menus/widgets/TextBindingFixture.h"
#include "ui/screens/data/ScreenDataFixture.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/UIContext.h"

namespace FirstGenTest {

// The state is fixed: the input reports itself active whatever SetIsActive is given, points in no
// direction and names a controller as the last device. What a test changes is only which inherited
// button events it invokes.
struct HandInput final : Vitrel::IUIInput {
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    Engine::Vector2 Direction() const override { return {}; }
    Vitrel::IInputVariant* ActiveInputVariant() const override { return nullptr; }
    Vitrel::ActiveInputType LastActiveInputType() override { return Vitrel::ActiveInputType::Controller; }
};

// Offers one UI input, which it does not own, and null for the second player and for both gameplay
// inputs.
struct Inputs : Vitrel::IInputProvider {
    Vitrel::IUIInput* one = nullptr;
    Vitrel::IUIInput* UIInput1() override { return one; }
    Vitrel::IUIInput* UIInput2() override { return nullptr; }
    Vitrel::IGameplayInput* GameplayP1() override { return nullptr; }
    Vitrel::IGameplayInput* GameplayP2() override { return nullptr; }
};

// The content lists every screen runs, as JSON members.
inline std::string Lists() {
    // Returns members without the enclosing braces, so a caller puts its "$type" and a comma in
    // front, and a comma before any members of its own that follow.
    return R"("SubmitActions": [{"$ref": "Actions/submit"}], "CancelActions": [{"$ref": "Actions/cancel"}],
        "PauseActions": [{"$ref": "Actions/pause"}], "OnInitActions": [{"$ref": "Actions/init"}],
        "AfterShowActions": [{"$ref": "Actions/aftershow"}])";
}

// A screen opened in the manager's order; its showing routine then needs frames.
inline void OpenAsTheManagerDoes(Mirel::UI::UIControllerBase& screen,
                                 const std::shared_ptr<Mirel::UI::Data::IUIControllerData>& data,
                                 const std::shared_ptr<Vitrel::UI::UIContext>& context) {
    screen.Init(data);
    screen.SetContext(context);
    screen.Activate();
    screen.Show();
}

// Outlives the application (and so the screens, which unsubscribe from it
// when destroyed).
struct InputHolder {
    HandInput input;
    Inputs provider;
};

// The order of the bases matters: InputHolder is built first and destroyed last, so the input is
// still there when ScreenData takes its screens down.
class Menus : protected InputHolder, public Vitrel::UI::Test::ScreenData {
protected:
    // The types are registered and the files written before the factory is loaded, since the load
    // reads both.
    Menus() {
        Engine::UI::RegisterUIContent();
        Vitrel::UI::RegisterMenuItemsContentTypes();
        Vitrel::UI::RegisterFirstGenContentTypes();
        for (const char* file : {"UI/Items/MenuItem.json", "UI/Items/MenuItemVitrelFont.json",
                                 "UI/Items/OptionItem.json", "UI/Data/UIViewItemFactory.json"})
            content.Write(file, Shipped(file));
        // The names e0 to e4 are spare actions for tests to attach to cards or other lists.
        for (const char* name : {"submit", "cancel", "pause", "init", "aftershow", "e0", "e1", "e2", "e3", "e4"})
            content.Write(std::string("Actions/") + name + ".json",
                          std::string(R"({"$type": "Tests.JournalAction", "m_name": ")") + name + "\"}");
        factory = Engine::Resources::Load<Vitrel::UI::Data::UIViewItemFactory>("UI/Data/UIViewItemFactory");
        // The provider must know the input before a screen asks the context for it. The context
        // gets the provider's address and null for its other three services.
        provider.one = &input;
        context = std::make_shared<Vitrel::UI::UIContext>(&provider, nullptr, nullptr, nullptr);
    }

    // Reads a file from the source tree's content folder. One that cannot be opened gives an empty
    // text and no error at this point.
    static std::string Shipped(const std::string& file) {
        std::ifstream in(std::string(VITREL_TEST_SOURCE_DIR) + "/content/Resources/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Opens the screen as the manager does and lets its showing routine run.
    template <typename Screen>
    void Open(Screen* screen, const std::shared_ptr<Mirel::UI::Data::IUIControllerData>& data) {
        OpenAsTheManagerDoes(*screen, data, context);
        app.RunFrames(2, 0.02);
    }

    std::shared_ptr<Vitrel::UI::Data::UIViewItemFactory> factory;
    std::shared_ptr<Vitrel::UI::UIContext> context;
};

// The same over the game's localisation, so keys have texts:
// "HIGH_SCORES" reads "High scores", "BUTTON_BACK" reads "Back", and a key
// without a translation shows marked.
class LocalisedMenus : protected InputHolder, public Vitrel::UI::Testing::TextBindingFixture {
protected:
    void SetUp() override {
        TextBindingFixture::SetUp();
        Vitrel::Audio::RegisterContentTypes();
        Vitrel::UI::RegisterFrameworkContentTypes();
        Vitrel::UI::RegisterMenuWidgetsContentTypes();
        Vitrel::UI::RegisterScreensDataContentTypes();
        Vitrel::UI::RegisterMenuItemsContentTypes();
        Vitrel::UI::RegisterFirstGenContentTypes();
        // Makes the "$type" used in the action files known to the reader, so that "m_name" lands
        // in the field the action writes to the journal.
        Engine::ContentType<JournalAction>("Tests.JournalAction")
            .Base<Vitrel::UI::Actions::AbstractUIAction>()
            .Field("m_name", &JournalAction::m_name);
        // The pointer is static and shared by all journal actions, so it has to be set for each
        // test and cleared when the test ends.
        JournalAction::journal = &journal;
        content.emplace("vitrel-first-generation-menus");
        for (const char* name : {"submit", "cancel", "pause", "init", "aftershow"})
            content->Write(std::string("Actions/") + name + ".json",
                           std::string(R"({"$type": "Tests.JournalAction", "m_name": ")") + name + "\"}");
        provider.one = &input;
        context = std::make_shared<Vitrel::UI::UIContext>(&provider, nullptr, nullptr, nullptr);
    }
    // The journal pointer is cleared first, so actions no longer write to this fixture, and the
    // content folder is removed only after the base has torn its scene down.
    void TearDown() override {
        JournalAction::journal = nullptr;
        TextBindingFixture::TearDown();
        content.reset();
    }
    // Writes the JSON with its extension but loads by the path without it. A failed load is
    // recorded as a test failure and returns null.
    template <typename T>
    std::shared_ptr<T> Make(const std::string& path, const std::string& json) {
        content->Write(path + ".json", json);
        auto asset = Engine::Resources::Load<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }
    template <typename Screen>
    void Open(Screen* screen, const std::shared_ptr<Mirel::UI::Data::IUIControllerData>& data) {
        OpenAsTheManagerDoes(*screen, data, context);
        Frames(2);
    }
    // Hands over the entries and leaves the journal empty, so each call returns only what was
    // written since the last one.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    using JournalAction = Vitrel::UI::Test::JournalAction;
    // Optional so that the folder can be made in SetUp and removed at a chosen point in TearDown,
    // not with the fixture object.
    std::optional<Vitrel::Tests::TempContentRoot> content;
    std::shared_ptr<Vitrel::UI::UIContext> context;
    std::vector<std::string> journal;
};

}  // namespace FirstGenTest
