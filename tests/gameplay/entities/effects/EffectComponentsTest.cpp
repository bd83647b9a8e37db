/*
 * Checks the small effect components and two helpers, a particle type converter and a matrix
 * extension, one behaviour at a time. The helpers are called directly, while the components are
 * built on bare game objects and stepped at 50 frames a second. Expected values come from rate
 * times elapsed time, so the frame counts and the numbers in the assertions belong together.
 * Destruction is watched through Ref handles, which turn null once their object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/effects/AmbientParticles.h"
#include "gameplay/entities/effects/BonusLevelEffect.h"
#include "gameplay/entities/effects/FragmentPower.h"
#include "gameplay/entities/effects/MatrixExt.h"
#include "gameplay/entities/effects/Node_Brick_019_TailScaler.h"
#include "gameplay/entities/effects/Node_Particle__Animate.h"
#include "gameplay/entities/effects/ParticlesTypeConverter.h"
#include "gameplay/entities/effects/ShieldMatAnim.h"
#include "gameplay/entities/effects/TransitionParticles.h"
#include "tests/gameplay/entities/effects/GameMaterial.h"

namespace {

using namespace Vitrel::Gameplay;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

constexpr double kFrame = 1.0 / 50.0;

class EffectComponents : public ::testing::Test {
protected:
    // A renderer with a material of its own to read values back from.
    static Engine::MeshRenderer* AddRenderer(GameObject* object) {
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        // A new material per renderer keeps values written by one effect from showing up in
        // another's checks.
        renderer->SetSharedMaterial(EffectsTest::NewMaterial(GameShaders::kEffectScroll));
        return renderer;
    }
    void Frames(int n) { app.RunFrames(n, kFrame); }
    Engine::Application app;
};

TEST(ParticlesTypes, EachDeathKindMapsToItsEffectAndOthersAreRefused) {
    using P = ParticlesType;
    using E = EffectsResourceType;
    // The rows run parallel to numbers below, and the loop takes its length from this table, so a
    // new kind needs a row in both.
    const std::pair<P, E> table[] = {
        {P::Node_Particle_001, E::Node_Particle_001}, {P::Node_Particle_002, E::Node_Particle_002},
        {P::Node_Particle_003, E::Node_Particle_003}, {P::Node_Particle_004, E::Node_Particle_004},
        {P::Node_Particle_005, E::Node_Particle_005}, {P::Node_Particle_006, E::Node_Particle_006},
        {P::Node_Particle_007, E::Node_Particle_007}, {P::Node_BombBlast_Impact_001, E::BrickExplosionBlue},
        {P::Bonus_Ball_Death, E::Bonus_Ball_Death}};
    // Pins the underlying integers. If the enumerators were renumbered, the symbolic table would
    // still pass, but these pairs would not: kind 8, for instance, must give resource 0.
    const int numbers[][2] = {{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}, {7, 5}, {8, 0}, {9, 29}};
    for (size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(table[i].second, ParticlesTypeConverter::ToResource(table[i].first));
        EXPECT_EQ(numbers[i][1], static_cast<int>(ParticlesTypeConverter::ToResource(static_cast<P>(numbers[i][0]))));
    }
    // 0 and 10 lie just outside the accepted range 1 to 9; -1 and 22 lie further out.
    for (int bad : {0, 10, -1, 22}) {
        try {
            ParticlesTypeConverter::ToResource(static_cast<P>(bad));
            // Reached only when the call did not throw; the failure is not fatal, so the remaining
            // values are still tried.
            ADD_FAILURE() << bad;
        } catch (const Base::ArgumentOutOfRangeException& e) {
            EXPECT_EQ("Undefined particles type " + std::to_string(bad), e.what());
        }
    }
}

TEST(MatrixExtension, TransformPosTreatsThePointAsARowVector) {
    // Filled with 1 to 16 row by row, so no two cells are equal and mixing up rows and columns
    // changes the result.
    Engine::Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = static_cast<float>(r * 4 + c + 1);
    // With this point the sums below come to (37, 42, 47); x, for example, is 13 + 2 - 5 + 27.
    const Vector3 p{2, -1, 3};
    // Rows 0-2 weight x, y, z; the bottom row is the translation.
    EXPECT_EQ(Vector3(13 + 2 * 1 - 5 + 3 * 9, 14 + 2 * 2 - 6 + 3 * 10, 15 + 2 * 3 - 7 + 3 * 11),
              MatrixExt::TransformPos(m, p));
    // The same as the column form of the transpose.
    const Engine::Matrix4x4 trs = Engine::Matrix4x4::TRS({5, 6, 7}, Engine::Quaternion::Euler(10, 20, 30), {1, 2, 3});
    EXPECT_EQ(trs.MultiplyPoint3x4(p), MatrixExt::TransformPos(trs.transpose(), p));
}

TEST_F(EffectComponents, TransitionParticlesFadeInWhileTheSourceMovesFastAndOutWhileSlow) {
    GameObject* camera = GameObject::Create("WorldCamera");
    GameObject* object = GameObject::Create("Transition");
    auto* transition = object->AddComponent<TransitionParticles>();
    transition->_renderer = AddRenderer(object);
    // The camera serves as both arguments, so the object that is followed is also the one the
    // effect hangs under.
    transition->Init(camera->transform(), camera->transform());
    EXPECT_EQ(camera->transform(), object->transform()->parent());

    struct Leg {
        float perFrame;  // units the camera moves along +x each frame
        int frames;
        float animTime;  // after the leg
    };
    // 5 per second of fade: 0.1 a frame at 50 frames a second.
    const Leg legs[] = {{5.0f, 4, 0.4f}, {4.0f, 6, 1.0f}, {3.9f, 3, 0.7f}, {0.0f, 10, 0.0f}};
    float x = 0;
    for (const Leg& leg : legs) {
        for (int i = 0; i < leg.frames; ++i) {
            x += leg.perFrame;
            // The camera moves before the frame runs, so the update in that frame sees the whole
            // displacement.
            camera->transform()->SetPosition({x, 0, 0});
            Frames(1);
        }
        EXPECT_NEAR(leg.animTime, transition->AnimTime(), 1e-4) << leg.perFrame;
    }
    // It faces against the motion; the material scrolled by the distance covered.
    EXPECT_NEAR(-1.0f, object->transform()->forward().x, 1e-3);
    // x is the total path, 20 + 24 + 11.7 = 55.7 units; distance from the slow leg counts as well,
    // although the effect is fading out then.
    EXPECT_NEAR(x * TransitionParticles::_animSpeed, transition->_renderer->material()->GetFloat("m_animation_time"), 1e-5);
}

TEST_F(EffectComponents, TransitionParticlesRemovedASecondAfterAnInGameDestroy) {
    struct Case {
        bool inGame;
        bool goneAfterHalfASecond;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        // A Ref rather than a raw pointer, because the object is tested after it may have been
        // destroyed.
        Ref<GameObject> object = GameObject::Create("Transition");
        auto* transition = object->AddComponent<TransitionParticles>();
        int raised = 0;
        // Starts as the opposite of the expected value, so the later comparison passes only if the
        // listener stored the argument.
        bool flag = !c.inGame;
        transition->AddDestroyed([&](IDestroyable* d, bool isIngame) {
            ++raised;
            flag = isIngame;
            EXPECT_EQ(transition, d);
        });
        transition->Destroy(c.inGame);
        // No frame has run yet: listeners are told inside Destroy, while the object itself may
        // live on.
        EXPECT_EQ(1, raised);
        EXPECT_EQ(c.inGame, flag);
        // 25 frames are 0.5 s and the 30 that follow bring it to 1.1 s, just past the one second
        // delay of the in-game case.
        Frames(25);
        EXPECT_EQ(c.goneAfterHalfASecond, !object) << c.inGame;
        Frames(30);
        EXPECT_FALSE(object);
    }
}

TEST_F(EffectComponents, AmbientDustDriftsInVOnlyAndFadesOutWhenDestroyedInGame) {
    Ref<GameObject> object = GameObject::Create("Dust");
    auto* dust = object->AddComponent<AmbientParticles>();
    dust->_renderer = AddRenderer(object.get());
    app.RunFrames(10, 0.02);  // 0.2 s
    EXPECT_FLOAT_EQ(-0.1f, dust->VInfluence()->CurrentValue());
    EXPECT_FLOAT_EQ(0.0f, dust->UInfluence()->CurrentValue());
    EXPECT_EQ(0.0f, dust->UV().x);
    EXPECT_LT(dust->UV().y, 0.0f);
    // The influence eases towards -0.1, so the offset after 0.2 s can be at most 0.02 in size, and
    // is smaller while the influence is still growing.
    EXPECT_GE(dust->UV().y, -0.1f * 0.2f);  // at most 0.1 per second
    const Engine::Vector2 shown = dust->_renderer->material()->GetTextureOffset("m_Texture_lookup_2d_1_tex");
    EXPECT_EQ(dust->UV().y, shown.y);
    EXPECT_NEAR(1.0f, dust->AnimTime(), 1e-5);  // faded in

    // Re-enabled from a pool: the influences start again from rest.
    dust->VInfluence()->Target = 1.0f;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(0.0f, dust->VInfluence()->CurrentValue());
    EXPECT_FLOAT_EQ(-0.1f, dust->VInfluence()->Target);

    int raised = 0;
    dust->AddDestroyed([&](IDestroyable*, bool) { ++raised; });
    dust->Destroy(true);
    // The second call must do nothing: listeners hear of the destruction once.
    dust->Destroy(true);
    EXPECT_EQ(1, raised);
    // Five frames take the fade from 1 to 0.5, so it runs at 5 per second and ends long before the
    // object is removed.
    app.RunFrames(5, 0.02);
    EXPECT_NEAR(0.5f, dust->AnimTime(), 1e-4);
    // Now at 49 frames, or 0.98 s, the object must still exist; three more make 1.04 s and it must
    // be gone.
    app.RunFrames(44, 0.02);
    EXPECT_TRUE(object);
    app.RunFrames(3, 0.02);
    EXPECT_FALSE(object);
}

TEST_F(EffectComponents, AmbientDustOffersOnlyItsOwnChannelsAndRoutines) {
    auto* dust = GameObject::Create("Dust")->AddComponent<AmbientParticles>();
    // Used through the interface, as a subscriber would, since the component stands in as an
    // update provider for its own parts.
    Mirel::Common::IUpdateProvider& provider = *dust;
    int ticks = 0;
    Base::Action tick([&] { ++ticks; });
    provider.SubscribeUpdate(tick);
    Frames(2);
    EXPECT_EQ(2, ticks);
    provider.UnsubscribeUpdate(tick);
    Frames(1);
    EXPECT_EQ(2, ticks);
    // The component supports plain update subscriptions only; these calls are refused with an
    // exception instead of being dropped silently.
    EXPECT_THROW(provider.SubscribeLateUpdate(tick), Base::NotImplementedException);
    EXPECT_THROW(provider.ExecuteOnNextUpdate(tick), Base::NotImplementedException);
    EXPECT_THROW(provider.WaitForSeconds(1.0f, tick), Base::NotImplementedException);
    EXPECT_THROW(provider.SubscribeOnGUI(tick), Base::NotImplementedException);

    // Cleanup destruction: gone at once.
    Ref<GameObject> object = dust->gameObject();
    dust->Destroy(false);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(EffectComponents, ShaderAnimatorsWriteTheirMaterialFloats) {
    GameObject* object = GameObject::Create("Effect");
    // Inactive while the fields are set, because the offset animator takes its starting value from
    // _defaultOffsetValue when it is enabled.
    object->SetActive(false);
    auto* offset = object->AddComponent<Node_Particle__Animate>();
    offset->_renderer = AddRenderer(object);
    offset->_defaultOffsetValue = 0.5f;
    auto* shield = object->AddComponent<ShieldMatAnim>();
    // Both animators write to one renderer but to different properties, so they do not disturb
    // each other.
    shield->_renderer = offset->_renderer;
    shield->_speed = 3.0f;
    object->SetActive(true);
    Frames(5);
    const auto material = offset->_renderer->material();
    // Five frames are 0.1 s, so the offset goes from 0.5 to 0.7; this one has all five steps in
    // it.
    EXPECT_NEAR(0.5f + 2.0f * 0.1f, material->GetFloat("TexturedOffset_1_offset_u"), 1e-5);
    // The fifth frame writes the time gathered in the four before it: 3 * 4 * 0.02 = 0.24.
    EXPECT_NEAR(3.0f * 4 * kFrame, material->GetFloat("m_animation_time"), 1e-5);  // written before the step
    object->SetActive(false);
    object->SetActive(true);
    // Enabling again goes back to the default instead of carrying on from 0.7.
    EXPECT_EQ(0.5f, offset->_currentOffsetValue);
}

TEST_F(EffectComponents, TailScalerHoldsTheThicknessOnceGrown) {
    struct Case {
        Vector3 scale, after;
    };
    // A y of 0.05 leaves the scale alone, while 0.1 already counts as grown and sets y and z to
    // 0.4, whether that enlarges or shrinks them. The x scale is kept in all three cases.
    const Case cases[] = {{{2, 0.05f, 1}, {2, 0.05f, 1}}, {{2, 0.1f, 1}, {2, 0.4f, 0.4f}}, {{3, 5, 5}, {3, 0.4f, 0.4f}}};
    for (const Case& c : cases) {
        GameObject* tail = GameObject::Create("Tail");
        tail->AddComponent<Node_Brick_019_TailScaler>();
        tail->transform()->SetLocalScale(c.scale);
        Frames(1);
        EXPECT_EQ(c.after, tail->transform()->localScale());
    }
}

TEST_F(EffectComponents, FragmentPowerCoversItsDistanceInOneSecond) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({100, 0, 0});
    GameObject* spark = GameObject::Create("Spark");
    spark->transform()->SetPosition({102, 1, 0});
    auto* power = spark->AddComponent<FragmentPower>();
    // In the camera's frame the spark starts at (2, 1). Mirroring turns the target (3, 4) into
    // (-3, 4), which leaves (-5, 3) to travel.
    power->Init(camera->transform(), 3, 4);
    EXPECT_EQ(camera->transform(), spark->transform()->parent());
    EXPECT_FLOAT_EQ(-5.0f, power->DifferenceLeft().x);  // the x target is mirrored
    EXPECT_FLOAT_EQ(3.0f, power->DifferenceLeft().y);
    Frames(25);
    // Half the time covers half the distance, 2 - 2.5 = -0.5, so the motion is linear.
    EXPECT_NEAR(2.0f - 2.5f, spark->transform()->localPosition().x, 1e-4);
    Frames(25);
    EXPECT_NEAR(-3.0f, spark->transform()->localPosition().x, 1e-4);
    EXPECT_NEAR(4.0f, spark->transform()->localPosition().y, 1e-4);
    EXPECT_NEAR(0.0f, power->DifferenceLeft().x, 1e-4);
}

TEST_F(EffectComponents, BonusLevelEffectRidesTheWorldCameraFacingBack) {
    GameObject* camera = GameObject::Create("WorldCamera");
    camera->transform()->SetPosition({0, 5, -20});
    GameObject* effect = GameObject::Create("Bonus");
    // Starts away from the camera, so a local position of zero below shows that Init resets it and
    // does not merely reparent.
    effect->transform()->SetPosition({7, 7, 7});
    effect->AddComponent<BonusLevelEffect>()->Init(camera->transform());
    EXPECT_EQ(camera->transform(), effect->transform()->parent());
    EXPECT_EQ(Vector3::zero(), effect->transform()->localPosition());
    EXPECT_NEAR(-1.0f, effect->transform()->forward().z, 1e-5);
}

}  // namespace
