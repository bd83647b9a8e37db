/*
 * Registers the entity model's authored components and records with the engine's content types,
 * each under a fixed string name with the members that content may fill. The shaders and helper
 * types that templates rely on go first, then the entity types, with small records placed ahead of
 * the components that hold them. Each field pairs a string literal with a pointer to member, so
 * the compiler checks the member but not the text. Types listed without fields can be named but
 * take no authored values.
 */
#include "gameplay/entities/EntitiesContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/entities/AnimationEventListener.h"
#include "gameplay/entities/AppearFadeAnim.h"
#include "gameplay/entities/BossDamage.h"
#include "gameplay/entities/DustMoteParticleSystem.h"
#include "gameplay/entities/EntityShaders.h"
#include "gameplay/entities/FixingBlocks.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/TransformMotion.h"
#include "gameplay/entities/PredictionDot.h"
#include "gameplay/entities/TargetVisualPlace.h"
#include "gameplay/entities/Trail.h"
#include "gameplay/entities/WallMeshContainer.h"
#include "shell/audio/IAudioController.h"
#include "shell/visuals/MaterialHelpersContentTypes.h"
#include "shell/visuals/TimingContentTypes.h"

namespace Vitrel::Gameplay {

void RegisterEntitiesContentTypes() {
    static std::once_flag s_once;
    // Later calls return at once, and a call racing with the first waits until it has finished, so
    // the types are registered whenever this returns normally. If a registration throws, the flag
    // stays unset and the next call runs the whole list again from the top.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // The templates' materials name these shaders, and ball templates
        // carry the player material changer.
        EntityShaders::Register();
        Vitrel::RegisterMaterialHelpersContentTypes();
        // The flower head's template carries its entrance helper.
        Vitrel::RegisterTimingContentTypes();
        // The names are text of their own: renaming a C++ member leaves the registered field name
        // as it was, while editing the string changes the name that content has to use.
        ContentType<GameEntityMono>("Vitrel.Gameplay.GameEntityMono")
            .Field("_rigidbody", &GameEntityMono::_rigidbody)
            .Field("_audioProvider", &GameEntityMono::_audioProvider)
            .Field("_damageableRenderer", &GameEntityMono::_damageableRenderer)
            .Field("m_physical", &GameEntityMono::m_physical)
            .Field("m_visual", &GameEntityMono::m_visual)
            .Field("m_trail", &GameEntityMono::m_trail);
        ContentType<GameEntityMonoRigidbody>("Vitrel.Gameplay.GameEntityMonoRigidbody")
            .Field("_gameEntityMono", &GameEntityMonoRigidbody::_gameEntityMono);
        ContentType<PredictionDot>("Vitrel.Gameplay.PredictionDot");
        ContentType<TargetVisualPlace>("Vitrel.Gameplay.TargetVisualPlace");
        // Authored bounds, as the wall containers carry them (centre and half size).
        ContentType<Engine::Bounds>("Bounds").Field("center", &Engine::Bounds::center).Field("extents", &Engine::Bounds::extents);
        // m_visualBounds is itself a Bounds, so its values go through the two fields registered
        // just above. Extents are half sizes: 2 on an axis means a box 4 long there.
        ContentType<WallMeshContainer>("Vitrel.Gameplay.WallMeshContainer")
            .Field("_wallMesh", &WallMeshContainer::_wallMesh)
            .Field("m_visualBounds", &WallMeshContainer::m_visualBounds);
        // These five are the tuning members; the cell list, random offsets and job are private
        // working state and stay out. No range is checked here: with m_particleGrid or m_cellBound
        // at 0 the component's own IsUsable answers false.
        ContentType<DustMoteParticleSystem>("Vitrel.Gameplay.DustMoteParticleSystem")
            .Field("m_particleSystem", &DustMoteParticleSystem::m_particleSystem)
            .Field("m_camera", &DustMoteParticleSystem::m_camera)
            .Field("m_cellBound", &DustMoteParticleSystem::m_cellBound)
            .Field("m_particleGrid", &DustMoteParticleSystem::m_particleGrid)
            .Field("m_farDistance", &DustMoteParticleSystem::m_farDistance);
        ContentType<RandomTransformScaler>("Vitrel.Gameplay.RandomTransformScaler")
            .Field("m_minScale", &RandomTransformScaler::m_minScale)
            .Field("m_maxScale", &RandomTransformScaler::m_maxScale);
        ContentType<RotateTransformHandler>("Vitrel.Gameplay.RotateTransformHandler")
            .Field("m_speed", &RotateTransformHandler::m_speed);
        ContentType<SpinBall>("Vitrel.Gameplay.SpinBall")
            .Field("m_transform", &SpinBall::m_transform)
            .Field("m_duration", &SpinBall::m_duration);
        // With no body assigned, FixingBlocks::Update returns without doing anything.
        ContentType<FixingBlocks>("Vitrel.Gameplay.FixingBlocks").Field("_rigidbody", &FixingBlocks::_rigidbody);
        ContentType<VortexGustFxHelper>("Vitrel.Gameplay.VortexGustFxHelper")
            .Field("m_gustParticleSystem", &VortexGustFxHelper::m_gustParticleSystem)
            .Field("m_vortexParticleSystem", &VortexGustFxHelper::m_vortexParticleSystem);
        ContentType<AppearFadeAnim>("Vitrel.Gameplay.AppearFadeAnim")
            .Field("_animator", &AppearFadeAnim::_animator)
            .Field("_fadeNodeName", &AppearFadeAnim::_fadeNodeName);
        // The ids only: handlers subscribe to each record's event in code.
        ContentType<AnimationEventListener::AnimationEventListenerData>("Vitrel.Gameplay.AnimationEventListenerData")
            .Field("m_id", &AnimationEventListener::AnimationEventListenerData::m_id);
        ContentType<AnimationEventListener>("Vitrel.Gameplay.AnimationEventListener")
            .Field("m_events", &AnimationEventListener::m_events);
        ContentType<BossDamageManager>("Vitrel.Gameplay.BossDamageManager");
        ContentType<BossDamage>("Vitrel.Gameplay.BossDamage").Field("m_animator", &BossDamage::m_animator);
        ContentType<TrailTexturePair>("Vitrel.Gameplay.TrailTexturePair")
            .Field("Texture0", &TrailTexturePair::Texture0)
            .Field("Texture1", &TrailTexturePair::Texture1);
        // Field names repeat the members' spelling exactly, mixed "_" and "m_" prefixes included.
        ContentType<Trail>("Vitrel.Gameplay.Trail")
            .Field("_meshFilter", &Trail::_meshFilter)
            .Field("_meshRenderer", &Trail::_meshRenderer)
            .Field("_texture", &Trail::_texture)
            .Field("_trailWidth", &Trail::_trailWidth)
            .Field("_trailLength", &Trail::_trailLength)
            .Field("m_minSegmentDistance", &Trail::m_minSegmentDistance)
            .Field("_target", &Trail::_target)
            .Field("_isBatTrail", &Trail::_isBatTrail)
            .Field("_supportsCoop", &Trail::_supportsCoop)
            .Field("_texturePair", &Trail::_texturePair);
    });
}

}  // namespace Vitrel::Gameplay
