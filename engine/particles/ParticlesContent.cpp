/*
 * Tells the content system which names can be authored for particle effects and which members they
 * reach. RegisterParticlesContent works from the inside out: enums first, then curves, then the
 * modules built on them, and at the end the system and its renderer. Plain members are bound by
 * member pointer, while the system's modules go through getter and setter pairs. There the getter
 * returns a copy of the module and the setter moves a whole module back over the live one, so a
 * partly authored module has to start from that copy to keep its other values.
 */
#include "engine/particles/ParticlesContent.h"

#include "engine/content/ContentType.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace Engine {

// Within this function an enum or nested type is registered ahead of the type that holds it, for
// example ParticleCurveKey, then ParticleMinMaxCurve, then ParticleMainModule. Keep a new nested
// type above its first user.
void RegisterParticlesContent() {
    ContentEnum<ParticleSystemSimulationSpace>(
        "ParticleSystemSimulationSpace",
        {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
    // Content refers to these values by the quoted names, so renumbering the enumerators leaves
    // authored effects alone, while changing a string breaks the effects that use it. A new
    // enumerator cannot be authored until it has a pair here.
    ContentEnum<ParticleSystemStopAction>("ParticleSystemStopAction", {{"None", ParticleSystemStopAction::None},
                                                                       {"Disable", ParticleSystemStopAction::Disable},
                                                                       {"Destroy", ParticleSystemStopAction::Destroy},
                                                                       {"Callback", ParticleSystemStopAction::Callback}});
    ContentEnum<ParticleSystemShapeType>("ParticleSystemShapeType", {{"Sphere", ParticleSystemShapeType::Sphere},
                                                                     {"Hemisphere", ParticleSystemShapeType::Hemisphere},
                                                                     {"Cone", ParticleSystemShapeType::Cone},
                                                                     {"Box", ParticleSystemShapeType::Box},
                                                                     {"Circle", ParticleSystemShapeType::Circle},
                                                                     {"Edge", ParticleSystemShapeType::Edge}});

    ContentEnum<ParticleSystemCurveMode>("ParticleSystemCurveMode",
                                         {{"Constant", ParticleSystemCurveMode::Constant},
                                          {"Curve", ParticleSystemCurveMode::Curve},
                                          {"TwoConstants", ParticleSystemCurveMode::TwoConstants}});
    ContentType<ParticleCurveKey>("ParticleCurveKey")
        .Field("time", &ParticleCurveKey::time)
        .Field("value", &ParticleCurveKey::value);
    // These fields are independent: writing constantMin or constantMax here leaves mode as it was.
    // Content that authors a startSize with two constants therefore has to set mode to
    // "TwoConstants" itself, unlike the startSizeMin and startSizeMax shortcuts on the main
    // module.
    ContentType<ParticleMinMaxCurve>("ParticleMinMaxCurve")
        .Field("mode", &ParticleMinMaxCurve::mode)
        .Field("constantMin", &ParticleMinMaxCurve::constantMin)
        .Field("constantMax", &ParticleMinMaxCurve::constantMax)
        .Field("curveMultiplier", &ParticleMinMaxCurve::curveMultiplier)
        .Field("curve", &ParticleMinMaxCurve::curve);
    ContentType<ParticleSizeOverLifetimeModule>("ParticleSizeOverLifetimeModule")
        .Field("enabled", &ParticleSizeOverLifetimeModule::enabled)
        .Field("size", &ParticleSizeOverLifetimeModule::size);

    // Two plain sizes (startSizeMin, startSizeMax) are the two-constant
    // start size most effects author; startSize takes any form.
    ContentType<ParticleMainModule>("ParticleMainModule")
        .Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeedMin", &ParticleMainModule::startSpeedMin)
        .Field("startSpeedMax", &ParticleMainModule::startSpeedMax)
        .Property(
            "startSizeMin", [](const ParticleMainModule& m) { return m.startSize.constantMin; },
            [](ParticleMainModule& m, float v) {
                // Authoring either bound also switches the mode, since the bound alone would leave
                // a constant or curve start size in force. With startSizeMin 0.2 and startSizeMax
                // 0.5, startSize ends as TwoConstants with constantMin 0.2 and constantMax 0.5, in
                // whichever order the two setters run. If only one is authored, the other bound
                // keeps its current value.
                m.startSize.mode = ParticleSystemCurveMode::TwoConstants;
                m.startSize.constantMin = v;
            })
        .Property(
            "startSizeMax", [](const ParticleMainModule& m) { return m.startSize.constantMax; },
            [](ParticleMainModule& m, float v) {
                // The mode is set here as well, so that startSizeMax works without startSizeMin.
                // Both shortcuts write into the same startSize that is registered below as a
                // field, so authoring them together with startSize makes the result depend on
                // which is applied last.
                m.startSize.mode = ParticleSystemCurveMode::TwoConstants;
                m.startSize.constantMax = v;
            })
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake)
        .Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("stopAction", &ParticleMainModule::stopAction);
    // A burst is a type of its own because the emission module holds a list of them, each with its
    // own time and count.
    ContentType<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    ContentType<ParticleEmissionModule>("ParticleEmissionModule")
        .Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
    ContentType<ParticleShapeModule>("ParticleShapeModule")
        .Field("enabled", &ParticleShapeModule::enabled)
        .Field("shapeType", &ParticleShapeModule::shapeType)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("angle", &ParticleShapeModule::angle)
        .Field("boxSize", &ParticleShapeModule::boxSize)
        .Field("position", &ParticleShapeModule::position)
        .Field("rotation", &ParticleShapeModule::rotation)
        .Field("scale", &ParticleShapeModule::scale);

    // The modules are edited in place on the system; content replaces each
    // one it authors, starting from its current values.
    ContentType<ParticleSystem>("ParticleSystem")
        .Property(
            "main", [](const ParticleSystem& p) { return p.main(); },
            [](ParticleSystem& p, ParticleMainModule m) { p.main() = std::move(m); })
        .Property(
            "emission", [](const ParticleSystem& p) { return p.emission(); },
            [](ParticleSystem& p, ParticleEmissionModule m) { p.emission() = std::move(m); })
        .Property(
            "shape", [](const ParticleSystem& p) { return p.shape(); },
            [](ParticleSystem& p, ParticleShapeModule m) { p.shape() = std::move(m); })
        .Property(
            "sizeOverLifetime", [](const ParticleSystem& p) { return p.sizeOverLifetime(); },
            [](ParticleSystem& p, ParticleSizeOverLifetimeModule m) { p.sizeOverLifetime() = std::move(m); })
        .Property("randomSeed", &ParticleSystem::randomSeed, &ParticleSystem::SetRandomSeed)
        .Property("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed, &ParticleSystem::SetUseAutoRandomSeed);
    // The renderer registers no members of its own. Its mesh, vertex arrays and canvas property
    // block are working data for drawing and stay out of content.
    ContentType<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>();
}

}  // namespace Engine
