// The action base as authored content: the platform gate, the one-time
// folding of the older per-platform switches, and the shared context.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "support/TempContentRoot.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace {

using Vitrel::UI::Actions::AbstractUIAction;
using Vitrel::UI::Actions::MigratePlatformFlags;
using Vitrel::UI::Actions::UIActionsContext;
using Platform = AbstractUIAction::Platform;

// An action with no work of its own beyond the base's answer.
class PlainAction final : public AbstractUIAction {};

// Types and the shared context file are set up in the constructor, whose body runs after app and
// root are built, so each test can write and load actions at once.
class ActionContent : public ::testing::Test {
protected:
    ActionContent() {
        Vitrel::UI::RegisterFrameworkContentTypes();
        Engine::ContentType<PlainAction>("Tests.PlainAction").Base<AbstractUIAction>();
        root.Write("UI/ActionsContext.json", R"({"$type": "Vitrel.UI.Actions.UIActionsContext"})");
    }

    // Takes extra fields as raw JSON text and adds the separating comma only when there are some,
    // since a trailing comma would be invalid JSON. A failed load is reported here and returned as
    // null.
    std::shared_ptr<PlainAction> Action(const std::string& name, const std::string& fields) {
        root.Write("Actions/" + name + ".json",
                   R"({"$type": "Tests.PlainAction", "_context": {"$ref": "UI/ActionsContext"})" +
                       (fields.empty() ? "" : ", " + fields) + "}");
        auto action = Engine::Resources::Load<PlainAction>("Actions/" + name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    Engine::Application app;
    Vitrel::Tests::TempContentRoot root;
};

// The lowest bit decides. 17 is 16 + 1 and runs, 16 alone does not, and -2 has every bit except
// the lowest, so it does not run either.
TEST_F(ActionContent, RunsOnlyWhereTheFlagSetHoldsAndroid) {
    struct Case {
        const char* flags;
        bool runs;
    };
    const Case cases[] = {{"-1", true}, {"1", true}, {"17", true}, {"16", false}, {"0", false}, {"-2", false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The running index gives each case its own file, Gate0 to Gate5.
        auto action = Action("Gate" + std::to_string(index++), std::string(R"("m_enabledPlatformFlags": )") + c.flags);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->Do(nullptr), c.runs);
    }
    // With the field left out of the content, the flag set keeps its default.
    EXPECT_EQ(Action("Unset", "")->EnabledPlatformFlags(), Platform::Everything);
}

TEST_F(ActionContent, TheOlderSwitchesFoldIntoTheFlagSetOnce) {
    struct Case {
        const char* name;
        const char* fields;
        int32_t flags;
    };
    // Folding starts from all bits set (-1) and clears those switched off: -17 lacks only 16, and
    // -45 lacks 4, 8 and 32, which sum to 44. The stored 1 in Everywhere is therefore discarded,
    // while AlreadyMigrated keeps its 5 even though a switch is set.
    const Case cases[] = {
        {"NotOnPc", R"("_disabledOnPc": true)", -17},
        {"NotOnConsoles", R"("_disabledOnPs4": true, "_disabledOnXBox": true, "_disabledOnNintendo": true)", -45},
        {"Everywhere", R"("m_enabledPlatformFlags": 1)", -1},
        {"AlreadyMigrated", R"("m_migrated": true, "_disabledOnPc": true, "m_enabledPlatformFlags": 5)", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = Action(c.name, c.fields);
        ASSERT_NE(action, nullptr);
        MigratePlatformFlags(*action);
        EXPECT_EQ(static_cast<int32_t>(action->EnabledPlatformFlags()), c.flags);
        EXPECT_TRUE(action->Migrated());
    }
}

TEST_F(ActionContent, EveryActionReachesTheOneSharedContext) {
    auto first = Action("First", "");
    auto second = Action("Second", "");
    // Ruling out null first matters, because two missing contexts would also compare equal.
    ASSERT_NE(first->Context(), nullptr);
    EXPECT_EQ(first->Context(), second->Context());
    // Equality here is of pointers, so loading the path directly must yield the very object the
    // references resolved to.
    EXPECT_EQ(first->Context(), Engine::Resources::Load<UIActionsContext>("UI/ActionsContext"));
}

}  // namespace
