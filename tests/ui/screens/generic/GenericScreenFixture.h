/*
 * Puts a generic screen together by hand and drives it as a manager and two players would. SetUp
 * creates the inputs, the context and the content, but no screen; a test may adjust the content,
 * then calls Build for the object tree and Open or OpenLive to show it. Input events then reach
 * the content's actions, which append to one shared journal that Take hands out and empties. Build
 * has to come before Open, which uses the screen it creates.
 */
#pragma once
// A generic screen built in code over the game's localisation (English and
// Arabic): a vertical group of three buttons "Play", "Options" and
// "Missing" (no action set has that name) and the two hints, driven by two
// players' button inputs on a simulated frame clock. Content actions write
// their names to a journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestScene.h"
#include "input/InputManager.h"
#include "shell/startup/IInputManager.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/menus/widgets/TextBindingFixture.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/data/UIItemData.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/generic/GenericScreen.h"
#include "ui/screens/generic/SelectableWidget.h"
#include "ui/screens/generic/SelectionGroupHandler.h"
#include "ui/screens/generic/UIInput.h"

namespace GenericScreenTest {

using Engine::GameObject;
using namespace Vitrel::UI;

// An action that appends its name and reports success, ignoring the item data. It borrows the
// list, so the list has to outlive every content that holds the action.
struct Journal : Actions::AbstractUIAction {
    Journal(std::vector<std::string>& j, std::string n) : journal(&j), name(std::move(n)) {}
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override {
        journal->push_back(name);
        return true;
    }
    std::vector<std::string>* journal;
    std::string name;
};

// Sets the label in code, where authored content would get it from its file. The scene passes text
// keys such as "BUTTON_BACK", not finished text.
struct HintItem : Data::UIItemData {
    explicit HintItem(std::string label) { _label = std::move(label); }
};

// Content as authored: action sets by name, the screen's own lists, hints.
struct Content : Data::Content::GenericContentData {
    // Wraps the one action in a list, since a set pairs a name with several actions. The name is
    // what a button's m_submitAction refers to, so "Play" here serves the button whose action is
    // "Play".
    void AddSet(std::string name, std::shared_ptr<Actions::AbstractUIAction> action) {
        m_buttonActionSets.push_back({std::move(name), {std::move(action)}});
    }
    void SetHints(std::shared_ptr<Data::IUIItemData> left, std::shared_ptr<Data::IUIItemData> right) {
        _leftHint = std::move(left);
        _rightHint = std::move(right);
    }
    void SetAllowAllPlayerInput(bool allow) { m_allowAllPlayerInput = allow; }
    void SetSelected(int index) { m_defaultSelected = index; }
};

// Hands out borrowed menu inputs. The gameplay inputs are null, so this provider suits code that
// asks for menu input alone.
struct Inputs : Vitrel::IInputProvider {
    Vitrel::IUIInput* one = nullptr;
    Vitrel::IUIInput* two = nullptr;
    Vitrel::IUIInput* UIInput1() override { return one; }
    Vitrel::IUIInput* UIInput2() override { return two; }
    Vitrel::IGameplayInput* GameplayP1() override { return nullptr; }
    Vitrel::IGameplayInput* GameplayP2() override { return nullptr; }
};

// Base setup runs first and base teardown last, so the scene's own objects are made and its
// handlers removed while the text environment exists.
class ScreenScene : public Vitrel::UI::Testing::TextBindingFixture {
protected:
    void SetUp() override {
        TextBindingFixture::SetUp();
        Engine::Debug::AddLogMessageHandler(logHandler);
        // Static state shared by all tests: the first entry is set to a controller so that each
        // test starts from the same device, and TearDown clears the whole collection.
        Vitrel::Input::InputManager::LastActiveInputType[0] = Vitrel::ActiveInputType::Controller;
        system = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        GameObject* inputs = GameObject::Create("Inputs");
        playerOne = inputs->AddComponent<UIInput>();
        playerTwo = inputs->AddComponent<UIInput>();
        // Both inputs are filled in before the context is built from the provider, so the context
        // can't pick up a null player.
        provider.one = playerOne;
        provider.two = playerTwo;
        context = std::make_shared<UIContext>(&provider, nullptr, nullptr, nullptr);

        // Each action made here writes to the same journal, so entries from button sets and from
        // the screen's own lists keep the order in which they ran.
        auto act = [this](const char* name) { return std::make_shared<Journal>(journal, name); };
        content = std::make_shared<Content>();
        content->AddSet("Play", act("play"));
        content->AddSet("Options", act("options"));
        content->SubmitActions = {act("submit")};
        content->CancelActions = {act("cancel")};
        content->AfterShowActions = {act("after-show")};
        content->SetHints(std::make_shared<HintItem>("BUTTON_BACK"), std::make_shared<HintItem>("HIGH_SCORES"));
    }
    void TearDown() override {
        Vitrel::Input::InputManager::LastActiveInputType.clear();
        Engine::Debug::RemoveLogMessageHandler(logHandler);
        TextBindingFixture::TearDown();
    }

