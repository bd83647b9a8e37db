// The bindings, the right-to-left helpers and the style asset as authored
// in content.
#include <gtest/gtest.h>

#include <optional>

#include "core/CoreContentTypes.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIContent.h"
#include "support/TempContentRoot.h"
#include "ui/localisation/LocalisationUIContentTypes.h"
#include "ui/menus/widgets/ArabicRectOffset.h"
#include "ui/menus/widgets/FontSet.h"
#include "ui/menus/widgets/LanguageGlobalFontSwitcher.h"
#include "ui/menus/widgets/MenuWidgetsContentTypes.h"
#include "ui/menus/widgets/MirrorLayoutGroupForRTL.h"
#include "ui/menus/widgets/VitrelLocaliseAssetBundleImage.h"
#include "ui/menus/widgets/VitrelLocalisePlatformTextBase.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"

namespace Vitrel::UI {
namespace {

using Platform = Corvane::Core::PlatformUtility::Platform;

// Follows authored JSON all the way to live components: the types are registered, the files
// written to a temporary root, the template loaded and instantiated, and then the fields compared.
// Values left out of the JSON are checked too, to show that defaults survive loading.
TEST(TextBindingsContent, AuthoredBindingsAndHelpersKeepTheirFieldsAndReferences) {
    // The JSON names its components by $type, so the types behind those names are registered
    // before anything is loaded.
    Engine::RegisterEngineContentTypes();
    Engine::UI::RegisterUIContent();
    Corvane::Core::RegisterContentTypes();
    Corvane::UI::Localisation::RegisterContentTypes();
    RegisterMenuWidgetsContentTypes();
    // This local object stands for the content root during the whole test, as both loads below
    // read files written through it.
    Vitrel::Tests::TempContentRoot content("vitrel-text-bindings");
    // "$id" numbers a component inside the template and {"$local": n} points back to it: 1 is the
    // image, 2 the layout group. The platform is written once as a name and once as the number 3,
    // so both ways of authoring the enum are covered.
    content.Write("Menus/Bindings.json", R"({"$type": "Template", "root": {"name": "Bindings",
        "components": [{"$type": "Vitrel.UI.VitrelLocaliseSmartText", "m_key": "HIGH_SCORES", "m_capitalise": true},
                       {"$type": "Vitrel.UI.VitrelLocalisePlatformSmartText",
                        "m_keys": [{"Platform": "PC", "Key": "CLICK"}, {"Platform": 3, "Key": "TAP"}]},
                       {"$type": "Image", "$id": 1},
                       {"$type": "Vitrel.UI.VitrelLocaliseAssetBundleImage", "m_image": {"$local": 1},
                        "m_defaultResourcePath": "LumoraLogo",
                        "m_localisedImagesLumora": [{"Language": "arabic", "ResourcePath": "LumoraLogoArabic"}]},
                       {"$type": "HorizontalLayoutGroup", "$id": 2},
                       {"$type": "Vitrel.UI.MirrorLayoutGroupForRTL", "m_justifyMode": "RightAlignedInEnglish",
                        "m_layoutGroup": {"$local": 2}},
                       {"$type": "Vitrel.UI.ArabicRectOffset", "m_arabicTop": 5},
                       {"$type": "Vitrel.UI.LanguageGlobalFontSwitcher",
                        "m_languageFontOverrides": [{"Language": "thai", "Override": "Thai"}]}]}})");
    // A font set is a root object of its own here and not a component in a template, so it takes a
    // separate file and a separate load.
    content.Write("Menus/CreditsFont.json",
                  R"({"$type": "Vitrel.UI.FontSet", "fontSize": 24, "fontStyle": 16,
                      "color": {"r": 1, "g": 0.5, "b": 0, "a": 1}})");
    Engine::Application app;
    // The capture starts before the first load, so that messages from reading the files count as
    // well as those from creating the components.
    Engine::ScopedLogCapture log;
    auto templ = Engine::Resources::Load<Engine::Template>("Menus/Bindings");
    ASSERT_NE(templ, nullptr) << log.Text();
    Engine::GameObject* go = templ->Instantiate(nullptr);
    // Warnings count as failures too: content that loads with a complaint does not pass. The
    // captured text is added to the message to show which field was at fault.
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();

    auto* label = go->GetComponent<VitrelLocaliseSmartText>();
    // The pointer checks are ASSERTs because the lines after them dereference the result, and an
    // EXPECT would carry on into a null pointer.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Key(), "HIGH_SCORES");
    EXPECT_TRUE(label->Capitalise());
    auto* platform = go->GetComponent<VitrelLocalisePlatformSmartText>();
    ASSERT_NE(platform, nullptr);
    ASSERT_EQ(platform->m_keys.size(), 2u);
    // The number 3 in the file has to arrive as two flags combined, so a single entry can serve
    // both platforms.
    EXPECT_EQ(platform->m_keys[1].Platform, Platform::Android | Platform::iOS);
    // The answer comes from the second entry, which shows that the key is not simply the first one
    // listed.
    EXPECT_EQ(platform->Key(), "TAP");
    auto* logo = go->GetComponent<VitrelLocaliseAssetBundleImage>();
    ASSERT_NE(logo, nullptr);
    // Compares addresses, so the reference has to lead to the image on this very instance; an
    // equal image elsewhere, such as one kept by the template, would fail.
    EXPECT_EQ(logo->m_image.get(), go->GetComponent<Engine::UI::Image>());
    EXPECT_FALSE(logo->m_image->enabled()) << "hidden from creation";
    // The JSON does not mention this bundle name, so the value is the component's own default.
    EXPECT_EQ(logo->m_assetBundleNameLumora, "logos.lumora");
    ASSERT_EQ(logo->m_localisedImagesLumora.size(), 1u);
    EXPECT_EQ(logo->m_localisedImagesLumora[0].ResourcePath, "LumoraLogoArabic");
    auto* mirror = go->GetComponent<MirrorLayoutGroupForRTL>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->m_justifyMode, MirrorLayoutGroupForRTL::JustifyModes::RightAlignedInEnglish);
    EXPECT_EQ(mirror->m_layoutGroup.get(), go->GetComponent<Engine::HorizontalLayoutGroup>());
    auto* insets = go->GetComponent<ArabicRectOffset>();
    ASSERT_NE(insets, nullptr);
    EXPECT_EQ(insets->m_arabicTop, 5.0f);
    // The file sets just m_arabicTop; the default inset next to it must keep its built-in value.
    EXPECT_EQ(insets->m_defaultTop, -3.8f);
    auto* fonts = go->GetComponent<LanguageGlobalFontSwitcher>();
    ASSERT_NE(fonts, nullptr);
    ASSERT_EQ(fonts->m_languageFontOverrides.size(), 1u);
    EXPECT_EQ(fonts->m_languageFontOverrides[0].Override, "Thai");

    auto font = Engine::Resources::Load<FontSet>("Menus/CreditsFont");
    ASSERT_NE(font, nullptr) << log.Text();
    EXPECT_EQ(font->FontSize(), 24.0f);
    EXPECT_EQ(font->FontStyle(), Engine::MeshTextFontStyles::UpperCase);
    EXPECT_EQ(font->Color(), Engine::Color(1, 0.5f, 0, 1));
    // A font set built in code has other values, white and 18, which proves that the 24 and the
    // orange above came from the file.
    EXPECT_EQ(FontSet().Color(), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(FontSet().FontSize(), 18.0f);
    // No frame runs in this test, so the instance is destroyed at once and while the application
    // still exists.
    Engine::Object::DestroyImmediate(go);
}

}  // namespace
}  // namespace Vitrel::UI
