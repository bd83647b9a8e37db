/*
 * Checks the material helpers one at a time on objects built in code, mostly by reading back what
 * a component wrote to a material, a renderer or a global shader value. The fixture owns an
 * application, and RunFrames advances it by a fixed step, so time-based results can be worked out
 * by hand. Components that read their fields on waking are added to an inactive object, filled in
 * and then activated. Where a helper takes over a value for a while, the test also ends that
 * period and checks what is left behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "shell/visuals/AnimateShaderPropertyByDeltaTime.h"
#include "shell/visuals/BackgroundColorAnim.h"
#include "shell/visuals/BallPlayerMatChanger.h"
#include "shell/visuals/ChangeParameter.h"
#include "shell/visuals/FogMetalSetup.h"
#include "shell/visuals/IPaddleCoopVisualHandler.h"
#include "shell/visuals/LogoTrail.h"
#include "shell/visuals/MaterialsPropertiesChanger.h"
#include "shell/visuals/SwirlSetup.h"
#include "shell/visuals/World009_CubeMatFixer.h"
#include "shell/visuals/WorldSphericalHarmonics.h"
#include "shell/visuals/ZTestSetter.h"

namespace {

using namespace Vitrel;
using Engine::GameObject;
using Engine::Material;

// Materials are held by shared pointer, so the tests can compare them by identity and several
// renderers can share one.
std::shared_ptr<Material> NewMaterial(const char* name) {
    auto m = std::make_shared<Material>(nullptr);
    m->SetName(name);
    return m;
}

// A component added to an inactive object, so its fields are set before Awake.
template <typename T>
T* AddDormant(GameObject* object) {
    // Deactivation has to come before AddComponent, or the component would wake with empty fields.
    // The object is still inactive on return, and the caller activates it once the fields are set.
    object->SetActive(false);
    return object->AddComponent<T>();
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own
// application.
class Helpers : public ::testing::Test {
protected:
    Engine::Application app;
};

TEST_F(Helpers, MaterialsPropertiesChangerRestoresTheValueFromBeforeTheFirstChange) {
    auto a = NewMaterial("A");
    auto b = NewMaterial("B");
    a->SetFloat("_Glow", 0.25f);
    b->SetFloat("_Glow", 0.5f);
    GameObject* object = GameObject::Create("Changer");
    auto* changer = object->AddComponent<MaterialsPropertiesChanger>();
    changer->_materials = {a, b};
    changer->SetFloat("_Glow", 2.0f);
    // The second change must not replace the remembered value: destroying the component has to
    // bring back 0.25 and 0.5, not the 2 from the first call. The two materials start with
    // different values to show that one is remembered per material.
    changer->SetFloat("_Glow", 3.0f);
    EXPECT_FLOAT_EQ(3.0f, a->GetFloat("_Glow"));
    EXPECT_FLOAT_EQ(3.0f, b->GetFloat("_Glow"));
    // DestroyImmediate runs the restoring code at once, so no frame is needed before the checks.
    Engine::Object::DestroyImmediate(object);
    EXPECT_FLOAT_EQ(0.25f, a->GetFloat("_Glow"));
    EXPECT_FLOAT_EQ(0.5f, b->GetFloat("_Glow"));
}

TEST_F(Helpers, RepeatingPropertyShowsTheOvershootOnceThenWraps) {
    GameObject* object = GameObject::Create("Animated");
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    auto shared = NewMaterial("Shared");
    shared->SetFloat("_Phase", 0.99f);
    renderer->SetSharedMaterial(shared);
    auto* anim = object->AddComponent<AnimateShaderPropertyByDeltaTime>();
    // Init takes the starting value from the renderer's material, which is why _Phase is set to
    // 0.99 and the material assigned beforehand.
    anim->Init(renderer, "_Phase");
    anim->IsRepeating = true;
    ASSERT_NE(anim->_material, nullptr);
    EXPECT_NE(shared, anim->_material);
    EXPECT_FLOAT_EQ(0.99f, anim->_value);

    app.RunFrames(1, 1.0 / 60.0);
    // One frame gives 0.99 + 1/60 = 1.0067. The material receives that sum unwrapped, while the
    // stored value already has 1 taken off and is 0.0067, so the next frame shows 0.0067 + 0.0167
    // = 0.0234.
    EXPECT_NEAR(1.0067f, anim->_material->GetFloat("_Phase"), 1e-4);
    EXPECT_NEAR(0.0067f, anim->_value, 1e-4);
    app.RunFrames(1, 1.0 / 60.0);
    EXPECT_NEAR(0.0067f + 0.0167f, anim->_material->GetFloat("_Phase"), 1e-4);
    // The renderer's own material instance moves; the shared asset does not.
    EXPECT_FLOAT_EQ(0.99f, shared->GetFloat("_Phase"));

    // Disabling sets both the counter and the material to 0, not back to the initial 0.99.
    anim->SetEnabled(false);
    EXPECT_EQ(0.0f, anim->_value);
    EXPECT_EQ(0.0f, anim->_material->GetFloat("_Phase"));
}

TEST_F(Helpers, BackgroundColoursCycleWithAnIdleFrameBetweenTransitions) {
    auto material = NewMaterial("Background");
    material->SetColor("AdditiveColor", {0.5f, 0.5f, 0.5f, 1});
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    GameObject* object = GameObject::Create("Background");
    auto* anim = AddDormant<BackgroundColorAnim>(object);
    anim->_colorsToAnimate = {red, green, blue};
    anim->_backgroundMaterial = material;
    // The duration and the frame step are powers of two, so the blends 0, 0.25, 0.5 and 0.75 are
    // exact in floating point and the colours can be compared with EXPECT_EQ.
    anim->_transitionDuration = 1.0f / 16.0f;  // four frames of 1/64 s
    // The capture must exist before activation, because the default colour is logged as the
    // component wakes.
    Engine::ScopedLogCapture log;
    object->SetActive(true);
    EXPECT_NE(std::string::npos, log.Text().find("DefaultColor = RGBA(0.500, 0.500, 0.500, 1.000)"));
    app.RunFrames(2, 1.0 / 64.0);
    EXPECT_EQ(Engine::Color(0.5f, 0.5f, 0.5f, 1), material->GetColor("AdditiveColor"));  // not started

    anim->AnimateColor();
    struct Step {
        int current, next;
        float blend;  // -1: the idle frame, material untouched
    };
    // Each row is the state after one frame. A transition shows four blends from 0 to 0.75, and
    // full blend never appears: the fifth frame only moves the indices on. The next colour is then
    // reached exactly at blend 0 of the following transition. The third transition, 2 to 0, checks
    // that the indices wrap round.
    const Step steps[] = {{0, 1, 0.0f},  {0, 1, 0.25f}, {0, 1, 0.5f},  {0, 1, 0.75f}, {1, 2, -1},
                          {1, 2, 0.0f},  {1, 2, 0.25f}, {1, 2, 0.5f},  {1, 2, 0.75f}, {2, 0, -1},
                          {2, 0, 0.0f},  {2, 0, 0.25f}, {2, 0, 0.5f},  {2, 0, 0.75f}, {0, 1, -1}};
    const Engine::Color colours[] = {red, green, blue};
    // Holds the colour from the previous frame, which the idle frames must leave as it was: after
    // blend 0.75 from red to green, (0.25, 0.75, 0) stays for one more frame.
    Engine::Color last = material->GetColor("AdditiveColor");
    for (size_t i = 0; i < std::size(steps); ++i) {
        app.RunFrames(1, 1.0 / 64.0);
        const Step& s = steps[i];
        EXPECT_EQ(s.current, anim->_colorIndexCurrent) << "frame " << i;
        EXPECT_EQ(s.next, anim->_colorIndexNext) << "frame " << i;
        Engine::Color shown = material->GetColor("AdditiveColor");
        if (s.blend < 0) {
            EXPECT_EQ(last, shown) << "frame " << i;
        } else {
            const Engine::Color& a = colours[s.current];
            const Engine::Color& b = colours[s.next];
            Engine::Color expected{a.r + (b.r - a.r) * s.blend, a.g + (b.g - a.g) * s.blend,
                                   a.b + (b.b - a.b) * s.blend, 1};
            EXPECT_EQ(expected, shown) << "frame " << i;
        }
        last = shown;
    }

    // Stopping puts back the colour found on waking and resets the index at once. The three frames
    // afterwards show that no animation step is still pending.
    anim->StopAnimateColor();
    EXPECT_EQ(Engine::Color(0.5f, 0.5f, 0.5f, 1), material->GetColor("AdditiveColor"));
    EXPECT_EQ(0, anim->_colorIndexCurrent);
    app.RunFrames(3, 1.0 / 64.0);
    EXPECT_EQ(Engine::Color(0.5f, 0.5f, 0.5f, 1), material->GetColor("AdditiveColor"));
}

TEST_F(Helpers, HueShiftMatrixRotatesAboutTheGreyAxis) {
    struct Case {
        // Expected upper-left block, indexed by row and then column. A column is an input channel
        // and a row an output channel, so for 120 degrees the 1 in row 1, column 0 sends red to
        // green.
        float hue;
        float upper[3][3];
    };
    const Case cases[] = {
        {0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {120, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},  // red -> green -> blue -> red
        {240, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {360, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    for (const auto& c : cases) {
        Engine::Matrix4x4 m = FogMetalSetup::CalculateHueShiftMatrix(c.hue);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) EXPECT_NEAR(c.upper[r][col], m(r, col), 1e-5) << c.hue << " " << r << col;
        // The fourth row and column are zero including the corner (3, 3), so this is not an affine
        // matrix with a 1 there.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(0.0f, m(3, i)) << c.hue;
            EXPECT_EQ(0.0f, m(i, 3)) << c.hue;
        }
    }

    auto material = NewMaterial("Fog");
    // The hue is stored before the component wakes. At 120 degrees element (1, 0) is 1, whereas an
    // unshifted matrix would have 0 there, so the last check shows that the hue was really read.
    material->SetFloat("HueShiftingEnvironment_1_Hue", 120);
    GameObject* object = GameObject::Create("Fog");
    AddDormant<FogMetalSetup>(object)->_material = material;
    object->SetActive(true);
    app.RunFrames(1, 1.0 / 60.0);
    EXPECT_NEAR(1.0f, material->GetMatrix("HueShiftMatrix2")(1, 0), 1e-5);
}

TEST_F(Helpers, CoopHandlersPickTheLookOfPlayersZeroAndOne) {
    GameObject* bat = GameObject::Create("Bat");
    auto* animator = bat->AddComponent<Engine::Animator>();
    auto* renderer = bat->AddComponent<Engine::MeshRenderer>();
    auto first = std::make_shared<Engine::AnimatorOverrideController>();
    auto second = std::make_shared<Engine::AnimatorOverrideController>();
    auto mat1 = NewMaterial("P1");
    auto mat2 = NewMaterial("P2");
    auto* overrides = bat->AddComponent<PaddleCoopAnimatorOverride>();
    overrides->m_animator = animator;
    overrides->m_player1 = first;
    overrides->m_player2 = second;
    auto* replacer = bat->AddComponent<PaddleCoopMaterialReplacer>();
    replacer->_meshRenderer = renderer;
    replacer->_player1Material = mat1;
    replacer->_player2Material = mat2;

    struct Case {
        int player;
        std::shared_ptr<Engine::AnimatorOverrideController> controller;
        std::shared_ptr<Material> material;
    };
    // The order matters, because a player other than 0 or 1 keeps whatever look is in force.
    // Player 2 therefore appears twice: after player 1 it must leave the second look, and after
    // player 0 the first.
    const Case cases[] = {{1, second, mat2}, {2, second, mat2}, {-1, second, mat2}, {0, first, mat1}, {2, first, mat1}};
    for (const auto& c : cases) {
        // Looking the components up by their interface reaches both the animator handler and the
        // material handler, so one loop drives the two.
        for (IPaddleCoopVisualHandler* h : bat->GetComponents<IPaddleCoopVisualHandler>()) h->SetPlayer(c.player);
        EXPECT_EQ(c.controller, animator->runtimeAnimatorController()) << c.player;
        EXPECT_EQ(c.material, renderer->sharedMaterial()) << c.player;
    }
}

TEST_F(Helpers, SphericalHarmonicsPackIntoTheSevenGlobals) {
    const char* names[] = {"global_SHAr", "global_SHAg", "global_SHAb", "global_SHBr",
                           "global_SHBg", "global_SHBb", "global_SHC"};
    // Filling the globals with 9 first means that a zero read later was written by the component
    // and is not just an unset value.
    for (const char* n : names) Engine::Shader::SetGlobalVector(n, {9, 9, 9, 9});
    GameObject* object = GameObject::Create("World");
    object->AddComponent<WorldSphericalHarmonics>();
    app.RunFrames(1, 1.0 / 60.0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Engine::Vector4(0, 0, 0, 0), Engine::Shader::GetGlobalVector(names[i])) << names[i];
    // With all coefficients zero the w component is still 1, so it is a constant and not taken
    // from the data.
    EXPECT_EQ(Engine::Vector4(0, 0, 0, 1), Engine::Shader::GetGlobalVector("global_SHC"));

    // Coefficient i of channel c set to 100c + i shows where each one goes.
    GameObject* lit = GameObject::Create("Lit");
    auto* sh = AddDormant<WorldSphericalHarmonics>(lit);
    // GetIndex hides how the flat array is laid out. With these values a result names its source:
    // 103 is coefficient 3 of the second channel.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 9; ++i) sh->m_shL2[static_cast<size_t>(WorldSphericalHarmonics::GetIndex(c, i))] = 100.0f * c + i;
    lit->SetActive(true);
    app.RunFrames(1, 1.0 / 60.0);
    for (int c = 0; c < 3; ++c) {
        const float b = 100.0f * c;
        // For the second channel, b = 100, this expects (103, 101, 102, -6): coefficients 3, 1 and
        // 2, then coefficient 0 minus coefficient 6.
        EXPECT_EQ(Engine::Vector4(b + 3, b + 1, b + 2, (b + 0) - (b + 6)), Engine::Shader::GetGlobalVector(names[c]));
        // For the second channel this expects (104, 105, 318, 107). Coefficient 6 is used twice:
        // tripled here and subtracted in the vector above.
        EXPECT_EQ(Engine::Vector4(b + 4, b + 5, 3 * (b + 6), b + 7), Engine::Shader::GetGlobalVector(names[3 + c]));
    }
    // The last global gathers coefficient 8 of the three channels.
    EXPECT_EQ(Engine::Vector4(8, 108, 208, 1), Engine::Shader::GetGlobalVector("global_SHC"));
}

TEST_F(Helpers, BallMaterialSlotIsReplacedWhereTheRendererHasIt) {
    auto base = NewMaterial("Base");
    auto trim = NewMaterial("Trim");
    auto p0 = NewMaterial("P0");
    auto p1 = NewMaterial("P1");
    GameObject* ball = GameObject::Create("Ball");
    auto* twoSlots = ball->AddComponent<Engine::MeshRenderer>();
    twoSlots->SetSharedMaterials({base, trim});
    auto* oneSlot = GameObject::Create("Glow", ball->transform())->AddComponent<Engine::MeshRenderer>();
    oneSlot->SetSharedMaterials({base});
    auto* changer = ball->AddComponent<BallPlayerMatChanger>();
    // The renderer that lacks slot 1 comes first, so the test also shows that its error does not
    // keep the later renderer from being changed.
    changer->_renderers = {oneSlot, twoSlots};
    changer->_player0Mat = p0;
    changer->_player1Mat = p1;
    changer->_matIndexToReplace = 1;

    Engine::ScopedLogCapture log;
    changer->OnPlayerIndexChanged(1);
    EXPECT_NE(std::string::npos, log.Text().find("Can't replace material at index 1; object only has 1 materials!"));
    EXPECT_EQ(1, log.Count(Engine::LogType::Error));
    // A renderer without the slot keeps its list as it was; the list is not extended to make room.
    EXPECT_EQ(std::vector<std::shared_ptr<Material>>({base}), oneSlot->sharedMaterials());
    EXPECT_EQ(std::vector<std::shared_ptr<Material>>({base, p1}), twoSlots->sharedMaterials());
    changer->OnPlayerIndexChanged(0);
    EXPECT_EQ(p0, twoSlots->sharedMaterials()[1]);
    // The slot holds the player 0 material at this point, so finding p1 afterwards proves that -1
    // selects the player 1 material and is not ignored.
    changer->OnPlayerIndexChanged(-1);
    EXPECT_EQ(p1, twoSlots->sharedMaterials()[1]);
}

TEST_F(Helpers, DepthTestIsOverriddenWhileEnabled) {
    auto material = NewMaterial("Overlay");
    // This is the value the component must remember when it is enabled and put back when it is
    // disabled. It differs from the 8 written in between, so both steps can be seen.
    material->SetFloat("_ZTest", 4);
    GameObject* object = GameObject::Create("Overlay");
    auto* setter = AddDormant<ZTestSetter>(object);
    setter->m_material = material;
    setter->m_value = ZTestSetter::ZTestValues::Always;
    object->SetActive(true);
    EXPECT_EQ(8.0f, material->GetFloat("_ZTest"));
    object->SetActive(false);
    EXPECT_EQ(4.0f, material->GetFloat("_ZTest"));
    // Without a material nothing happens.
    GameObject* bare = GameObject::Create("Bare");
    // The object is active, so adding the component runs the enabling path and the next line the
    // disabling path, both with no material set.
    bare->AddComponent<ZTestSetter>();
    bare->SetActive(false);
}

TEST_F(Helpers, SwirlTimeIsRealTimeTimesTheFactor) {
    auto material = NewMaterial("Swirl");
    GameObject* object = GameObject::Create("Swirl");
    auto* swirl = object->AddComponent<SwirlSetup>();
    // The null entry checks that a gap in the list is skipped.
    swirl->_materials = {material, nullptr};
    swirl->_factor = 2;
    // At time scale 0 scaled time stands still, so only real time can move the value. Thirty
    // frames of 1/60 s make 0.5 s, and the factor 2 turns that into the 1.0 expected below.
    Engine::Time::SetTimeScale(0);
    app.RunFrames(30, 1.0 / 60.0);
    EXPECT_NEAR(2 * Engine::Time::realtimeSinceStartup(), material->GetFloat("m_animation_time"), 1e-5);
    EXPECT_NEAR(1.0f, material->GetFloat("m_animation_time"), 1e-4);
}

TEST_F(Helpers, AnimatedFieldsReachTheirMaterials) {
    auto logo = NewMaterial("Logo");
    GameObject* trailObject = GameObject::Create("Trail");
    auto* trail = AddDormant<LogoTrail>(trailObject);
    trail->_material = logo;
    trailObject->SetActive(true);
    // No frame has run yet, so the component's default start offset is applied during activation.
    EXPECT_EQ(Engine::Vector2(1.25f, 0.98f), logo->GetTextureOffset("_MainTex"));
    // The animation binding is found by its field path. Its setter changes only the component's
    // field, and the following frame carries the value to the material.
    const auto* offsetY = trail->FindAnimatedFloat("_materialOffset.y");
    ASSERT_NE(nullptr, offsetY);
    offsetY->set(0.5f);
    app.RunFrames(1, 1.0 / 60.0);
    // The frame writes the whole offset, not y alone, so x also leaves its starting 1.25 and
    // becomes 0.
    EXPECT_EQ(Engine::Vector2(0, 0.5f), logo->GetTextureOffset("_MainTex"));

    auto shared = NewMaterial("Cinematic");
    GameObject* cinematic = GameObject::Create("Cinematic");
    auto* renderer = cinematic->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* change = AddDormant<ChangeParameter>(cinematic);
    change->_param.MeshRenderer = renderer;
    change->_param.PropertyName = "_Dissolve";
    change->_param.FloatValue = 0.3f;
    cinematic->SetActive(true);
    app.RunFrames(1, 1.0 / 60.0);
    // The value is read from the shared material itself, so this component writes to the asset and
    // not to an instance owned by the renderer.
    EXPECT_FLOAT_EQ(0.3f, shared->GetFloat("_Dissolve"));
    change->FindAnimatedFloat("_param.FloatValue")->set(0.7f);
    app.RunFrames(1, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(0.7f, shared->GetFloat("_Dissolve"));
}

TEST_F(Helpers, CubeMaterialsAreReorderedOnActiveRenderers) {
    auto mat1 = NewMaterial("Cube1");
    auto mat2 = NewMaterial("Cube2");
    auto other = NewMaterial("Other");
    GameObject* root = GameObject::Create("World009");
    auto* fixer = root->AddComponent<World009_CubeMatFixer>();
    fixer->_mat1 = mat1;
    fixer->_mat2 = mat2;
    auto* first = GameObject::Create("A", root->transform())->AddComponent<Engine::MeshRenderer>();
    first->SetSharedMaterials({mat1});
    auto* second = GameObject::Create("B", root->transform())->AddComponent<Engine::MeshRenderer>();
    // The extra material at the front must disappear, and the remaining two end up in the opposite
    // order to the first renderer's list.
    second->SetSharedMaterials({other, mat1, mat2});
    auto* empty = GameObject::Create("C", root->transform())->AddComponent<Engine::MeshRenderer>();
    GameObject* hidden = GameObject::Create("D", root->transform());
    auto* inactive = hidden->AddComponent<Engine::MeshRenderer>();
    inactive->SetSharedMaterials({other});
    hidden->SetActive(false);

    // Execute does its work within the call, so the lists are checked without running a frame. A
    // renderer with no materials stays empty, and one on an inactive object is passed over.
    fixer->Execute();
    using List = std::vector<std::shared_ptr<Material>>;
    EXPECT_EQ(List({mat1, mat2}), first->sharedMaterials());
    EXPECT_EQ(List({mat2, mat1}), second->sharedMaterials());
    EXPECT_TRUE(empty->sharedMaterials().empty());
    EXPECT_EQ(List({other}), inactive->sharedMaterials());
}

}  // namespace
