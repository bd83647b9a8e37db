/*
 * Exercises the bindings that turn a key into displayed text, with parameters, replacements,
 * capitals and the language's number separators, and that rebuild it when the language changes.
 * Started makes a label with a binding and runs a frame, so a test begins with its text already
 * shown; the test then alters the binding or the language and reads the text back. One counter
 * adds up the completions of the bindings a test hooks to it, so several checks compare it with a
 * value taken just before.
 */
#include "ui/localisation/LocaliseTextBase.h"

#include <gtest/gtest.h>

#include "BindingFixture.h"
#include "base/Exceptions.h"
#include "engine/ui/Text.h"
#include "localisation/CultureScope.h"
#include "ui/localisation/LocaliseSmartText.h"
#include "ui/localisation/LocaliseText.h"
#include "ui/localisation/TimerLocaliseText.h"
#include "core/OfflineTimeModel.h"

namespace Corvane::UI::Localisation::Testing {
namespace {

class LocaliseTextBaseTest : public BindingFixture {
protected:
    LocaliseSmartText* Started(const std::string& key) {
        LocaliseSmartText* binding = MakeBound<LocaliseSmartText>("Label");
        // The key and the handler are set before the frame that builds the text; hooked any later,
        // the handler would miss the first completion.
        binding->m_key = key;
        binding->OnLocalisationCompletedAction += [this] { ++completions; };
        Frames();
        return binding;
    }
    int completions = 0;
};

TEST_F(LocaliseTextBaseTest, ShowsTheKeysTextFromTheFirstFrameAndFormatsItsParameters) {
    LocaliseSmartText* binding = Started("MAIN_MENU");
    EXPECT_EQ(TextOf(binding), "Main Menu");
    EXPECT_EQ(completions, 1);

    binding->SetText("PAIR", LocaliseTextBase::Parameters{1, 2});
    EXPECT_EQ(TextOf(binding), "1 and 2");
    // Only the parameters change; the key stays PAIR, so its format is filled again with 3 and 4.
    binding->UpdateParameters(LocaliseTextBase::Parameters{3, 4});
    EXPECT_EQ(TextOf(binding), "3 and 4");
    EXPECT_EQ(binding->Key(), "PAIR");
    binding->SetText(Corvane::Localisation::LocalisedValue("PAIR", {"a", "b"}));
    EXPECT_EQ(TextOf(binding), "a and b");

    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {{"", ""}, {"NO_SUCH_KEY", "#NO_SUCH_KEY"}, {"TIME_UP", "Time Up!"}};
    // A key without a translation is shown with a # in front, which makes the gap visible on
    // screen.
    for (const Case& c : cases) {
        const int before = completions;
        binding->SetKey(c.key);
        EXPECT_EQ(TextOf(binding), c.expected) << c.key;
        EXPECT_EQ(completions, before + 1) << "raised for an empty or missing key too";
    }
}

TEST_F(LocaliseTextBaseTest, ReplacementsRunFromTheLastAddedAndMayBeTranslated) {
    LocaliseSmartText* binding = Started("PETS");
    binding->AddReplacement("cats", "dogs", false);
    binding->AddReplacement("dogs", "birds", false);
    binding->Localise();
    EXPECT_EQ(TextOf(binding), "I like dogs") << "the later replacement ran first, before there were dogs";

    binding->ClearReplacements();
    // With true the replacement is itself a key and is looked up: MAIN_MENU becomes "Main Menu",
    // and a key that is not found appears with its #.
    binding->AddReplacement("cats", "MAIN_MENU", true);
    binding->AddReplacement("like", "NO_SUCH_KEY", true);
    binding->Localise();
    EXPECT_EQ(TextOf(binding), "I #NO_SUCH_KEY Main Menu");

    binding->RemoveReplacement("like");
    ASSERT_EQ(binding->replacements().size(), 1u);
    binding->Localise();
    EXPECT_EQ(TextOf(binding), "I like Main Menu");
}

TEST_F(LocaliseTextBaseTest, AReplacementWithAnEmptyTagIsSkippedWithAWarning) {
    LocaliseSmartText* binding = Started("PETS");
    binding->AddReplacement("", "x", false);
    binding->AddReplacement("cats", "dogs", false);
    ChangeLanguage("german");  // the language event is where a throw would escape
    binding->AddReplacement("Katzen", "Hunde", false);
    binding->Localise();
    EXPECT_EQ(TextOf(binding), "Ich mag Hunde");
    // Two builds ran with the empty tag in the list, the language change and the Localise call.
    // The third completion counted below is the build in Started, before the tag was added.
    EXPECT_EQ(CountLines("Skipped a replacement with an empty tag in the text of 'PETS'"), 2);
    EXPECT_EQ(completions, 3);
}

TEST_F(LocaliseTextBaseTest, AFailedBuildKeepsTheTextClosesTheCultureAndRaisesNothing) {
    // A countdown's translation is the format of its time: one with a second
    // placeholder cannot be filled.
    auto* countdown = MakeBound<Timers::TimerLocaliseText>("Countdown");
    countdown->m_mode = Timers::TimerUIMode::Localised;
    countdown->m_key = "ENDS_IN";
    countdown->OnLocalisationCompletedAction += [this] { ++completions; };
    Frames();
    // The end lies five seconds past the pinned clock, so the countdown stays at 5 for the whole
    // test.
    countdown->SetTimer(std::make_shared<Core::OfflineTimeModel>(NowSeconds() + 5));
    ChangeLanguage("german");
    ASSERT_EQ(TextOf(countdown), "Endet in 5 Sekunden");
    const int before = completions;
    EXPECT_THROW(countdown->SetKey("PAIR"), Base::FormatException);
    EXPECT_EQ(TextOf(countdown), "Endet in 5 Sekunden");
    EXPECT_EQ(completions, before);
    EXPECT_EQ(Corvane::Localisation::CultureScope::CurrentCulture().Name(), "");
    // Formatting outside the build has its usual separators again; a German culture left open by
    // the exception would give "1.234,5".
    EXPECT_EQ(Base::Format("{0:N1}", 1234.5), "1,234.5");
}

TEST_F(LocaliseTextBaseTest, FollowsLanguageChangesWhileEnabledAndCatchesUpWhenEnabledAgain) {
    LocaliseSmartText* following = Started("MAIN_MENU");
    LocaliseSmartText* paused = Started("MAIN_MENU");
    // A disabled binding misses the change and keeps its English text; enabling it is enough to
    // rebuild the text in the current language.
    paused->SetEnabled(false);
    ChangeLanguage("german");
    EXPECT_EQ(TextOf(following), "Hauptmen\u00FC") << "in the frame of the change";
    EXPECT_EQ(TextOf(paused), "Main Menu");
    paused->SetEnabled(true);
    EXPECT_EQ(TextOf(paused), "Hauptmen\u00FC");
    const int before = completions;
    ChangeLanguage("english");
    // Both bindings are enabled again, so two completions are due. One that subscribed a second
    // time on being enabled would make it three.
    EXPECT_EQ(completions, before + 2) << "each binding once, never twice";
}

TEST_F(LocaliseTextBaseTest, NumbersInTheTextUseTheLanguagesSeparators) {
    LocaliseSmartText* binding = Started("PAIR");
    ChangeLanguage("german");
    binding->UpdateParameters(LocaliseTextBase::Parameters{1.5, 2});
    EXPECT_EQ(TextOf(binding), "1" + manager->CultureInfo().NumberDecimalSeparator() + "5 und 2");
    // Fixes the separator itself: the check above takes it from the culture and would also pass
    // with a point.
    EXPECT_EQ(manager->CultureInfo().NumberDecimalSeparator(), ",");
}

TEST_F(LocaliseTextBaseTest, CapitalsLeaveMarkupAsWrittenWhenTheTextUsesIt) {
    LocaliseSmartText* binding = Started("BOARD");
    // A plain field, so the capitals appear only with the next Localise.
    binding->m_capitalise = true;
    binding->Localise();
    EXPECT_EQ(TextOf(binding), "<c=Gold>SCORE</c> BOARD");
    binding->Target()->SetSupportRichText(false);
    binding->Localise();
    EXPECT_EQ(TextOf(binding), "<C=GOLD>SCORE</C> BOARD") << "plain text is upper-cased whole";
}

TEST_F(LocaliseTextBaseTest, APlainLabelBindingTakesItsTextAsTheDefaultKey) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Plain", canvas->transform());
    auto* label = go->AddComponent<Engine::Text>();
    // Must be in place before SetDefaultKey, which reads the label's current text as the key and
    // replaces it with the translation without waiting for a frame.
    label->SetText("TIME_UP");
    auto* binding = go->AddComponent<LocaliseText>();
    binding->SetDefaultKey();
    EXPECT_EQ(binding->Key(), "TIME_UP");
    EXPECT_EQ(label->text(), "Time Up!");
    // The label no longer shows the key by now, so the German text can only be found through the
    // key the binding has kept.
    ChangeLanguage("german");
    Frames();
    EXPECT_EQ(label->text(), "Zeit abgelaufen!");
}

}  // namespace
}  // namespace Corvane::UI::Localisation::Testing
