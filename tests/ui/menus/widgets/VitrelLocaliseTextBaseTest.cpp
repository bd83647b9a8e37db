/*
 * Runs the text bindings against a test canvas and checks the text that ends up on labels and
 * buttons. A binding is made and given its keys, then frames run so that it localises itself;
 * after that, setters, enable cycles and language changes drive it again. The completion counter
 * in the fixture tells how often a binding localised, which the text alone cannot show. The last
 * test follows a key further, into a button's content list and out through the handler that draws
 * it.
 */
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"

#include <gtest/gtest.h>

#include "TextBindingFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/widgets/SuperButtonIconText.h"
#include "ui/menus/widgets/VitrelLocalisePlatformTextBase.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"

namespace Vitrel::UI::Testing {
namespace {

using Parameters = VitrelLocaliseTextBase::Parameters;
using Platform = Corvane::Core::PlatformUtility::Platform;

class VitrelTextBindings : public TextBindingFixture {
protected:
    // Subscribes before running frames, so the completion of the binding's first localisation is
    // counted. Keys and authored text must therefore be in place before this call. The same
    // pointer comes back with its concrete type, so a caller can return it directly.
    template <typename T>
    T* Started(T* binding) {
        binding->OnLocalisationCompletedAction += [this] { ++completions; };
        Frames();
        return binding;
    }
    // The key goes in before the frames run, so the label has already localised once when the
    // caller gets it.
    VitrelLocaliseSmartText* Label(const std::string& key) {
        auto* binding = MakeBound<VitrelLocaliseSmartText>("Label");
        binding->m_key = key;
        return Started(binding);
    }
    // Shared by the bindings a test starts, so tests with several steps compare against an
    // expected total or an earlier reading.
    int completions = 0;
};

// One label serves all the rows, which also shows that nothing from one row leaks into the next.
// In the first reversed pair, "cats" becomes "dogs" and then "birds"; in the second, "dogs" finds
// nothing to change before "cats" turns into it, so the text stays at "dogs".
TEST_F(VitrelTextBindings, TranslatesFormatsReplacesAndSubstitutesBracketedKeysOnce) {
    struct Replacement {
        const char* tag;
        const char* value;
        bool localise;
    };
    // A row without parameters passes an empty optional. The row with 1234567 expects "1,234,567",
    // so number formatting is checked along with the substitution.
    struct Case {
        const char* key;
        std::optional<Parameters> parameters;
        std::vector<Replacement> replacements;
        const char* expected;
    } cases[] = {
        {"GO_BACK", std::nullopt, {}, "Press Back to go back"},
        {"SCORE_LINE", Parameters{1234567}, {}, "Score 1,234,567 Back"},
        // Text a translation brings in is not looked at again.
        {"NESTED", std::nullopt, {}, "[BUTTON_BACK] again then Back"},
        {"LOST", std::nullopt, {}, "Go #NO_SUCH_KEY"},
        {"NO_SUCH_KEY", std::nullopt, {}, "#NO_SUCH_KEY"},
        // The later-added replacement runs first: its "dogs" is rewritten by
        // the earlier one, never the other way round.
        {"PETS", std::nullopt, {{"dogs", "birds", false}, {"cats", "dogs", false}}, "I like birds"},
        {"PETS", std::nullopt, {{"cats", "dogs", false}, {"dogs", "birds", false}}, "I like dogs"},
        // Replacements come before the bracketed keys, which may be theirs.
        {"PETS", std::nullopt, {{"cats", "[BUTTON_BACK]", false}}, "I like Back"},
        {"PETS", std::nullopt, {{"cats", "BUTTON_BACK", true}, {"like", "<b>like</b>", false}}, "I <b>like</b> Back"},
    };
    VitrelLocaliseSmartText* label = Label("");
    for (const Case& c : cases) {
        // Replacements stay on the label across SetText calls. Without this, the "cats"
        // replacement of one PETS row would still be there when the next row runs.
        label->ClearReplacements();
        for (const Replacement& r : c.replacements) label->AddReplacement(r.tag, r.value, r.localise);
        label->SetText(c.key, c.parameters);
        EXPECT_EQ(TextOf(label), c.expected) << c.key;
    }
    // The label still holds the last PETS row here. Storing parameters does not localise by
    // itself, so the text must stay as it was.
    label->SetParameters(Parameters{7});
    EXPECT_EQ(TextOf(label), "I <b>like</b> Back") << "parameters alone wait for the next localisation";
    label->SetText("SCORE_LINE", Parameters{1});
    label->SetParameters(Parameters{2});
    // Localise picks up the stored 2 in place of the 1 given to SetText. The two replacements of
    // the last row are still set, but neither "cats" nor "like" occurs in this text.
    label->Localise();
    EXPECT_EQ(TextOf(label), "Score 2 Back");
}

TEST_F(VitrelTextBindings, CapitalsFollowTheLanguagesCulture) {
    VitrelLocaliseSmartText* label = Label("CITY");
    label->m_capitalise = true;
    // The flag is set after the label's first localisation, so a further pass is needed before it
    // shows.
    label->Localise();
    EXPECT_EQ(TextOf(label), "ISTANBUL");
    // No explicit Localise follows: the language event has to redo the text, and the capitals with
    // it. Turkish pairs the lower-case i with U+0130, where English pairs it with a plain I.
    ChangeLanguage("turkish");
    EXPECT_EQ(TextOf(label), "\u0130STANBUL") << "a dotted capital I";
}

TEST_F(VitrelTextBindings, AnEmptyKeyShowsNothingAndStillCompletes) {
    // Made without Label, which would run the first frames before the authored text could be put
    // in place. With that text there first, an empty result proves it was cleared and not merely
    // never set.
    VitrelLocaliseSmartText* label = MakeBound<VitrelLocaliseSmartText>("Label");
    label->Target()->SetTextUtf8("authored");
    Started(label);
    EXPECT_EQ(TextOf(label), "");
    EXPECT_EQ(completions, 1) << "from the first frame";
    label->SetKey("GO_BACK");
    label->SetKey("");
    EXPECT_EQ(TextOf(label), "");
    // One completion from the first frame and one for each SetKey, the empty key included. No
    // frames run in between, so SetKey localises at once.
    EXPECT_EQ(completions, 3);
}

// If enabling subscribed again without disabling having let go, three cycles would leave several
// subscriptions, and one language change would complete more than once.
TEST_F(VitrelTextBindings, StaysOnTheLanguageEventOnceAcrossEnableCycles) {
    VitrelLocaliseSmartText* label = Label("HIGH_SCORES");
    for (int i = 0; i < 3; ++i) {
        label->SetEnabled(false);
        label->SetEnabled(true);
    }
    // Read after the cycles, because enabling localises again and may add completions of its own.
    const int before = completions;
    ChangeLanguage("arabic");
    EXPECT_EQ(completions, before + 1);
    label->SetEnabled(false);
    ChangeLanguage("english");
    EXPECT_EQ(completions, before + 1) << "a disabled binding is off the event";
    // The text is still the one from the Arabic pass, as the disabled label did not hear the
    // change back to English.
    EXPECT_NE(TextOf(label), "High scores");
    label->SetEnabled(true);
    EXPECT_EQ(TextOf(label), "High scores") << "and catches up when enabled";
}

// Keys are tried in list order and the first whose platform mask includes Android wins, even if a
// later one names Android alone. In the last row Everything comes first, so GO_BACK is taken and
// PLATFORM_ANDROID is never reached. With no match, or no keys, the key is empty and the authored
// text is cleared.
TEST_F(VitrelTextBindings, APlatformBindingTakesTheFirstKeyForAndroid) {
    using Keys = std::vector<VitrelLocalisePlatformTextBase::PlatformKey>;
    struct Case {
        Keys keys;
        const char* key;
        const char* text;
    } cases[] = {
        {{{Platform::PC, "PLATFORM_PC"}}, "", ""},
        {{}, "", ""},
        {{{Platform::PC, "PLATFORM_PC"}, {Platform::iOS | Platform::Android, "PLATFORM_ANDROID"}}, "PLATFORM_ANDROID",
         "Tap to play"},
        {{{Platform::Everything, "GO_BACK"}, {Platform::Android, "PLATFORM_ANDROID"}}, "GO_BACK", "Press Back to go back"},
    };
    for (const Case& c : cases) {
        // A fresh binding for each row, with its keys set before Started, so that the choice is
        // made during its first frames.
        auto* binding = MakeBound<VitrelLocalisePlatformSmartText>("Platform");
        binding->Target()->SetTextUtf8("authored");
        binding->m_keys = c.keys;
        Started(binding);
        EXPECT_EQ(binding->Key(), c.key);
        EXPECT_EQ(TextOf(binding), c.text);
    }
}

// The binding does not write to a text component here: it puts a content object into the button's
// list, with a type that depends on whether an icon is set. The second half hands that list to a
// visual's handler.
TEST_F(VitrelTextBindings, AButtonGetsItsLabelWithTheIconWhenOneIsSet) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Button", canvas->transform());
    auto* button = go->AddComponent<Corvane::UI::SuperButton>();
    auto* binding = go->AddComponent<VitrelLocaliseSuperButtonText>();
    binding->m_key = "BUTTON_BACK";
    Frames();
    // Stops the test before the index below would read past an empty list.
    ASSERT_EQ(button->m_contents.size(), 1u);
    auto* label = dynamic_cast<Corvane::UI::SuperButtonText*>(button->m_contents[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, "Back");

    auto icon = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(Engine::Image(4, 4)), 100.0f);
    // Setting the icon does not rebuild the content; the language change that follows makes the
    // binding localise and pick it up.
    binding->m_icon = icon;
    ChangeLanguage("arabic");
    button->ForceVisualUpdate();
    // Looked up by type, so the check does not depend on where in the list the content sits.
    const SuperButtonIconText* withIcon = nullptr;
    for (const auto& content : button->m_contents)
        if (auto* c = dynamic_cast<const SuperButtonIconText*>(content.get())) withIcon = c;
    ASSERT_NE(withIcon, nullptr);
    EXPECT_EQ(withIcon->Icon, icon);
    EXPECT_EQ(withIcon->Text, "\u0631\u062C\u0648\u0639");

    // The visual's handler shows both.
    Engine::GameObject* visual = Engine::GameObject::CreateWith<Engine::RectTransform>("Visual", canvas->transform());
    auto* handler = visual->AddComponent<SuperButtonIconTextHandler>();
    // The handler's image and text are wired by hand, since this visual is built in code and not
    // loaded from a template.
    handler->m_icon = visual->AddComponent<Engine::UI::Image>();
    Engine::GameObject* text = Engine::GameObject::CreateWith<Engine::RectTransform>("Text", visual->transform());
    handler->m_smartText = text->AddComponent<Corvane::UI::SmartText>();
    EXPECT_TRUE(handler->HaveExpectedContent(button->m_contents));
    handler->ApplyContent(button->m_contents);
    EXPECT_EQ(handler->m_icon->sprite(), icon);
    // The text component holds UTF-16 while the content holds UTF-8, so one side is converted
    // before comparing.
    EXPECT_EQ(Base::Utf16ToUtf8(handler->m_smartText->text()), withIcon->Text);

    binding->SetDefaultKey();
    EXPECT_EQ(binding->Key(), "UNSET");
}

}  // namespace
}  // namespace Vitrel::UI::Testing
