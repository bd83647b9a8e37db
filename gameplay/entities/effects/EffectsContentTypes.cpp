/*
 * Makes the effect components known to the content system by name, together with the members that
 * content can set. The first call runs one pass: the entity types and shaders come first, then an
 * entry for each class that pairs a name string with the C++ type and field strings with member
 * pointers. The strings are plain literals, so renaming a class or member in C++ leaves its
 * registered name as it was.
 */
#include "gameplay/entities/effects/EffectsContentTypes.h"

#include <mutex>

#include "engine/content/ContentRegistry.h"
#include "engine/content/ContentType.h"
#include "gameplay/entities/EntitiesContentTypes.h"
#include "gameplay/entities/effects/AmbientParticles.h"
#include "gameplay/entities/effects/BonusLevelEffect.h"
#include "gameplay/entities/effects/CameraShakable.h"
#include "gameplay/entities/effects/Cinematic.h"
#include "gameplay/entities/effects/DerirazizaGustFX.h"
#include "gameplay/entities/effects/DerirazizaVortexFX.h"
#include "gameplay/entities/effects/FragmentPower.h"
#include "gameplay/entities/effects/GameShaders.h"
#include "gameplay/entities/effects/GustVortAlphaAnimate.h"
#include "gameplay/entities/effects/Node_Brick_019_TailScaler.h"
#include "gameplay/entities/effects/Node_Particle__Animate.h"
#include "gameplay/entities/effects/Node_Target_001_TargetFollower.h"
#include "gameplay/entities/effects/ShieldMatAnim.h"
#include "gameplay/entities/effects/TransitionParticles.h"
#include "gameplay/entities/effects/VortexFollower.h"
#include "gameplay/entities/effects/WallMatSetter.h"
#include "gameplay/entities/effects/WallVitreledMatSetter.h"
#include "gameplay/entities/effects/WorldVisual.h"

namespace Vitrel::Gameplay {

// Threads that call while the first pass is running wait for it to end, so the types are
// registered by the time the call returns. If something inside throws, the flag stays unset and a
// later call runs the whole list again from the top. Nothing in the lambda may lead back into this
// function, as it would wait on its own flag.
void RegisterEffectsContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // Effects sit on entity templates (and the wall backgrounds carry
        // the entities' wall mesh containers).
        RegisterEntitiesContentTypes();
        // Materials name the game's shaders, so they must be there before content loads.
        GameShaders::Register();

        // Field takes a pointer to the member, so a listed member has to be accessible from here:
        // making it private would stop this from compiling.
        ContentType<TransitionParticles>("Vitrel.Gameplay.TransitionParticles")
            .Field("_renderer", &TransitionParticles::_renderer)
            .Field("_animator", &TransitionParticles::_animator);
        ContentType<AmbientParticles>("Vitrel.Gameplay.AmbientParticles")
            .Field("_renderer", &AmbientParticles::_renderer)
            .Field("_animator", &AmbientParticles::_animator);
        // No fields are listed, so what this component starts with comes from its own defaults and
        // code.
        ContentType<Node_Target_001_TargetFollower>("Vitrel.Gameplay.Node_Target_001_TargetFollower");
        ContentType<BonusLevelEffect>("Vitrel.Gameplay.BonusLevelEffect");
        ContentType<Node_Particle__Animate>("Vitrel.Gameplay.Node_Particle__Animate")
            .Field("_renderer", &Node_Particle__Animate::_renderer)
            .Field("_defaultOffsetValue", &Node_Particle__Animate::_defaultOffsetValue);
        ContentType<ShieldMatAnim>("Vitrel.Gameplay.ShieldMatAnim")
            .Field("_renderer", &ShieldMatAnim::_renderer)
            .Field("_animationTime", &ShieldMatAnim::_animationTime)
            .Field("_speed", &ShieldMatAnim::_speed);
        // Awake copies the two spin bounds into the job, so authored values have to be in place
        // before it runs. The job and the start-data array are left out because they are built at
        // run time, the array from the system's maxParticles.
        ContentType<DerirazizaGustFX>("Vitrel.Gameplay.DerirazizaGustFX")
            .Field("m_particleSystem", &DerirazizaGustFX::m_particleSystem)
            .Field("m_minRotationVelocity", &DerirazizaGustFX::m_minRotationVelocity)
            .Field("m_maxRotationVelocity", &DerirazizaGustFX::m_maxRotationVelocity);
        // The two tracked offsets are left out: Awake derives them from the particle system's
        // shape. m_drag starts at 0.1 from its initialiser.
        ContentType<DerirazizaVortexFX>("Vitrel.Gameplay.DerirazizaVortexFX")
            .Field("m_particleSystem", &DerirazizaVortexFX::m_particleSystem)
            .Field("m_drag", &DerirazizaVortexFX::m_drag);
        ContentType<GustVortAlphaAnimate>("Vitrel.Gameplay.GustVortAlphaAnimate")
            .Field("_animatingTime", &GustVortAlphaAnimate::_animatingTime)
            .Field("_curve", &GustVortAlphaAnimate::_curve)
            .Field("_meshRenderers", &GustVortAlphaAnimate::_meshRenderers);
        // The strings repeat the members' exact spelling, so Offset goes without the underscore
        // that _speed has. The compiler checks the pointer but not the string.
        ContentType<VortexFollower>("Vitrel.Gameplay.VortexFollower")
            .Field("Offset", &VortexFollower::Offset)
            .Field("_speed", &VortexFollower::_speed);
        ContentType<Node_Brick_019_TailScaler>("Vitrel.Gameplay.Node_Brick_019_TailScaler");
        ContentType<FragmentPower>("Vitrel.Gameplay.FragmentPower");
        ContentType<CameraShakable>("Vitrel.Gameplay.CameraShakable").Field("startPos", &CameraShakable::startPos);

