#pragma once
// The screen stack of the framework's tests with the navigation actions on
// top: more screens (title, results, co-op input selection), one shared
// actions context naming the manager and a per-frame hub, and each action
// written as an asset and loaded as the game loads it.
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "shell/frame/FrameEventsProvider.h"
#include "ui/screens/actions/ActionsContentTypes.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/ScreenStackFixture.h"

namespace Vitrel::UI::Test {

using Strings = std::vector<std::string>;

class Navigation : public ScreenStack {
protected:
    void SetUp() override {
        Actions::RegisterActionsContentTypes();
        ScreenStack::SetUp();
        context = Engine::Resources::Load<Actions::UIActionsContext>("UI/ActionsContext");
        ASSERT_NE(context, nullptr) << log.Text();
        context->SetManager(manager.get());
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
        context->SetCoroutineProvider(hub);
    }

    void WriteMore() override {
        for (const char* name : {"Title", "Results", "SelectInput"})
            content.Write(std::string("Screens/") + name + ".json", ScreenTemplate(name));
        content.Write("UI/Data/UIData.json", R"({"$type": "Vitrel.UI.Data.UIData",
            "_uiPrefabs": {"keys": ["Start", "MainMenu", "Settings", "Popup", "Results", "SelectInput"],
                           "values": [{"$ref": "Screens/Title"}, {"$ref": "Screens/Menu"}, {"$ref": "Screens/Options"},
                                      {"$ref": "Screens/Popup"}, {"$ref": "Screens/Results"},
                                      {"$ref": "Screens/SelectInput"}]}})");
        content.Write("UI/ActionsContext.json", R"({"$type": "Vitrel.UI.Actions.UIActionsContext"})");
        content.Write("Views/Results.json", View("NonModal"));
        WriteActions();
    }
    virtual void WriteActions() {}

    // Writes the action asset `name` of type Vitrel.UI.Actions.<type> over
    // the shared context with the given further fields.
    void WriteAction(const std::string& name, const std::string& type, const std::string& fields = "") {
        content.Write("Actions/" + name + ".json", R"({"$type": "Vitrel.UI.Actions.)" + type +
                                                       R"(", "_context": {"$ref": "UI/ActionsContext"})" +
                                                       (fields.empty() ? "" : ", " + fields) + "}");
    }
    std::shared_ptr<Actions::AbstractUIAction> Action(const std::string& name) {
        auto action = Engine::Resources::Load<Actions::AbstractUIAction>("Actions/" + name);
        EXPECT_NE(action, nullptr) << name << ": " << log.Text();
        return action;
    }

    void Frames(int n) { app.RunFrames(n, 1.0 / 60.0); }

    std::shared_ptr<Actions::UIActionsContext> context;
    FrameEventsProvider* hub = nullptr;
};

}  // namespace Vitrel::UI::Test
