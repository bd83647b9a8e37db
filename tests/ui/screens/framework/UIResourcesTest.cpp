// Icons resolve through the authored table behind its provider; a missing
// sprite is logged by its icon's name, except for the icon that means none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Console.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Application.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "support/TempContentRoot.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace {

using Vitrel::Resources::UIResources;
using Vitrel::Resources::UIResourcesProvider;
using Vitrel::UI::Data::IconType;

// Supplies an icon table with two entries and a provider asset, and collects console lines so that
// tests can count what a lookup logged.
class Icons : public ::testing::Test {
protected:
    Icons() {
        // Comes before any load, because the files name their types in "$type" and the loader has
        // to know them.
        Vitrel::UI::RegisterFrameworkContentTypes();
        // Keys and values are matched by position: Shield gets the rounded rectangle and
        // MainMenuLogoIcon the circle. Any other icon is missing from this table.
        root.Write("UI/Data/UIResources.json", R"({
            "$type": "Vitrel.Resources.UIResources",
            "_icons": {"keys": ["Shield", "MainMenuLogoIcon"],
                       "values": [{"$ref": "Placeholder/RoundedRect"}, {"$ref": "Placeholder/Circle"}]}})");
        root.Write("UI/Data/UIResourcesProvider.json", R"({"$type": "Vitrel.Resources.UIResourcesProvider"})");
        m_previousSink = Corvane::Core::Console::SetSink(
            [this](Corvane::Core::ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    }
    // The installed sink captures this object. Putting the previous one back here, before the
    // members are destroyed, keeps later console output from reaching a dead list.
    ~Icons() override { Corvane::Core::Console::SetSink(m_previousSink); }

    // Counts lines that contain the text, so a line with two matches adds one.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    Engine::Application app;
    Vitrel::Tests::TempContentRoot root;
    std::vector<std::string> lines;

private:
    Corvane::Core::Console::Sink m_previousSink;
};

TEST_F(Icons, MissingSpritesAreLoggedByNameExceptForNone) {
    auto table = Engine::Resources::Load<UIResources>("UI/Data/UIResources");
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->GetIcon(IconType::Shield), nullptr);
    EXPECT_NE(table->GetIcon(IconType::MainMenuLogoIcon), nullptr);
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(table->GetIcon(IconType::None), nullptr);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(table->GetIcon(IconType::Credits), nullptr);
    EXPECT_EQ(Logged("No sprite for icon Credits"), 1);
    // The total is checked too, so neither the lookup of None nor the two successful ones may have
    // added a line of their own.
    EXPECT_EQ(lines.size(), 1u);
}

// Both assets are requested before either is waited for, in each order, so the result can't depend
// on which one was asked for first.
TEST_F(Icons, TheProviderReachesTheTableWhicheverLoadsFirst) {
    for (bool tableFirst : {true, false}) {
        SCOPED_TRACE(tableFirst ? "table first" : "provider first");
        // Clears what the first pass loaded; otherwise the second would find both assets in place
        // and its reversed order would prove nothing.
        Engine::Resources::UnloadAll();
        auto first = tableFirst ? Engine::Resources::LoadAsync<UIResources>("UI/Data/UIResources")
                                : Engine::Resources::LoadAsync<UIResourcesProvider>("UI/Data/UIResourcesProvider");
        auto second = tableFirst ? Engine::Resources::LoadAsync<UIResourcesProvider>("UI/Data/UIResourcesProvider")
                                 : Engine::Resources::LoadAsync<UIResources>("UI/Data/UIResources");
        Engine::Resources::WaitForAsyncLoads();
        ASSERT_TRUE(first->isDone() && second->isDone());
        auto table = Engine::Resources::Load<UIResources>("UI/Data/UIResources");
        auto provider = Engine::Resources::Load<UIResourcesProvider>("UI/Data/UIResourcesProvider");
        ASSERT_TRUE(table && provider);
        // The table is handed over through the startup interface, which takes a general resource
        // type, so this also covers the provider's check of what it was given.
        Vitrel::IUIResourcesProvider& startupFace = *provider;
        startupFace.SetResources(table);
        EXPECT_EQ(provider->Resources(), table);
        EXPECT_EQ(provider->GetIcon(IconType::Shield), table->GetIcon(IconType::Shield));
    }
}

// A provider without a table answers null and logs the icon's name. Resources of another type are
// refused with an ArgumentException and are not kept, so Resources stays null afterwards.
TEST_F(Icons, TheProviderTakesOnlyAnIconTable) {
    UIResourcesProvider provider;
    EXPECT_EQ(provider.GetIcon(IconType::Shield), nullptr);  // asked too early: logged, no sprite
    EXPECT_EQ(Logged("Shield"), 1);
    EXPECT_THROW(provider.SetResources(std::make_shared<Vitrel::NullUIResources>()), Base::ArgumentException);
    EXPECT_EQ(provider.Resources(), nullptr);
}

}  // namespace
