// The shipped UI actions, screen contents and menu items read cleanly with
// the game's own registration, whichever library registers their types.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameContent.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/IUIItemData.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIContentData.h"

namespace {

namespace fs = std::filesystem;
using Vitrel::UI::Actions::AbstractUIAction;
using Vitrel::UI::Data::IUIItemData;
using Vitrel::UI::Data::Content::UIContentData;

enum class Kind { Other, Action, Content, Item };

// What a file holds, judged by its type's registration: an action or
// content type by its registered bases, an item type by what an object of
// it is (item data shares no registered base).
Kind KindOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    Engine::ContentNode root;
    std::string error;
    if (!Engine::ParseContentText(text.str(), root, error) || !root.IsObject()) return Kind::Other;
    const Engine::ContentNode* type = root.Find("$type");
    const Engine::ContentTypeInfo* info = type && type->IsString() ? Engine::ContentRegistry::FindByName(type->AsString())
                                                                     : nullptr;
    if (!info) return Kind::Other;
    if (Engine::ContentRegistry::IsA(*info, typeid(AbstractUIAction))) return Kind::Action;
    if (Engine::ContentRegistry::IsA(*info, typeid(UIContentData))) return Kind::Content;
    if (!info->isComponent && info->create && info->toObject) {
        auto object = info->toObject(info->create());
        if (std::dynamic_pointer_cast<IUIItemData>(object)) return Kind::Item;
    }
    return Kind::Other;
}

TEST(UIContentFiles, EveryShippedActionContentAndItemLoadsWithoutAProblem) {
    RegisterGameContent();
    const fs::path root = fs::path(std::getenv("VITREL_CONTENT_DIR")) / "Resources";
    const auto context = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
    ASSERT_NE(context, nullptr);
    int actions = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const Kind kind = KindOf(entry.path());
        if (kind == Kind::Other) continue;
        const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(path);
        Engine::ScopedLogCapture log;
        auto asset = Engine::Resources::Load<Engine::Asset>(path);
        ASSERT_NE(asset, nullptr) << log.Text();
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
        if (kind == Kind::Action) {
            ++actions;
            // Every action reaches the game through the one shared context.
            auto action = std::dynamic_pointer_cast<AbstractUIAction>(asset);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->Context(), context);
        }
    }
    // The main road's back, main-menu and two clearing actions at least.
    EXPECT_GE(actions, 4);
    Engine::Resources::UnloadAll();
}

}  // namespace
