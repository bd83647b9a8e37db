// The bindings, the countdown and the layout helpers authored in a template:
// their settings read by name, the justified text found through its local
// reference, and copies keeping the authored settings.
#include "ui/localisation/LocalisationUIContentTypes.h"

#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/UIContentTestSupport.h"
#include "ui/framework/text/UIContentTypes.h"
#include "ui/localisation/JustifyByLanguageDirection.h"
#include "ui/localisation/LocaliseSmartText.h"
#include "ui/localisation/ShowForSpecificLanguage.h"
#include "ui/localisation/TimerLocaliseText.h"

namespace Corvane::UI::Localisation {
namespace {

// Inactive, so nothing localises before the test looks.
constexpr const char* kPanel = R"({
  "$type": "Template",
  "root": {
    "name": "Panel", "active": false, "rectTransform": {},
    "children": [
      {"name": "Title", "rectTransform": {}, "components": [
        {"$type": "Corvane.UI.SmartText", "$id": 1, "m_text": "MAIN_MENU"},
        {"$type": "Corvane.UI.Localisation.LocaliseSmartText", "m_key": "MAIN_MENU", "m_capitalise": true},
        {"$type": "Corvane.UI.Localisation.JustifyByLanguageDirection", "m_justifyMode": "RightAlignedInEnglish",
         "m_text": {"$local": 1}}]},
      {"name": "Countdown", "rectTransform": {}, "components": [
        {"$type": "Corvane.UI.SmartText"},
        {"$type": "Corvane.UI.Timers.TimerLocaliseText", "m_key": "ENDS_IN", "m_mode": "GlyphPrefix",
         "m_useShort": true, "m_keepZeros": true}]},
      {"name": "Note", "rectTransform": {}, "components": [
        {"$type": "Corvane.UI.Localisation.ShowForSpecificLanguage", "m_whichLanguages": ["japanese", "korean"]},
        {"$type": "Corvane.UI.Localisation.MirrorForRtl"}]}
    ]
  }
})";

// Checks the same settings on an instance of the panel and on a copy of that instance. A setting
// that is read but lost in copying passes the first round and fails the second.
TEST(LocalisationUIContent, AuthoredSettingsAreReadAndKeptByCopies) {
    Engine::Application app;
    UITest::TempUIContent content;
    // The template names its components by type, so both sets of types have to be registered
    // before it is loaded.
    Corvane::UI::RegisterContentTypes();
    RegisterContentTypes();
    // Written with the .json extension and loaded below by the same path without it.
    content.Write("UI/Panel.json", kPanel);
    // Capture starts after the registration and the writing, so the counts below cover loading and
    // instantiating.
    Engine::ScopedLogCapture log;
    auto panel = Engine::Resources::Load<Engine::Template>("UI/Panel");
    ASSERT_NE(panel, nullptr) << log.Text();
    Engine::GameObject* root = panel->Instantiate();
    ASSERT_NE(root, nullptr);
    // A setting that cannot be read might still leave a usable object behind, so a non-null root
    // is not enough; the log must hold no errors or warnings either.
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();

    // Both list entries are made before the first round, so the copy is taken from the instance as
    // it was built.
    for (Engine::GameObject* copy : {root, Engine::Object::Instantiate(*root)}) {
        // The panel is authored inactive, so the search has to include inactive objects; the same
        // goes for the lookups below.
        auto* title = copy->GetComponentInChildren<LocaliseSmartText>(true);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Key(), "MAIN_MENU");
        EXPECT_TRUE(title->Capitalise());
        auto* justify = copy->GetComponentInChildren<JustifyByLanguageDirection>(true);
        // Authored as a word and read into the enum value of that name, as is the countdown's
        // mode.
        EXPECT_EQ(justify->m_justifyMode, JustifyModes::RightAlignedInEnglish);
        // The local reference 1 points at the component whose id is 1, the title's text. In the
        // copy it must lead to the copy's own text; a reference still pointing into the first
        // instance would fail here.
        EXPECT_EQ(justify->m_text.get(), title->gameObject()->GetComponent<SmartText>()) << "its own object's text";
        auto* countdown = copy->GetComponentInChildren<Timers::TimerLocaliseText>(true);
        EXPECT_EQ(countdown->Key(), "ENDS_IN");
        EXPECT_EQ(countdown->m_mode, Timers::TimerUIMode::GlyphPrefix);
        EXPECT_TRUE(countdown->m_useShort);
        EXPECT_TRUE(countdown->m_keepZeros);
        auto* note = copy->GetComponentInChildren<ShowForSpecificLanguage>(true);
        // The list arrives whole and in the authored order.
        EXPECT_EQ(note->m_whichLanguages, (std::vector<std::string>{"japanese", "korean"}));
    }
}

}  // namespace
}  // namespace Corvane::UI::Localisation
