/*
 * Checks how a string key becomes text, first with no manager in place and then through the
 * fixture's manager with one more string table loaded. Loads and language changes are run to their
 * end before the next check, since the expected texts depend on them.
 */
#include "localisation/LocalisedValue.h"

#include <gtest/gtest.h>

#include "LocalisationFixture.h"
#include "MemoryManifest.h"

namespace Corvane::Localisation::Testing {
namespace {

TEST(LocalisedValue, WithoutAManagerAKeyShowsAsMissing) {
    EXPECT_EQ(LocalisedValue("MAIN_MENU").ToString(), "#MAIN_MENU");
    EXPECT_EQ(LocalisedValue().ToString(), "");
    EXPECT_FALSE(LocalisedValue("").IsValid());
}

class LocalisedValueTest : public LocalisationFixture {};

TEST_F(LocalisedValueTest, ConvertsToTheTranslationWithItsParameters) {
    LocalisationManager* manager = LocalisationManager::Instance();
    auto strings = std::make_shared<MemoryManifest>("Strings", 5);
    // "N0" groups thousands and shows no decimals, so 12000 comes out as "12,000".
    strings->AddTable("english", {{"SCORE_OF", "{0} of {1:N0}"}});
    RunUntilDone(manager->AddLocalisationSetAsync(strings));

    const LocalisedValue plain = "MAIN_MENU";
    const LocalisedValue withParameters("SCORE_OF", {3, 12000});
    const std::string asText = plain;
    EXPECT_EQ(asText, "Main Menu");
    EXPECT_TRUE(plain.IsValid());
    EXPECT_FALSE(plain.Params().has_value());
    EXPECT_EQ(withParameters.ToString(), "3 of 12,000");
    EXPECT_EQ(LocalisedValue("NO_SUCH_KEY").ToString(), "#NO_SUCH_KEY");
    EXPECT_EQ(Base::Format("[{0}]", plain), "[Main Menu]") << "a parameter of another text";

    RunUntilDone(manager->ChangeLanguage("german"));
    // The value was built while English was current, so its text is looked up at the call and not
    // fixed at construction.
    EXPECT_EQ(plain.ToString(), "Hauptmen\u00FC");
}

}  // namespace
}  // namespace Corvane::Localisation::Testing
