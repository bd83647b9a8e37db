/*
 * Builds a screen manager over a canvas so that tests can push screens and check which calls
 * reached them. SetUp registers the content types, writes the JSON files, loads the data root and
 * the views, and only then initialises the manager. The default index travels from View's text
 * through the loaded content into a screen's OnIniting, where it becomes the selected entry.
 * Screens report through a static pointer to the fixture's journal, which TakeJournal hands over
 * and empties.
 */
#pragma once
// A screen stack over real content: screen templates carrying a recording
// screen, screen data of each stacking kind, and the UI data root naming the
// templates, written to a temporary content root and loaded as the game
// loads them. Every screen writes what the manager calls on it to one
// journal, as "<object>.<step>".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "support/TempContentRoot.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/IUISelectableContentData.h"
#include "ui/screens/framework/IUISelectableController.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Test {

using Mirel::UI::Data::DeactivateMode;
using Mirel::UI::Data::UIId;
using Vitrel::UI::Data::UIIdConverter;
using Vitrel::UI::Data::VitrelUIId;

inline UIId Id(VitrelUIId id) { return UIIdConverter::ToId(id); }

// Content with a first entry to select.
class ListContent final : public Data::Content::UIContentData, public Data::Content::IUISelectableContentData {
public:
    std::vector<std::shared_ptr<Data::IUIItemData>> Items() const override { return {}; }
    // Both index getters read the one stored number. Items is empty, so nothing here checks the
    // index against a list length.
    int SelectedIndex() const override { return m_defaultIndex; }
    std::shared_ptr<Data::Content::IUIContentHeader> Header() const override { return nullptr; }
    int DefaultIndex() const override { return m_defaultIndex; }
    void SetDefaultIndex(int index) override { m_defaultIndex = index; }

    // Public because RegisterFixtureTypes binds it by member pointer, under the same key that View
    // writes.
    int m_defaultIndex = 0;
};

// A screen that journals each call. It starts on its content's default
// entry; a deactivation with the view bit hides its object.
class RecordingScreen final
    : public Engine::Cloneable<RecordingScreen, Mirel::UI::UIController<ListContent, UI::UIContext>>,
      public IUISelectableController {
public:
    // Screens come out of templates and are handed no fixture, so they find the journal here.
    // While it is null, Note drops the step.
    static inline std::vector<std::string>* journal = nullptr;

    void Activate() override {
        Note("Activate");
        gameObject()->SetActive(true);
    }
    // The mode is journaled as its number whichever bits it holds. Without the view bit the
    // object's active state is left alone, so the journal entry alone does not prove that the
    // screen was hidden.
    void Deactivate(DeactivateMode mode) override {
        Note("Deactivate(" + std::to_string(static_cast<int>(mode)) + ")");
        if ((mode & DeactivateMode::View) != DeactivateMode::None) gameObject()->SetActive(false);
    }
    int GetCurrentSelectedIndex() override { return selected; }

    int selected = -1;
    std::shared_ptr<UI::UIContext> context;

protected:
    // Null data gives -1, the same as before any Init. Content written with index 2 gives selected
    // 2.
    void OnIniting(std::shared_ptr<ListContent> data) override {
        Note("Init");
        selected = data ? data->DefaultIndex() : -1;
    }
    void OnSetContext(std::shared_ptr<UI::UIContext> ctx) override { context = std::move(ctx); }
    Base::Routine OnShowing() override {
        Note("Show");
        return {};
    }
    Base::Routine OnHiding() override {
        Note("Close");
        return {};
    }
    void OnDisposing() override {}

private:
    void Note(const std::string& step) {
        if (journal) journal->push_back(gameObject()->name() + "." + step);
    }
};

// Everything logged while it lives: the engine's lines and those of the
// game's log categories, which reach the engine's log event.
class CapturedLog {
public:
    // The handler captures this and appends to m_events, so it is registered only once every
    // member is built and removed before any is destroyed. Copying is deleted because a copied
    // handler would still write to the first object.
    CapturedLog() { Engine::Debug::AddLogMessageHandler(m_handler); }
    ~CapturedLog() { Engine::Debug::RemoveLogMessageHandler(m_handler); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    // The two sources are joined end to end, so lines from different sources do not appear in the
    // order they were logged.
    std::string Text() const { return m_engine.Text() + m_events; }

private:
    Engine::ScopedLogCapture m_engine;
    std::string m_events;
    Engine::Debug::LogHandler m_handler{[this](const std::string& text, const std::string&, Engine::LogType) {
        m_events += text;
        m_events += '\n';
    }};
};

// The stack's own types and the fixture's screen and content.
inline void RegisterFixtureTypes() {
    RegisterFrameworkContentTypes();
    Engine::ContentType<ListContent>("Vitrel.Test.ListContent")
        .Base<Data::Content::UIContentData>()
        .Field("m_defaultIndex", &ListContent::m_defaultIndex);
    Engine::ContentType<RecordingScreen>("Vitrel.Test.RecordingScreen");
}

// The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
inline std::string ScreenTemplate(const std::string& name) {
    return R"({"$type": "Template", "root": {"name": ")" + name +
           R"(", "components": [{"$type": "Vitrel.Test.RecordingScreen"}]}})";
}

