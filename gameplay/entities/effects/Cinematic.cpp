/*
 * Connects animation clips to shader parameters and scene objects. Awake binds fields and event
 * handlers by name, Start wraps the renderers' materials in setters, and Update then copies the
 * animated fields through those setters every frame. The event handlers attach shader animators,
 * hide objects or play states on separate animator layers. A second, smaller component does the
 * same for a single event.
 */
#include "gameplay/entities/effects/Cinematic.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "shell/platform/AnalyticsUtils.h"
#include "shell/visuals/AnimateShaderPropertyByDeltaTime.h"

namespace Vitrel::Gameplay {

namespace {

// With instance true the setter works on the renderer's own material; otherwise it writes to the
// shared one, and the change shows on whatever else uses that material. A missing renderer yields
// no setter, and later writes to it are skipped.
std::optional<ShaderParameterSetter> SetterOn(const Engine::Ref<Engine::MeshRenderer>& renderer, bool instance) {
    if (!renderer) return std::nullopt;
    return ShaderParameterSetter(instance ? renderer->material() : renderer->sharedMaterial());
}

void Write(std::optional<ShaderParameterSetter>& setter, const char* name, float value) {
    if (setter) setter->SetParameter(name, value);
}

// Sets a float of the renderer's own material going, on the renderer's object.
void AttachAnimator(const Engine::Ref<Engine::MeshRenderer>& renderer, const char* property, bool repeating, float speed) {
    if (!renderer) return;
    auto* anim = renderer->gameObject()->AddComponent<AnimateShaderPropertyByDeltaTime>();
    anim->Init(renderer.get(), property);
    anim->IsRepeating = repeating;
    anim->Speed = speed;
}

void Deactivate(const Engine::Ref<Engine::Transform>& t) {
    if (t) t->gameObject()->SetActive(false);
}

}  // namespace

// The setters are left out on purpose of ownership: the copy makes its own in Start rather than
// writing through the source's. Handlers on Destroyed are not carried over either.
Cinematic::Cinematic(const Cinematic& other)
    : Engine::Cloneable<Cinematic>(other),
      Engine::AnimationTarget(other),
      BgPlane1Alpha(other.BgPlane1Alpha),
      BgPlane2Alpha(other.BgPlane2Alpha),
      LightOffset(other.LightOffset),
      BallColor(other.BallColor),
      TrailOffset(other.TrailOffset),
      BatHeadIntencity(other.BatHeadIntencity),
      AllBgBallsOffset(other.AllBgBallsOffset),
      _bgPlane1(other._bgPlane1), _bgPlane2(other._bgPlane2), _batLight(other._batLight),
      _ballCenter(other._ballCenter), _trail(other._trail), _batHead(other._batHead),
      _allBgBalls(other._allBgBalls), _sparks(other._sparks), _wallSparks(other._wallSparks),
      _wallGlass(other._wallGlass), _vitreledGlass(other._vitreledGlass), _ballTrail(other._ballTrail),
      _heroElectricLine(other._heroElectricLine), _allElectricLines(other._allElectricLines),
      _hackVitreledWallSize(other._hackVitreledWallSize) {}

// The names are plain strings, so renaming a field does not rename its binding. The colour is
// registered as four separate floats, because each binding points at one float.
void Cinematic::Awake() {
    RegisterAnimatedFloat("BgPlane1Alpha", &BgPlane1Alpha);
    RegisterAnimatedFloat("BgPlane2Alpha", &BgPlane2Alpha);
    RegisterAnimatedFloat("LightOffset", &LightOffset);
    RegisterAnimatedFloat("BallColor.x", &BallColor.x);
    RegisterAnimatedFloat("BallColor.y", &BallColor.y);
    RegisterAnimatedFloat("BallColor.z", &BallColor.z);
    RegisterAnimatedFloat("BallColor.w", &BallColor.w);
    RegisterAnimatedFloat("TrailOffset", &TrailOffset);
    RegisterAnimatedFloat("BatHeadIntencity", &BatHeadIntencity);
    RegisterAnimatedFloat("AllBgBallsOffset", &AllBgBallsOffset);
    RegisterAnimationEvent("OnSparks", [this] { OnSparks(); });
    RegisterAnimationEvent("OnWallSparks", [this] { OnWallSparks(); });
    RegisterAnimationEvent("OnWallVitrel", [this] { OnWallVitrel(); });
    RegisterAnimationEvent("OnBallTrailStart", [this] { OnBallTrailStart(); });
    RegisterAnimationEvent("OnBallTransform", [this] { OnBallTransform(); });
}

void Cinematic::Start() {
    m_bgPlane1Setter = SetterOn(_bgPlane1, true);
    m_bgPlane2Setter = SetterOn(_bgPlane2, true);
    m_ballCenterSetter = SetterOn(_ballCenter, true);
    m_trailSetter = SetterOn(_trail, true);
    // The last three setters write to shared materials, unlike the four above.
    m_batLightSetter = SetterOn(_batLight, false);
    m_batHeadSetter = SetterOn(_batHead, false);
    m_allBgBallsSetter = SetterOn(_allBgBalls, false);
    AnalyticsUtils::SendFunnelEvent(AnalyticsUtils::IntroCutScene);
}

void Cinematic::Update() {
    Write(m_bgPlane1Setter, "TexturedOffset_1_alpha", BgPlane1Alpha);
    Write(m_bgPlane2Setter, "TexturedOffset_1_alpha", BgPlane2Alpha);
    Write(m_batLightSetter, "ScrollingTexture_VertAlpha_1_offset_v", LightOffset);
    // Write takes only floats, so the vector colour needs its own check for a missing setter.
    if (m_ballCenterSetter) m_ballCenterSetter->SetParameter("Math_color_abs_1_input", BallColor);
    Write(m_trailSetter, "TexturedOffset_1_offset_u", TrailOffset);
    Write(m_batHeadSetter, "Environment_map_cubic_1_intensity", BatHeadIntencity);
    Write(m_allBgBallsSetter, "TexturedOffset_1_offset_u", AllBgBallsOffset);
}

void Cinematic::LateUpdate() {
    // Repeated every frame after the wall event, so that the lines are off again by the end of the
    // frame if something has switched them back on.
    if (_hackVitreledWallSize) Deactivate(_allElectricLines);
}

// Repeats, whereas the wall sparks below use the same property and speed without repeating.
void Cinematic::OnSparks() { AttachAnimator(_sparks, "Particle_1_Scroll", true, kSparksSpeed); }

void Cinematic::OnWallSparks() { AttachAnimator(_wallSparks, "Particle_1_Scroll", false, kSparksSpeed); }

void Cinematic::OnWallVitrel() {
    // The flag keeps LateUpdate hiding the lines on later frames; the call below hides them at
    // once.
    _hackVitreledWallSize = true;
    Deactivate(_allElectricLines);
}

void Cinematic::OnBallTrailStart() { StartCoroutine(BallTrail()); }

// Scrubs the clip by hand: each frame it plays the state at normalised time t, which goes from 0
// to 1 over kBallTrailSeconds. After 1.35 of the 6.75 seconds t is 0.2.
Base::Routine Cinematic::BallTrail() {
    float t = 0;
    while (true) {
        // Time advances even when there is no animator, so the trail is still hidden on schedule.
        if (auto* animator = gameObject()->GetComponent<Engine::Animator>())
            animator->Play("BallTrailAnim", kBallTrailLayer, t);
        t += Engine::Time::deltaTime() / kBallTrailSeconds;
        // Tested before the yield, so the state is never played at t of 1 or more; the trail
        // object is hidden instead.
        if (t >= 1.0f) {
            Deactivate(_ballTrail);
            co_return;
        }
        co_yield Base::NextFrame{};
    }
}

void Cinematic::OnBallTransform() {
    if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) animator->Play("BallTransformAnim", kBallTransformLayer);
    // Hidden whether or not an animator was found.
    Deactivate(_heroElectricLine);
}

void Cinematic2::Awake() {
    RegisterAnimationEvent("OnPlasmaCone", [this] { OnPlasmaCone(); });
}

// Each cone gets its own animator component that runs without repeating at speed 1; unset
// references in the list are skipped.
void Cinematic2::OnPlasmaCone() {
    for (const auto& cone : plasmaCones) AttachAnimator(cone, "m_animation_time", false, 1.0f);
}

}  // namespace Vitrel::Gameplay
