#pragma once
// Registers the particle system and its renderer with content, once at
// start-up. Authored names:
//   ParticleSystem: main {duration, loop, startDelay, startLifetime,
//     startSpeedMin, startSpeedMax, startSizeMin, startSizeMax (two
//     constants), startSize {mode ("Constant", "Curve", "TwoConstants"),
//     constantMin, constantMax, curveMultiplier, curve [{time, value}]},
//     startColor,
//     gravityModifier, maxParticles, playOnAwake, useUnscaledTime,
//     simulationSpace ("Local", "World"), stopAction ("None", "Disable",
//     "Destroy", "Callback")}, emission {enabled, rateOverTime,
//     bursts [{time, count}]}, shape {enabled, shapeType ("Sphere",
//     "Hemisphere", "Cone", "Box", "Circle", "Edge"), radius, angle, boxSize,
//     position, rotation, scale}, sizeOverLifetime {enabled, size (as
//     startSize)}, randomSeed, useAutoRandomSeed
//   ParticleSystemRenderer: the renderer members (RenderContent.h)
// A module's members not authored keep their defaults.
namespace Engine {

void RegisterParticlesContent();

}  // namespace Engine
