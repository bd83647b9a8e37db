// The actions context: it holds the screen stack itself, its retired
// localisation entry point only logs, and reactive strings come over the
// localisation manager while no localizer is supplied.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "localisation/LocalisationFixture.h"
#include "localisation/MemoryManifest.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIManager.h"

namespace {

using Corvane::Localisation::LocalisationManager;
using Vitrel::UI::Actions::UIActionsContext;

class ActionsContext : public Corvane::Localisation::Testing::LocalisationFixture {
protected:
    void SetUp() override {
        auto strings = std::make_shared<Corvane::Localisation::Testing::MemoryManifest>("TestStrings", 5);
        strings->AddTable("english", {{"PLAY", "Play"}, {"WORLD", "World {0}"}});
        strings->AddTable("german", {{"PLAY", "Spielen"}, {"WORLD", "Welt {0}"}});
        RunUntilDone(LocalisationManager::Instance()->AddLocalisationSetAsync(strings));
    }
    void ChangeLanguage(const std::string& language) {
        RunUntilDone(LocalisationManager::Instance()->ChangeLanguage(language));
    }

    std::shared_ptr<UIActionsContext> context = std::make_shared<UIActionsContext>();
};

TEST_F(ActionsContext, HoldsTheScreenStackItIsGiven) {
    Mirel::UI::UIManager stack;
    auto handler = std::make_shared<Vitrel::IDeepLinkingHandler>();
    context->SetUiManager(&stack, handler);
    EXPECT_EQ(context->Manager(), &stack);
    EXPECT_EQ(context->DeepLinkingHandler(), handler);

    // Some other manager is a wiring error; what was set stays.
    Vitrel::NullUIManager other;
    EXPECT_THROW(context->SetUiManager(&other, nullptr), Base::ArgumentException);
    EXPECT_EQ(context->Manager(), &stack);
}

TEST_F(ActionsContext, TheRetiredLocalisationEntryLogsEachCallAndAnswersNull) {
    const std::string error = "Old localisation is removed! If you see this error, fix whatever that is still using this!";
    EXPECT_EQ(context->GetLocalizedArgValue("VERSION", Vitrel::UI::Data::UIArg::Version), nullptr);
    EXPECT_EQ(CountLines(error), 1);
    EXPECT_EQ(context->GetLocalizedArgValue("", Vitrel::UI::Data::UIArg::None), nullptr);
    EXPECT_EQ(CountLines(error), 2);
}

TEST_F(ActionsContext, StringsWithoutALocalizerFollowTheLanguage) {
    ASSERT_EQ(context->Localizer(), nullptr);
    auto play = UIActionsContext::Localize(context.get(), "PLAY");
    auto world = UIActionsContext::Localize(nullptr, "WORLD", {3});  // an asset without a context
    auto missing = UIActionsContext::Localize(context.get(), "NOT_A_KEY");
    std::vector<std::string> seen;
    Base::Disposable subscription = play->Subscribe([&](const std::string& text) { seen.push_back(text); });
    Base::Disposable again = missing->Subscribe([&](const std::string& text) { seen.push_back(text); });
    EXPECT_EQ(seen, (std::vector<std::string>{"Play", "#NOT_A_KEY"}));
    EXPECT_EQ(world->Value(), "World 3");

    ChangeLanguage("german");
    // Delivered on every change, the unchanged text of a missing key too.
    EXPECT_EQ(seen, (std::vector<std::string>{"Play", "#NOT_A_KEY", "Spielen", "#NOT_A_KEY"}));
    EXPECT_EQ(world->Value(), "Welt 3");

    subscription.Dispose();
    missing.reset();  // a string nobody holds any more is left alone
    ChangeLanguage("english");
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(play->Value(), "Play");
}

TEST_F(ActionsContext, StringsReadEmptyWithoutALocalisationManager) {
    Stop();
    Start();
    ASSERT_FALSE(LocalisationManager::Exists());
    auto play = UIActionsContext::Localize(context.get(), "PLAY");
    EXPECT_EQ(play->Value(), "");
}

}  // namespace
