// The credits data: its text blocks, an asset of the test's own, and no
// asset at all.
#include "ui/framework/widgets/CreditsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameContent.h"
#include "core/Console.h"
#include "engine/runtime/Debug.h"
#include "support/TempContentRoot.h"

namespace {

using Corvane::UI::Credits::CreditsData;

// The break ends entries instead of separating them, so a list of one has it too and an empty list
// gives an empty string.
TEST(CreditsData, BlockFormatEndsEveryEntryWithALineBreak) {
    struct Case {
        std::vector<std::string> list;
        const char* block;
    };
    // An empty name is kept as a blank line: "Ada", "" and "Tomas" give "Ada\n", "\n" and
    // "Tomas\n".
    const Case cases[] = {
        {{}, ""},
        {{"Ada"}, "Ada\n"},
        {{"Ada", "", "Tomas"}, "Ada\n\nTomas\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(CreditsData::BlockFormat(c.list), c.block);
}

TEST(CreditsData, ANewObjectHasOnlyItsManagementNames) {
    const CreditsData data;
    EXPECT_EQ(data.Management().size(), 8u);
    EXPECT_TRUE(data.CoreTeam().empty());
    EXPECT_TRUE(data.SupportAndPublishing().empty());
    EXPECT_TRUE(data.SpecialThanks().empty());
}

TEST(CreditsData, AnAuthoredAssetCarriesItsOwnLists) {
    RegisterGameContent();
    // The load below finds Credits.json in this temporary root, so the root must stay alive until
    // then.
    Vitrel::Tests::TempContentRoot root("vitrel-credits");
    root.Write("Credits.json", R"({"$type": "Corvane.UI.Credits.CreditsData",
        "m_coreTeam": ["Lead", "Physics"], "m_management": ["Producer"], "m_specialThanks": ["Testers"]})");
    auto data = CreditsData::LoadFromResources();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CoreTeam(), (std::vector<std::string>{"Lead", "Physics"}));
    // The authored list replaces the eight default names; it is not appended to them.
    EXPECT_EQ(data->Management(), std::vector<std::string>{"Producer"});
    // The JSON leaves this list out, so it keeps its empty default.
    EXPECT_TRUE(data->SupportAndPublishing().empty());
    EXPECT_EQ(CreditsData::BlockFormat(data->SpecialThanks()), "Testers\n");
}

TEST(CreditsData, WithoutAnAssetTheLoadLogsAndAnswersNone) {
    RegisterGameContent();
    // Nothing is written to this root, so the load has no asset to find.
    Vitrel::Tests::TempContentRoot root("vitrel-credits");
    Engine::ScopedLogCapture quiet;
    std::vector<std::string> errors;
    // The sink writes to a local vector by reference, so the previous one, returned here, must be
    // put back before the test ends.
    auto previous = Corvane::Core::Console::SetSink([&](Corvane::Core::ConsoleSeverity severity, const std::string& line) {
        if (severity == Corvane::Core::ConsoleSeverity::Error) errors.push_back(line);
    });
    std::shared_ptr<CreditsData> data;
    // An exception is caught and reported here, so the line that restores the sink is reached in
    // either case.
    EXPECT_NO_THROW(data = CreditsData::LoadFromResources());
    Corvane::Core::Console::SetSink(std::move(previous));
    EXPECT_EQ(data, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[UI]", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("Unable to load credits assets! Make sure you have run Corvane/Import Credits!"),
              std::string::npos)
        << errors[0];
}

}  // namespace
