// The helpers as authored content: every registered member reads, and the
// references inside a template point at the copy's own renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <fstream>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContent.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "shell/visuals/BallPlayerMatChanger.h"
#include "shell/visuals/ChangeParameter.h"
#include "shell/visuals/IPaddleCoopVisualHandler.h"
#include "shell/visuals/LogoTrail.h"
#include "shell/visuals/MaterialHelpersContentTypes.h"
#include "shell/visuals/WorldSphericalHarmonics.h"
#include "shell/visuals/ZTestSetter.h"

namespace {

using namespace Vitrel;

// The "$id": 1 on the MeshRenderer is the target of each {"$local": 1} below it, so those fields
// name a component inside the template, while {"$ref": ...} names a separate resource. The last
// three numbers of m_shL2 are the only nonzero ones and come out as x, y and z of global_SHC.
const char* kLogo = R"({"$type": "Template", "root": {"name": "Logo", "components": [
  {"$type": "MeshRenderer", "$id": 1, "sharedMaterial": {"$ref": "Helpers/LogoMaterial"}},
  {"$type": "Vitrel.LogoTrail", "_material": {"$ref": "Helpers/LogoMaterial"}, "_startOffset": {"x": 0.5, "y": 0.25}},
  {"$type": "Vitrel.ChangeParameter", "_param": {"MeshRenderer": {"$local": 1}, "PropertyName": "_Fade", "FloatValue": 0.4}},
  {"$type": "Vitrel.ZTestSetter", "m_material": {"$ref": "Helpers/LogoMaterial"}, "m_value": "Always"},
  {"$type": "Vitrel.BallPlayerMatChanger", "_renderers": [{"$local": 1}], "_matIndexToReplace": 0,
   "_player1Mat": {"$ref": "Helpers/Other"}},
  {"$type": "Vitrel.PaddleCoopMaterialReplacer", "_meshRenderer": {"$local": 1}},
  {"$type": "Vitrel.WorldSphericalHarmonics", "m_intensity": 0.5,
   "m_shL2": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3]}
]}})";

TEST(MaterialHelpersContent, AuthoredHelpersReadAndPointIntoTheirCopy) {
    // Both registrations run before the load, because the reader needs the "$type" names that the
    // JSON uses.
    Engine::RegisterRenderContent();
    RegisterMaterialHelpersContentTypes();
    // mkdtemp rewrites the six X characters in place, so the string must be writable, and root may
    // be copied from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-helpers-XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Resources" / "Helpers");
    // Each stream is a temporary that is closed at the end of its statement, so the text is on
    // disk before anything loads it.
    std::ofstream(root / "Resources" / "Helpers" / "Logo.json") << kLogo;
    std::ofstream(root / "Resources" / "Helpers" / "LogoMaterial.json") << R"({"$type": "Material", "shader": "Vitrel/Sprite"})";
    std::ofstream(root / "Resources" / "Helpers" / "Other.json") << R"({"$type": "Material", "shader": "Vitrel/Sprite"})";
    Engine::ContentPaths::SetRootOverride(root);
    {
        // The inner scope ends the application, the log capture and the local material pointers
        // before the resources are unloaded and the folder is deleted.
        Engine::Application app;
        // Capturing starts before the load, so a warning about an unknown member or a broken
        // reference fails the counts below.
        Engine::ScopedLogCapture log;
        auto logo = Engine::Resources::Load<Engine::Template>("Helpers/Logo");
        ASSERT_NE(nullptr, logo);
        Engine::GameObject* copy = logo->Instantiate();
        app.RunFrames(1, 1.0 / 60.0);
        EXPECT_EQ(0, log.Count(Engine::LogType::Warning)) << log.Text();
        EXPECT_EQ(0, log.Count(Engine::LogType::Error)) << log.Text();

        auto* renderer = copy->GetComponent<Engine::MeshRenderer>();
        auto material = renderer->sharedMaterial();
        ASSERT_NE(nullptr, material);
        // Comparing addresses with the copy's own renderer shows that the local reference was
        // redirected when the template was instantiated.
        EXPECT_EQ(renderer, copy->GetComponent<ChangeParameter>()->_param.MeshRenderer.get());
        EXPECT_EQ(renderer, copy->GetComponent<PaddleCoopMaterialReplacer>()->_meshRenderer.get());
        EXPECT_FLOAT_EQ(0.4f, material->GetFloat("_Fade"));
        // The template gives the value by its name, "Always", and it reaches the material as the
        // number 8.
        EXPECT_EQ(8.0f, material->GetFloat("_ZTest"));
        EXPECT_EQ(ZTestSetter::ZTestValues::Always, copy->GetComponent<ZTestSetter>()->m_value);
        EXPECT_EQ(Engine::Vector2(0.5f, 0.25f), copy->GetComponent<LogoTrail>()->_startOffset);
        EXPECT_FLOAT_EQ(0.5f, copy->GetComponent<WorldSphericalHarmonics>()->m_intensity);
        EXPECT_EQ(Engine::Vector4(1, 2, 3, 1), Engine::Shader::GetGlobalVector("global_SHC"));

        auto* changer = copy->GetComponent<BallPlayerMatChanger>();
        ASSERT_EQ(1u, changer->_renderers.size());
        // Index 1 selects _player1Mat for slot 0. The expected name "Other" can only come from the
        // resource path, since that JSON holds no name.
        changer->OnPlayerIndexChanged(1);
        EXPECT_EQ("Other", renderer->sharedMaterial()->name());
    }
    Engine::Resources::UnloadAll();
    Engine::ContentPaths::SetRootOverride({});
    std::filesystem::remove_all(root);
}

}  // namespace
