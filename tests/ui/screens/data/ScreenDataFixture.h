#pragma once
// Item and content assets written to a temporary content root and loaded as
// the game loads them, with authored actions that journal their runs. Each
// action asset "Actions/<name>" writes <name> to the journal; "Actions/Init"
// is an option row's initialiser that sets the row's index (m_index, -666
// leaves it unset) and answers whether the row applies (m_valid).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "gameplay/data/DataContentTypes.h"
#include "shell/audio/AudioContentTypes.h"
#include "support/TempContentRoot.h"
#include "ui/menus/widgets/MenuWidgetsContentTypes.h"
#include "ui/screens/data/IUISelectItemData.h"
#include "ui/screens/data/ScreensDataContentTypes.h"
#include "ui/screens/data/UISelectItemData.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/ScreenStackFixture.h"

namespace Vitrel::UI::Test {

using Data::IUIItemData;

class JournalAction final : public Actions::AbstractUIAction {
public:
    static inline std::vector<std::string>* journal = nullptr;

    bool Do(const std::shared_ptr<IUIItemData>& data) override {
        if (journal) journal->push_back(m_name);
        lastData = data;
        return true;
    }

    std::string m_name;
    // Weak: a row's initialiser would otherwise keep its own row alive.
    std::weak_ptr<IUIItemData> lastData;
};

class IndexInitializer final : public Actions::AbstractUIAction, public Data::IUISelectItemValidator {
public:
    bool Do(const std::shared_ptr<IUIItemData>& data) override {
        if (JournalAction::journal) JournalAction::journal->push_back("Init");
        if (auto* row = dynamic_cast<Data::UISelectItemData*>(data.get());
            row && m_index != Data::UISelectItemData::_undefined)
            row->SetCurrentIndex(m_index);
        return true;
    }
    bool IsValid() override { return m_valid; }

    int m_index = 0;
    bool m_valid = true;
};

class ScreenData : public ::testing::Test {
protected:
    ScreenData() {
        Audio::RegisterContentTypes();
        Gameplay::RegisterDataContentTypes();  // the board names
        RegisterFrameworkContentTypes();
        RegisterMenuWidgetsContentTypes();
        RegisterScreensDataContentTypes();
        Engine::ContentType<JournalAction>("Tests.JournalAction")
            .Base<Actions::AbstractUIAction>()
            .Field("m_name", &JournalAction::m_name);
        Engine::ContentType<IndexInitializer>("Tests.IndexInitializer")
            .Base<Actions::AbstractUIAction>()
            .Field("m_index", &IndexInitializer::m_index)
            .Field("m_valid", &IndexInitializer::m_valid);
        JournalAction::journal = &journal;
        content.Write("UI/ActionsContext.json", R"({"$type": "Vitrel.UI.Actions.UIActionsContext"})");
        for (const char* name : {"A", "B", "C"})
            content.Write(std::string("Actions/") + name + ".json",
                          std::string(R"({"$type": "Tests.JournalAction", "m_name": ")") + name + "\"}");
    }
    ~ScreenData() override { JournalAction::journal = nullptr; }

    // Writes `json` as the asset at `path` and loads it as a T (an asset
    // class or an item or content contract).
    template <typename T>
    std::shared_ptr<T> Make(const std::string& path, const std::string& json) {
        content.Write(path + ".json", json);
        auto asset = std::dynamic_pointer_cast<T>(Engine::Resources::Load<Engine::Asset>(path));
        EXPECT_NE(asset, nullptr) << path << ": " << log.Text();
        return asset;
    }
    int Lines(const std::string& line) const {
        const std::string text = log.Text();
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    Engine::Application app;
    CapturedLog log;
    Vitrel::Tests::TempContentRoot content{"vitrel-screen-data"};
    std::vector<std::string> journal;
};

}  // namespace Vitrel::UI::Test