// View("Popup", 2) yields a view with modal type Popup whose content has default index 2. The
// modal type is pasted in unescaped as well.
inline std::string View(const std::string& modalType, int defaultIndex = 0) {
    return R"({"$type": "Vitrel.UI.Data.UIViewData", "_modalType": ")" + modalType +
           R"(", "_content": {"$type": "Vitrel.Test.ListContent", "m_defaultIndex": )" +
           std::to_string(defaultIndex) + "}}";
}

class ScreenStack : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureTypes();
        RecordingScreen::journal = &journal;

        for (const char* name : {"Menu", "Options", "Popup", "Overlay", "Help", "Play", "Stories"})
            content.Write(std::string("Screens/") + name + ".json", ScreenTemplate(name));
        content.Write("Views/Menu.json", View("NonModal"));
        content.Write("Views/Options.json", View("NonModal"));
        content.Write("Views/Popup.json", View("Popup"));
        content.Write("Views/Overlay.json", View("Overlay"));
        content.Write("Views/Help.json", View("Popup"));
        // Keys and values pair up by position, so both lists must keep the same length and order.
        // Names differ in places: Settings opens Screens/Options, Confirm opens Screens/Overlay
        // and PopupDarkBackground opens Screens/Help.
        content.Write("UI/Data/UIData.json", R"({"$type": "Vitrel.UI.Data.UIData",
            "_uiPrefabs": {"keys": ["MainMenu", "Settings", "Popup", "Confirm", "PopupDarkBackground", "Play", "Stories"],
                           "values": [{"$ref": "Screens/Menu"}, {"$ref": "Screens/Options"}, {"$ref": "Screens/Popup"},
                                      {"$ref": "Screens/Overlay"}, {"$ref": "Screens/Help"}, {"$ref": "Screens/Play"},
                                      {"$ref": "Screens/Stories"}]}})");
        WriteMore();

        data = Engine::Resources::Load<Data::UIData>("UI/Data/UIData");
        // A fatal failure here leaves SetUp early with manager and canvas still null; gtest then
        // skips the test body but still runs TearDown.
        ASSERT_NE(data, nullptr) << log.Text();
        menu = Load("Views/Menu");
        options = Load("Views/Options");
        popup = Load("Views/Popup");
        overlay = Load("Views/Overlay");
        help = Load("Views/Help");
        canvas = Engine::GameObject::Create("Canvas");
        manager = std::make_shared<DummyUIManager>(nullptr, nullptr, nullptr, nullptr);
        manager->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(data), canvas->transform());
    }
    // The journal dies with the fixture while the pointer is static, so it must be cleared or it
    // would dangle into the next test.
    void TearDown() override { RecordingScreen::journal = nullptr; }

    // Further content a test's fixture needs before the root loads.
    virtual void WriteMore() {}

    std::shared_ptr<Data::UIViewData> Load(const std::string& path) {
        auto view = Engine::Resources::Load<Data::UIViewData>(path);
        EXPECT_NE(view, nullptr) << path << ": " << log.Text();
        return view;
    }

    // Null when there is no current controller or when it is of another type, so check the result
    // before using it.
    RecordingScreen* Current() const {
        return dynamic_cast<RecordingScreen*>(manager->GetCurrentUi().Controller);
    }
    // The ids from the bottom of the stack to the current screen.
    std::vector<VitrelUIId> Ids() const {
        std::vector<Mirel::UI::UIStackEntry> stack;
        manager->GetCurrentUIStack(stack);
        std::vector<VitrelUIId> ids;
        for (const auto& entry : stack) ids.push_back(UIIdConverter::ToEnum(entry.Id));
        return ids;
    }

    // The screens alive under the canvas (deferred destroys done).
    int LiveScreens() {
        // Running a frame is a side effect: each call moves the application on by a sixtieth of a
        // second. The count then covers every direct child of the canvas.
        app.RunFrames(1, 1.0 / 60.0);
        return static_cast<int>(canvas->transform()->childCount());
    }
    // Only the contents are moved out. The vector itself stays in place, so the screens' static
    // pointer remains valid.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    const std::vector<std::string>& History() const { return manager->UIContext()->History; }

    // Members are destroyed in reverse order, so the application is built first and outlives the
    // manager, the loaded data, the content root and the log handler.
    Engine::Application app;
    CapturedLog log;
    Vitrel::Tests::TempContentRoot content{"vitrel-screens"};
    std::vector<std::string> journal;
    std::shared_ptr<Data::UIData> data;
    std::shared_ptr<Data::UIViewData> menu, options, popup, overlay, help;
    Engine::GameObject* canvas = nullptr;
    std::shared_ptr<DummyUIManager> manager;
};

}  // namespace Vitrel::UI::Test
