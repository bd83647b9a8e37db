/*
 * Describes the material-related components to the content layer, tying each type name and field
 * name to a C++ type and member. One registration function does all of it, and a once-flag lets
 * the descriptions be made a single time however often it is called. Most entries bind members
 * directly; the depth-test enum goes through a table of names, and the harmonics array through a
 * getter and setter pair. The strings are keys shared with content, so they must change together
 * with it.
 */
#include "shell/visuals/MaterialHelpersContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "shell/visuals/AnimateShaderPropertyByDeltaTime.h"
#include "shell/visuals/BackgroundColorAnim.h"
#include "shell/visuals/BallPlayerMatChanger.h"
#include "shell/visuals/ChangeParameter.h"
#include "shell/visuals/FogMetalSetup.h"
#include "shell/visuals/IPaddleCoopVisualHandler.h"
#include "shell/visuals/LogoTrail.h"
#include "shell/visuals/MaterialsPropertiesChanger.h"
#include "shell/visuals/SwirlSetup.h"
#include "shell/visuals/WorldSphericalHarmonics.h"
#include "shell/visuals/World009_CubeMatFixer.h"
#include "shell/visuals/ZTestSetter.h"

namespace Vitrel {

void RegisterMaterialHelpersContentTypes() {
    static std::once_flag s_once;
    // Concurrent callers wait here until the first one has finished, so each returns with the
    // types registered.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // ParameterSetter is not a content field, since ChangeParameter::Start builds it from the
        // renderer.
        ContentType<ChangeParameter::MaterialParameters>("Vitrel.ChangeParameter.MaterialParameters")
            .Field("MeshRenderer", &ChangeParameter::MaterialParameters::MeshRenderer)
            .Field("PropertyName", &ChangeParameter::MaterialParameters::PropertyName)
            .Field("FloatValue", &ChangeParameter::MaterialParameters::FloatValue);
        ContentType<ChangeParameter>("Vitrel.ChangeParameter").Field("_param", &ChangeParameter::_param);
        ContentType<MaterialsPropertiesChanger>("Vitrel.MaterialsPropertiesChanger")
            .Field("_materials", &MaterialsPropertiesChanger::_materials);
        ContentType<AnimateShaderPropertyByDeltaTime>("Vitrel.AnimateShaderPropertyByDeltaTime")
            .Field("_propertyName", &AnimateShaderPropertyByDeltaTime::_propertyName)
            .Field("_meshRenderer", &AnimateShaderPropertyByDeltaTime::_meshRenderer)
            .Field("IsRepeating", &AnimateShaderPropertyByDeltaTime::IsRepeating)
            .Field("Speed", &AnimateShaderPropertyByDeltaTime::Speed);
        ContentType<BackgroundColorAnim>("Vitrel.BackgroundColorAnim")
            .Field("_transitionDuration", &BackgroundColorAnim::_transitionDuration)
            .Field("_colorsToAnimate", &BackgroundColorAnim::_colorsToAnimate)
            .Field("_backgroundMaterial", &BackgroundColorAnim::_backgroundMaterial);
        // FogMetalSetup uses these values in Start; changing them afterwards has no effect on the
        // matrix until CalculateHueMatrix runs again.
        ContentType<FogMetalSetup>("Vitrel.FogMetalSetup")
            .Field("_huePropertyName", &FogMetalSetup::_huePropertyName)
            .Field("_hueMatrixPropertyName", &FogMetalSetup::_hueMatrixPropertyName)
            .Field("_material", &FogMetalSetup::_material);
        ContentType<SwirlSetup>("Vitrel.SwirlSetup")
            .Field("_materials", &SwirlSetup::_materials)
            .Field("_factor", &SwirlSetup::_factor);
        // Each name is paired with its enumerator by hand, so a new enumerator needs its own entry
        // here to have a name in content.
        Engine::ContentEnum<ZTestSetter::ZTestValues>(
            "Vitrel.ZTestSetter.ZTestValues",
            {{"Disabled", ZTestSetter::ZTestValues::Disabled}, {"Never", ZTestSetter::ZTestValues::Never},
             {"Less", ZTestSetter::ZTestValues::Less}, {"Equal", ZTestSetter::ZTestValues::Equal},
             {"LessEqual", ZTestSetter::ZTestValues::LessEqual}, {"Greater", ZTestSetter::ZTestValues::Greater},
             {"NotEqual", ZTestSetter::ZTestValues::NotEqual}, {"GreaterEqual", ZTestSetter::ZTestValues::GreaterEqual},
             {"Always", ZTestSetter::ZTestValues::Always}});
        ContentType<ZTestSetter>("Vitrel.ZTestSetter")
            .Field("m_material", &ZTestSetter::m_material)
            .Field("m_value", &ZTestSetter::m_value);
        // _matIndexToReplace is not checked against the renderers here; ChangeMat does that for
        // each renderer when the material changes.
        ContentType<BallPlayerMatChanger>("Vitrel.BallPlayerMatChanger")
            .Field("_renderers", &BallPlayerMatChanger::_renderers)
            .Field("_player0Mat", &BallPlayerMatChanger::_player0Mat)
            .Field("_player1Mat", &BallPlayerMatChanger::_player1Mat)
            .Field("_matIndexToReplace", &BallPlayerMatChanger::_matIndexToReplace);
        ContentType<PaddleCoopAnimatorOverride>("Vitrel.PaddleCoopAnimatorOverride")
            .Field("m_animator", &PaddleCoopAnimatorOverride::m_animator)
            .Field("m_player1", &PaddleCoopAnimatorOverride::m_player1)
            .Field("m_player2", &PaddleCoopAnimatorOverride::m_player2);
        // The field is called _meshRenderer, but the member refers to the base Renderer type, so
        // other kinds of renderer fit too.
        ContentType<PaddleCoopMaterialReplacer>("Vitrel.PaddleCoopMaterialReplacer")
            .Field("_meshRenderer", &PaddleCoopMaterialReplacer::_meshRenderer)
            .Field("_player1Material", &PaddleCoopMaterialReplacer::_player1Material)
            .Field("_player2Material", &PaddleCoopMaterialReplacer::_player2Material);
        // _materialOffset matters even without an animation: Update applies it every frame, so the
        // authored value replaces _startOffset.
        ContentType<LogoTrail>("Vitrel.LogoTrail")
            .Field("_material", &LogoTrail::_material)
            .Field("_materialOffset", &LogoTrail::_materialOffset)
            .Field("_startOffset", &LogoTrail::_startOffset);
        // m_shL2 has a fixed size in the component, so it passes through a float vector: the
        // getter copies the whole array out, and the setter accepts a list of another length.
        ContentType<WorldSphericalHarmonics>("Vitrel.WorldSphericalHarmonics")
            .Field("m_skySphere", &WorldSphericalHarmonics::m_skySphere)
            .Field("m_intensity", &WorldSphericalHarmonics::m_intensity)
            .Property(
                "m_shL2",
                [](const WorldSphericalHarmonics& w) { return std::vector<float>(w.m_shL2.begin(), w.m_shL2.end()); },
                [](WorldSphericalHarmonics& w, std::vector<float> v) {
                    // Clearing first means a short list leaves no old values behind: three floats
                    // set the first three entries and the rest become 0. Floats beyond the array's
                    // size are ignored.
                    w.m_shL2.fill(0.0f);
                    for (size_t i = 0; i < v.size() && i < w.m_shL2.size(); ++i) w.m_shL2[i] = v[i];
                });
        ContentType<World009_CubeMatFixer>("Vitrel.World009_CubeMatFixer")
            .Field("_mat1", &World009_CubeMatFixer::_mat1)
            .Field("_mat2", &World009_CubeMatFixer::_mat2);
    });
}

}  // namespace Vitrel
