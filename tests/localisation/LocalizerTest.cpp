// The plug-in locale layer's localizer over a language changer of the
// test: one reactive string per key, refreshed on every language or table
// change.
#include "localisation/Localizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Mirel::Localization {
namespace {

// Holds the language in a plain field that a test can read directly. It starts at En, so tables
// given for En are the ones read until a test switches.
struct HeldLanguage final : ILanguageChanger {
    Language language = Language::En;
    Language CurrentLanguage() override { return language; }
    void SetCurrentLanguage(Language value) override { language = value; }
};

using Table = std::map<std::string, std::string>;

class LocalizerTest : public ::testing::Test {
protected:
    LocalizerTest() : localizer(changer) {}
    // Must stay declared before the localizer: members are built in declaration order, and the
    // constructor hands this pointer on.
    std::shared_ptr<HeldLanguage> changer = std::make_shared<HeldLanguage>();
    Localizer localizer;
};

TEST_F(LocalizerTest, AKeyAskedAgainGetsTheFirstStringWithItsFirstArguments) {
    localizer.UpdateTranslations(Language::En, std::make_shared<Table>(Table{{"SCORE", "Score {0}"}}), true);
    auto first = localizer.Get("SCORE", {10});
    // For a key already asked for, the new arguments are dropped: 99 appears nowhere and both
    // pointers read "Score 10".
    auto again = localizer.Get("SCORE", {99});
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->Value(), "Score 10");
}

TEST_F(LocalizerTest, WithoutATableForTheLanguageAStringReadsAsItsKey) {
    auto title = localizer.Get("TITLE");
    EXPECT_EQ(title->Value(), "TITLE");
    EXPECT_FALSE(localizer.IsLanguageInitialized(Language::En));
    // The string was handed out before any table existed. Even an unforced update marks the
    // language as initialised and refreshes strings already in use.
    localizer.UpdateTranslations(Language::En, std::make_shared<Table>(Table{{"TITLE", "Vitrel"}}), false);
    EXPECT_TRUE(localizer.IsLanguageInitialized(Language::En));
    EXPECT_EQ(title->Value(), "Vitrel");
}

TEST_F(LocalizerTest, UnforcedUpdatesOnlyAddKeysAndForcedOnesReplaceTheTable) {
    localizer.UpdateTranslations(Language::En, std::make_shared<Table>(Table{{"A", "one"}}), true);
    auto a = localizer.Get("A");
    auto b = localizer.Get("B");
    // "A" is already in the table and keeps "one", while "B" is new and gets "dos".
    localizer.UpdateTranslations(Language::En, std::make_shared<Table>(Table{{"A", "uno"}, {"B", "dos"}}), false);
    EXPECT_EQ(a->Value(), "one");
    EXPECT_EQ(b->Value(), "dos");
    // The new table has no "B", so that string falls back to its key.
    localizer.UpdateTranslations(Language::En, std::make_shared<Table>(Table{{"A", "eins"}}), true);
    EXPECT_EQ(a->Value(), "eins");
    EXPECT_EQ(b->Value(), "B");
}

TEST_F(LocalizerTest, ALanguageChangeReachesTheChangerAndEverySubscriberEvenWhenUnchanged) {
    localizer.UpdateTranslations(Language::En, std::make_shared<Table>(Table{{"OK", "OK"}, {"YES", "Yes"}}), true);
    localizer.UpdateTranslations(Language::Fr, std::make_shared<Table>(Table{{"OK", "OK"}, {"YES", "Oui"}}), true);
    std::vector<std::string> ok, yes;
    // Subscribing delivers the current text at once, which is the first entry in each list. The
    // language change adds the second, even for "OK", whose text is the same in both languages.
    Base::Disposable okSub = localizer.Get("OK")->Subscribe([&](const std::string& t) { ok.push_back(t); });
    Base::Disposable yesSub = localizer.Get("YES")->Subscribe([&](const std::string& t) { yes.push_back(t); });
    localizer.SetCurrentLanguage(Language::Fr);
    EXPECT_EQ(changer->language, Language::Fr);
    EXPECT_EQ(localizer.CurrentLanguage(), Language::Fr);
    EXPECT_EQ(ok, (std::vector<std::string>{"OK", "OK"}));
    EXPECT_EQ(yes, (std::vector<std::string>{"Yes", "Oui"}));
}

TEST_F(LocalizerTest, AStringKeptAfterItsLocalizerReadsOnWithoutIt) {
    std::shared_ptr<IRxLocale> kept;
    {
        // Destroyed at the end of the block while the string lives on, so the later read and the
        // new subscription must both work without it.
        Localizer shortLived(changer);
        shortLived.UpdateTranslations(Language::En, std::make_shared<Table>(Table{{"A", "one"}}), true);
        kept = shortLived.Get("A");
    }
    EXPECT_EQ(kept->Value(), "one");
    Base::Disposable sub = kept->Subscribe([](const std::string&) {});
}

}  // namespace
}  // namespace Mirel::Localization
