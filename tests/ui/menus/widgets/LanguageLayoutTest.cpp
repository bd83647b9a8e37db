// The layout group mirror, the Arabic insets, the font switcher and the
// palette colour field.
#include <gtest/gtest.h>

#include "TextBindingFixture.h"
#include "core/ConfigManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/MasterColourList.h"
#include "ui/menus/widgets/ArabicRectOffset.h"
#include "ui/menus/widgets/LanguageFollower.h"
#include "ui/menus/widgets/LanguageGlobalFontSwitcher.h"
#include "ui/menus/widgets/MasterColourField.h"
#include "ui/menus/widgets/MirrorLayoutGroupForRTL.h"

namespace Vitrel::UI::Testing {
namespace {

using Engine::TextAnchor;
using JustifyModes = MirrorLayoutGroupForRTL::JustifyModes;

// The configuration manager, the font list and the palette are static instances that outlive a
// test, so TearDown drops all three before the base fixture's own teardown; otherwise the fonts or
// colours one test installs would still be found by the next.
class LanguageLayout : public TextBindingFixture {
protected:
    void TearDown() override {
        Corvane::Core::ConfigManager::s_instance.reset();
        Corvane::UI::GlobalFontList::ResetInstance();
        Corvane::UI::MasterColourList::ResetInstance();
        TextBindingFixture::TearDown();
    }
    // Makes an object with a RectTransform under the fixture's canvas. It is active from the
    // start, so a component that must be configured before it runs needs SetActive(false) first.
    Engine::GameObject* Child(const char* name) {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvas->transform());
    }
    // Puts in a new manager that holds just this asset, then resets both lists' instances, so that
    // neither goes on using one taken from an earlier configuration. Call it before any component
    // that reads the fonts or the palette is made.
    static void InstallConfig(std::shared_ptr<Engine::DataAsset> asset) {
        Corvane::Core::ConfigManager::s_instance = std::make_shared<Corvane::Core::ConfigManager>();
        Corvane::Core::ConfigManager::s_instance->SetConfig(std::move(asset));
        Corvane::UI::GlobalFontList::ResetInstance();
        Corvane::UI::MasterColourList::ResetInstance();
    }
};

// Counts what the shared life cycle of the image bindings and the Arabic
// insets asks of it.
class CountingFollower : public Engine::Cloneable<CountingFollower, LanguageFollower> {
public:
    int applied = 0;

protected:
    void OnLanguageChanged() override { ++applied; }
};

// Follows one counter through the whole life cycle: 0 before the first frame, 1 after it, 4 after
// three re-enables and 5 after a language change. The totals build on one another, so a step added
// in the middle shifts each later number.
TEST_F(LanguageLayout, AFollowerAppliesBeforeItsFirstFrameOnEnableAndOncePerLanguageChange) {
    auto* follower = Child("Follower")->AddComponent<CountingFollower>();
    EXPECT_EQ(follower->applied, 0) << "not before it starts";
    Frames();
    EXPECT_EQ(follower->applied, 1);
    // The disabling half of each pass must add nothing: three enables take the count from 1 to
    // exactly 4.
    for (int i = 0; i < 3; ++i) {
        follower->SetEnabled(false);
        follower->SetEnabled(true);
    }
    EXPECT_EQ(follower->applied, 4) << "again on each enable once started";
    ChangeLanguage("arabic");
    EXPECT_EQ(follower->applied, 5) << "on the language event once";
    // The change to English happens while the follower is disabled, so the count stays at 5.
    follower->SetEnabled(false);
    ChangeLanguage("english");
    EXPECT_EQ(follower->applied, 5);
    Engine::Object::DestroyImmediate(follower->gameObject());
    ChangeLanguage("arabic");  // nothing left on the event to call
}

// The anchor's row (upper, middle or lower) is kept and its side alone is decided. The mode names
// the side for English, and Arabic and Hebrew take the opposite one. A centred anchor is moved to
// a side too: MiddleCenter under RightAlignedInEnglish becomes MiddleRight in English and
// MiddleLeft in Arabic.
TEST_F(LanguageLayout, AMirroredGroupTakesTheSideItsLanguageReadsFromInItsRow) {
    struct Case {
        const char* language;
        JustifyModes mode;
        TextAnchor authored;
        TextAnchor expected;
    } cases[] = {
        {"english", JustifyModes::RightAlignedInEnglish, TextAnchor::MiddleCenter, TextAnchor::MiddleRight},
        {"arabic", JustifyModes::RightAlignedInEnglish, TextAnchor::MiddleCenter, TextAnchor::MiddleLeft},
        {"hebrew", JustifyModes::RightAlignedInEnglish, TextAnchor::UpperRight, TextAnchor::UpperLeft},
        {"english", JustifyModes::LeftAlignedInEnglish, TextAnchor::LowerCenter, TextAnchor::LowerLeft},
        {"arabic", JustifyModes::LeftAlignedInEnglish, TextAnchor::UpperLeft, TextAnchor::UpperRight},
    };
    for (const Case& c : cases) {
        ChangeLanguage(c.language);
        Engine::GameObject* go = Child("Group");
        // The object is held inactive until the authored alignment and the mode are both set, as
        // the mirror would otherwise run with its default mode. No frame runs before the check, so
        // activation itself has to apply the side.
        go->SetActive(false);
        auto* group = go->AddComponent<Engine::HorizontalLayoutGroup>();
        group->SetChildAlignment(c.authored);
        go->AddComponent<MirrorLayoutGroupForRTL>()->m_justifyMode = c.mode;
        go->SetActive(true);
        EXPECT_EQ(group->childAlignment(), c.expected) << c.language << " " << static_cast<int>(c.authored);
        Engine::Object::DestroyImmediate(go);
    }

    // Here the mode is left at its default, which acts as left-aligned in English: UpperLeft there
    // and UpperRight in Arabic.
    Engine::GameObject* go = Child("Following");
    auto* group = go->AddComponent<Engine::VerticalLayoutGroup>();
    auto* mirror = go->AddComponent<MirrorLayoutGroupForRTL>();
    ASSERT_EQ(mirror->m_layoutGroup.get(), group) << "the object's own group";
    ChangeLanguage("english");
    EXPECT_EQ(group->childAlignment(), TextAnchor::UpperLeft);
    // The change to Arabic is missed while the mirror is disabled, and enabling it catches up with
    // the language by then current.
    mirror->SetEnabled(false);
    ChangeLanguage("arabic");
    EXPECT_EQ(group->childAlignment(), TextAnchor::UpperLeft) << "off the event while disabled";
    mirror->SetEnabled(true);
    EXPECT_EQ(group->childAlignment(), TextAnchor::UpperRight);
}

// Only the y offsets belong to the language. The x values 5 and -6 survive each change, while the
// authored y values -7.25 and 11.5 give way to the component's defaults, 0 and 3.8, already in
// English. Going to Arabic and back twice shows that the insets are set and not added up.
TEST_F(LanguageLayout, ArabicInsetsComeAndGoAndTheDefaultsReturnExactly) {
    Engine::GameObject* go = Child("Box");
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    rect->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    rect->SetOffsetMin({5.0f, -7.25f});
    rect->SetOffsetMax({-6.0f, 11.5f});
    go->AddComponent<ArabicRectOffset>();
    Frames();
    struct Case {
        const char* language;
        float upperY;
        float lowerY;
    } cases[] = {{"english", 3.8f, 0.0f}, {"arabic", -4.0f, 2.0f}, {"hebrew", 3.8f, 0.0f},
                 {"arabic", -4.0f, 2.0f}, {"english", 3.8f, 0.0f}};
    for (const Case& c : cases) {
        // If the language is already the current one, the row checks what has been applied so far
        // without raising another change.
        if (c.language != manager->CurrentLanguage()) ChangeLanguage(c.language);
        // Read back through the anchored position and size, so to the float.
        EXPECT_FLOAT_EQ(rect->offsetMax().y, c.upperY) << c.language;
        EXPECT_FLOAT_EQ(rect->offsetMin().y, c.lowerY) << c.language;
        EXPECT_FLOAT_EQ(rect->offsetMax().x, -6.0f);
        EXPECT_FLOAT_EQ(rect->offsetMin().x, 5.0f);
    }
}

// The active index is the position in m_overrideFontSets of the set whose name the language maps
// to, and -1 means that no set is active. German and English have no mapping, so they clear what
// Thai or Arabic left active.
TEST_F(LanguageLayout, TheFontSwitcherActivatesTheLanguagesSetAndClearsItForOthers) {
    auto fonts = std::make_shared<Corvane::UI::GlobalFontList>();
    fonts->m_overrideFontSets.resize(2);
    fonts->m_overrideFontSets[0].m_name = "Arabic";
    fonts->m_overrideFontSets[1].m_name = "Thai";
    InstallConfig(fonts);
    auto* switcher = Child("Fonts")->AddComponent<LanguageGlobalFontSwitcher>();
    // Arabic is listed twice on purpose: the first entry wins, so the expected index is 0 and not
    // Thai's 1.
    switcher->m_languageFontOverrides = {{"arabic", "Arabic"}, {"thai", "Thai"}, {"arabic", "Thai"}};
    struct Case {
        const char* language;
        int active;
    } cases[] = {{"arabic", 0}, {"thai", 1}, {"german", -1}, {"arabic", 0}, {"english", -1}};
    for (const Case& c : cases) {
        ChangeLanguage(c.language);
        EXPECT_EQ(fonts->ActiveOverrideIndex(), c.active) << c.language;
    }
    // Index 1 is set by hand because a switcher still listening would move it to 0 on the change
    // to Arabic.
    fonts->SetActiveOverride(1);
    Engine::Object::DestroyImmediate(switcher->gameObject());
    ChangeLanguage("arabic");
    EXPECT_EQ(fonts->ActiveOverrideIndex(), 1) << "a destroyed switcher is off the event";
}

// Arabic is current before the switcher exists and no language event follows, so the set can only
// come from the switcher's own activation.
TEST_F(LanguageLayout, ASwitcherMadeAfterTheManagerAppliesAtOnce) {
    auto fonts = std::make_shared<Corvane::UI::GlobalFontList>();
    fonts->m_overrideFontSets.resize(1);
    fonts->m_overrideFontSets[0].m_name = "Arabic";
    InstallConfig(fonts);
    ChangeLanguage("arabic");
    Engine::GameObject* go = Child("Fonts");
    // Kept inactive until its mapping is filled in; activated with an empty one, it would find no
    // set for Arabic.
    go->SetActive(false);
    go->AddComponent<LanguageGlobalFontSwitcher>()->m_languageFontOverrides = {{"arabic", "Arabic"}};
    go->SetActive(true);
    EXPECT_EQ(fonts->ActiveOverrideIndex(), 0);
}

// The last argument of a palette entry decides whose alpha counts. Gold has true and keeps its own
// 0.9 over the field's 0.25; Ink has false and takes the 0.25. A key the palette lacks gives
// opaque magenta, whatever alpha the field holds.
TEST_F(LanguageLayout, AColourFieldTakesThePalettesColourAndItsOwnAlphaWhereTheEntryLeavesIt) {
    using MasterColour = Corvane::UI::MasterColourList::MasterColour;
    auto palette = std::make_shared<Corvane::UI::MasterColourList>();
    palette->m_masterColours = {MasterColour("Gold", {1.0f, 0.8f, 0.2f, 0.9f}, true),
                                MasterColour("Ink", {0.1f, 0.2f, 0.3f, 0.9f}, false)};
    InstallConfig(palette);
    struct Case {
        MasterColourField field;
        Engine::Color expected;
    } cases[] = {
        {{"Gold", 0.25f}, {1.0f, 0.8f, 0.2f, 0.9f}},
        {{"Ink", 0.25f}, {0.1f, 0.2f, 0.3f, 0.25f}},
        {{"Missing", 0.25f}, {1.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.field.GetColour(), c.expected) << c.field.ColourKey;
    EXPECT_EQ(MasterColourField::Unset.ColourKey, "");
    EXPECT_EQ(MasterColourField::Unset.Alpha, 1.0f);
}

}  // namespace
}  // namespace Vitrel::UI::Testing
