/*
 * Checks three components that adapt a layout to the current language: one picks the side a text
 * is aligned to, one mirrors an object through its X scale and one shows an object only for listed
 * languages. The fixture changes the language and runs until the change is done; the tests then
 * read the alignment, the scale or the active flag off the object. The side switching is a static
 * function and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include "BindingFixture.h"
#include "ui/localisation/JustifyByLanguageDirection.h"
#include "ui/localisation/MirrorForRtl.h"
#include "ui/localisation/ShowForSpecificLanguage.h"

namespace Corvane::UI::Localisation::Testing {
namespace {

using Engine::TextAnchor;

// A centred anchor moves to the side asked for just as one on the opposite side does: UpperCenter
// and left give UpperLeft, and so do MiddleRight and left give MiddleLeft.
TEST(JustifyByLanguageDirection, SwitchSideKeepsTheRow) {
    struct Case {
        TextAnchor current;
        bool left;
        TextAnchor expected;
    } cases[] = {
        {TextAnchor::UpperCenter, true, TextAnchor::UpperLeft},   {TextAnchor::UpperLeft, false, TextAnchor::UpperRight},
        {TextAnchor::MiddleCenter, false, TextAnchor::MiddleRight}, {TextAnchor::MiddleRight, true, TextAnchor::MiddleLeft},
        {TextAnchor::LowerCenter, true, TextAnchor::LowerLeft},   {TextAnchor::LowerLeft, false, TextAnchor::LowerRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JustifyByLanguageDirection::SwitchSide(c.current, c.left), c.expected) << static_cast<int>(c.current);
}

class LayoutHelpersTest : public BindingFixture {};

TEST_F(LayoutHelpersTest, JustifiedTextsTakeTheSideTheirLanguageReadsFrom) {
    // The mode names the side used in English, and a right-to-left language takes the other. Of
    // the authored anchor only the row counts: RightAlignedInEnglish turns UpperLeft into
    // UpperRight in English, and UpperRight into UpperLeft in Arabic.
    struct Case {
        const char* language;
        JustifyModes mode;
        TextAnchor authored;
        TextAnchor expected;
    } cases[] = {
        {"arabic", JustifyModes::LeftAlignedInEnglish, TextAnchor::MiddleCenter, TextAnchor::MiddleRight},
        {"arabic", JustifyModes::RightAlignedInEnglish, TextAnchor::UpperRight, TextAnchor::UpperLeft},
        {"hebrew", JustifyModes::LeftAlignedInEnglish, TextAnchor::LowerLeft, TextAnchor::LowerRight},
        {"english", JustifyModes::LeftAlignedInEnglish, TextAnchor::MiddleCenter, TextAnchor::MiddleLeft},
        {"english", JustifyModes::RightAlignedInEnglish, TextAnchor::UpperLeft, TextAnchor::UpperRight},
    };
    for (const Case& c : cases) {
        ChangeLanguage(c.language);
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Justified", canvas->transform());
        // Kept inactive while it is built, so the component does not justify the text before the
        // anchor and the mode are set.
        go->SetActive(false);
        auto* text = go->AddComponent<SmartText>();
        text->SetAlignment(c.authored);
        go->AddComponent<JustifyByLanguageDirection>()->m_justifyMode = c.mode;
        go->SetActive(true);
        EXPECT_EQ(text->alignment(), c.expected) << c.language << " " << static_cast<int>(c.authored);
        // Removed at once; an enabled component follows language changes and would react to the
        // next case's as well.
        Engine::Object::DestroyImmediate(go);
    }
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Following", canvas->transform());
    auto* text = go->AddComponent<SmartText>();
    go->AddComponent<JustifyByLanguageDirection>();
    // The last case left the language at English, so this is a real change, and it reaches a
    // component that nobody re-enables.
    ChangeLanguage("arabic");
    EXPECT_EQ(text->alignment(), TextAnchor::UpperRight) << "follows a change while enabled";
}

TEST_F(LayoutHelpersTest, MirroringNegatesOnlyTheXScaleUnderRightToLeft) {
    Engine::GameObject* go = Engine::GameObject::Create("Arrow");
    // Three different factors, so a change to Y or Z, or a mix-up of axes, would show.
    go->transform()->SetLocalScale({2, 3, 4});
    go->AddComponent<MirrorForRtl>();
    EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(2, 3, 4));
    ChangeLanguage("arabic");
    EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(-2, 3, 4));
    // Leaving right-to-left brings back the authored 2, so the sign follows the language's
    // direction.
    ChangeLanguage("german");
    EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(2, 3, 4));
}

TEST_F(LayoutHelpersTest, AnObjectForOtherLanguagesHidesAndReappearsWhenItsLanguageReturns) {
    Engine::GameObject* go = Engine::GameObject::Create("GermanOnly");
    go->SetActive(false);
    go->AddComponent<ShowForSpecificLanguage>()->m_whichLanguages = {"german", "french"};
    go->SetActive(true);  // created here: English hides it
    EXPECT_FALSE(go->activeSelf());
    // The object is inactive at this point, yet the change must reach it: a component that stopped
    // listening while hidden could never bring its object back.
    ChangeLanguage("german");
    EXPECT_TRUE(go->activeSelf());
    ChangeLanguage("english");
    EXPECT_FALSE(go->activeSelf());
    // The second name in the list counts as much as the first.
    ChangeLanguage("french");
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace
}  // namespace Corvane::UI::Localisation::Testing
