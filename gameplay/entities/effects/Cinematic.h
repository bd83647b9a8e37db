#pragma once
// The intro cinematic: its clips drive the animated values below every
// frame, which this component writes into the scene's shader parameters,
// and call its named events (sparks, the wall breaking, the ball trail and
// transformation). Reports the funnel step when it starts and Destroyed
// when the intro action disables it.
#include <memory>
#include <optional>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector4.h"
#include "shell/visuals/ShaderParameterSetter.h"

namespace Vitrel::Gameplay {

class Cinematic : public Engine::Cloneable<Cinematic>, public Engine::AnimationTarget {
public:
    static constexpr float kBallTrailSeconds = 6.75f;
    static constexpr int kBallTrailLayer = 6;
    static constexpr int kBallTransformLayer = 7;
    static constexpr float kSparksSpeed = 1.5f;

    Base::Event<> Destroyed;

    // Animated values.
    float BgPlane1Alpha = 0;
    float BgPlane2Alpha = 0;
    float LightOffset = 0;
    Engine::Vector4 BallColor{0, 0, 0, 0};
    float TrailOffset = 0;
    float BatHeadIntencity = 0;
    float AllBgBallsOffset = 0;

    Engine::Ref<Engine::MeshRenderer> _bgPlane1, _bgPlane2, _batLight, _ballCenter, _trail, _batHead, _allBgBalls,
        _sparks, _wallSparks;
    Engine::Ref<Engine::Transform> _wallGlass, _vitreledGlass, _ballTrail, _heroElectricLine, _allElectricLines;
    bool _hackVitreledWallSize = false;

    Cinematic() = default;
    Cinematic(const Cinematic& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Destroyed.Invoke(); }

    // Animation events.
    void OnSparks();
    void OnWallSparks();
    void OnWallVitrel();
    void OnBallTrailStart();
    void OnBallTransform();

private:
    Base::Routine BallTrail();

    std::optional<ShaderParameterSetter> m_bgPlane1Setter, m_bgPlane2Setter, m_batLightSetter, m_ballCenterSetter,
        m_trailSetter, m_batHeadSetter, m_allBgBallsSetter;
};

// The outro cinematic: its event sets the plasma cones going; Destroyed
// tells the outro action whether to break its action pipeline.
class Cinematic2 : public Engine::Cloneable<Cinematic2>, public Engine::AnimationTarget {
public:
    Base::Event<bool> Destroyed;
    std::vector<Engine::Ref<Engine::MeshRenderer>> plasmaCones;
    bool NeedBreakActionPipeline = false;

    Cinematic2() = default;
    Cinematic2(const Cinematic2& other)
        : Engine::Cloneable<Cinematic2>(other),
          Engine::AnimationTarget(other),
          plasmaCones(other.plasmaCones),
          NeedBreakActionPipeline(other.NeedBreakActionPipeline) {}

    void Awake() override;
    void OnDisable() override { Destroyed.Invoke(NeedBreakActionPipeline); }
    void OnPlasmaCone();
};

}  // namespace Vitrel::Gameplay