    // The screen's tree as a template instance is when the manager gets it:
    // awake, groups holding their members. `withGroup` false leaves the
    // buttons out, so the screen has no focus group.
    void Build(bool withGroup = true) {
        screenObject = UITest::MakeRect("GenericScreen", canvas->transform(), {0, 0, 320, 180});
        // Drops pointers from an earlier Build. Without a group the list stays empty and group
        // stays null, which is then what the screen receives.
        buttons.clear();
        group = nullptr;
        if (withGroup) {
            GameObject* groupObject = UITest::MakeRect("Buttons", screenObject->transform(), {110, 40, 100, 120});
            const char* names[] = {"Play", "Options", "Missing"};
            for (int i = 0; i < 3; ++i) {
                // The buttons sit at y 84, 44 and 4 inside a group 120 high. At 32 high each, they
                // leave gaps of 8, and the top one ends at 116.
                GameObject* b = UITest::MakeRect(names[i], groupObject->transform(), {0, 84.0f - 40.0f * i, 100, 32});
                auto* widget = b->AddComponent<SelectableWidget>();
                widget->m_submitAction = names[i];
                widget->m_navigation.Mode = Vitrel::UI::NavigationMode::Vertical;
                // Wrapping links the two ends of the column, so moving on from "Missing" leads
                // back to "Play".
                widget->m_navigation.WrapAround = true;
                buttons.push_back(widget);
            }
            // Added after the buttons because a group collects its members when it wakes, and on
            // an active object that happens as it is added. Created first, it would find none.
            group = groupObject->AddComponent<SelectionGroupHandler>();
            group->m_defaultSelection = buttons[0];
        }
        leftHint = MakeHint("LeftHint", {8, 8, 140, 24});
        rightHint = MakeHint("RightHint", {172, 8, 140, 24});
        screen = screenObject->AddComponent<GenericScreen>();
        // Wired by hand, as a template would do through its fields. This has to be done before
        // Open, which starts using them.
        screen->m_selectionHandler = group;
        screen->m_leftHint = leftHint;
        screen->m_rightHint = rightHint;
        screen->m_flipInputForRTLLanguage = true;
    }

    Components::Hint* MakeHint(const char* name, Engine::Rect r) {
        GameObject* go = UITest::MakeRect(name, screenObject->transform(), r);
        go->AddComponent<Corvane::UI::SmartText>();
        auto* text = go->AddComponent<VitrelLocaliseSmartText>();
        auto* hint = go->AddComponent<Components::Hint>();
        // The hint works through these two references, so each points at a component on the hint's
        // own object.
        hint->m_localiseSmartText = text;
        hint->m_canvasGroup = go->AddComponent<Engine::CanvasGroup>();
        return hint;
    }

    // What the manager does with a new screen, all within one frame.
    void Open() {
        // Content goes in before Show because a screen refuses to show without it, and the context
        // is in place before the screen is activated. No frame runs between the calls, so tests
        // can look at the state before input goes live.
        screen->Init(content);
        screen->SetContext(context);
        screen->Activate();
        screen->Show();
    }
    // Opened, with its input live and the journal emptied.
    void OpenLive() {
        Open();
        // The frame lets input go live; a press sent straight after Open would come too early.
        // Take then discards what opening itself wrote, such as "after-show".
        Frames(1);
        Take();
    }

    // Returns what was written since the last call and leaves the journal empty, so each check
    // sees just the effect of the latest input.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::vector<std::string> warnings;
    // Keeps warnings alone; an error logged by the screen would not show up in this list.
    Engine::Debug::LogHandler logHandler{[this](const std::string& text, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Warning) warnings.push_back(text);
    }};
    Engine::EventSystem* system = nullptr;
    UIInput* playerOne = nullptr;
    UIInput* playerTwo = nullptr;
    // The context is given this object's address. Being declared first, the provider is destroyed
    // after the scene's own reference to the context.
    Inputs provider;
    std::shared_ptr<UIContext> context;
    std::shared_ptr<Content> content;
    GameObject* screenObject = nullptr;
    SelectionGroupHandler* group = nullptr;
    std::vector<SelectableWidget*> buttons;
    Components::Hint* leftHint = nullptr;
    Components::Hint* rightHint = nullptr;
    GenericScreen* screen = nullptr;
};

}  // namespace GenericScreenTest