        ContentType<WorldVisual>("Vitrel.Gameplay.WorldVisual")
            .Field("WorldCamera", &WorldVisual::WorldCamera)
            .Field("FakeWorldCamera", &WorldVisual::FakeWorldCamera)
            .Field("Playfields", &WorldVisual::Playfields)
            .Field("WallColour", &WorldVisual::WallColour)
            .Field("WallRimColour", &WorldVisual::WallRimColour)
            .Field("BorderColour", &WorldVisual::BorderColour)
            .Field("MasterColourSet", &WorldVisual::MasterColourSet);
        ContentType<WorldNodeGlobalBackground>("Vitrel.Gameplay.WorldNodeGlobalBackground");
        ContentType<WallMatSetter>("Vitrel.Gameplay.WallMatSetter")
            .Field("m_fadeInDuration", &WallMatSetter::m_fadeInDuration)
            .Field("m_easeMode", &WallMatSetter::m_easeMode)
            .Field("m_useWorldVisualWallColour", &WallMatSetter::m_useWorldVisualWallColour)
            .Field("m_meshRenderer", &WallMatSetter::m_meshRenderer)
            .Field("m_borderRenderer", &WallMatSetter::m_borderRenderer)
            .Field("m_sparkRenderers", &WallMatSetter::m_sparkRenderers)
            .Field("m_wallColour", &WallMatSetter::m_wallColour)
            .Field("m_wallRimColour", &WallMatSetter::m_wallRimColour)
            .Field("m_borderColour", &WallMatSetter::m_borderColour);
        // Close to WallMatSetter but not the same: it takes m_meshRenderers where that one takes
        // m_meshRenderer, and lists no border colour.
        ContentType<WallVitreledMatSetter>("Vitrel.Gameplay.WallVitreledMatSetter")
            .Field("m_meshRenderers", &WallVitreledMatSetter::m_meshRenderers)
            .Field("m_wallColour", &WallVitreledMatSetter::m_wallColour)
            .Field("m_wallRimColour", &WallVitreledMatSetter::m_wallRimColour);

        // Strings and pointers are paired by hand. Swapping the pointers of two members of the
        // same type would still compile, and the values would land in the wrong members.
        ContentType<Cinematic>("Vitrel.Gameplay.Cinematic")
            .Field("_bgPlane1", &Cinematic::_bgPlane1)
            .Field("_bgPlane2", &Cinematic::_bgPlane2)
            .Field("_batLight", &Cinematic::_batLight)
            .Field("_ballCenter", &Cinematic::_ballCenter)
            .Field("_trail", &Cinematic::_trail)
            .Field("_batHead", &Cinematic::_batHead)
            .Field("_allBgBalls", &Cinematic::_allBgBalls)
            .Field("_sparks", &Cinematic::_sparks)
            .Field("_wallSparks", &Cinematic::_wallSparks)
            .Field("_wallGlass", &Cinematic::_wallGlass)
            .Field("_vitreledGlass", &Cinematic::_vitreledGlass)
            .Field("_ballTrail", &Cinematic::_ballTrail)
            .Field("_heroElectricLine", &Cinematic::_heroElectricLine)
            .Field("_allElectricLines", &Cinematic::_allElectricLines);
        // New entries belong above the end of this lambda: placed after call_once, they would run
        // again on each call.
        ContentType<Cinematic2>("Vitrel.Gameplay.Cinematic2")
            .Field("plasmaCones", &Cinematic2::plasmaCones)
            .Field("NeedBreakActionPipeline", &Cinematic2::NeedBreakActionPipeline);
    });
}

}  // namespace Vitrel::Gameplay
