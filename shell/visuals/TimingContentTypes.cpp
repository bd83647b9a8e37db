/*
 * Binds the type and field names used in content files to C++ classes and members, all inside one
 * function that does its work on the first call. Each entry pairs a string with a member pointer,
 * so a member can be renamed freely here while its string has to stay in step with the content
 * that names it.
 */
#include "shell/visuals/TimingContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "shell/visuals/AutoDestroy.h"
#include "shell/visuals/AutoDestroyAfterTime.h"
#include "shell/visuals/DebugMenus.h"
#include "shell/visuals/FPSCounter.h"
#include "shell/visuals/FlowerBossSpawnHelper.h"
#include "shell/visuals/PooledDestroyByTime.h"

namespace Vitrel {

void RegisterTimingContentTypes() {
    static std::once_flag s_once;
    // Concurrent callers wait here until the first has finished, so whoever returns finds all the
    // types registered. If the lambda threw, the flag would stay unset and the next call would try
    // again.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // A new DestroyReason needs its own pair here before content can give it by name.
        Engine::ContentEnum<DestroyReason>(
            "Vitrel.DestroyReason", {{"Timeout", DestroyReason::Timeout}, {"ParticleStopped", DestroyReason::ParticleStopped}});
        ContentType<AutoDestroy>("Vitrel.AutoDestroy")
            .Field("_destroyReason", &AutoDestroy::_destroyReason)
            .Field("_needToDestroyByItself", &AutoDestroy::_needToDestroyByItself)
            .Field("_lifeTime", &AutoDestroy::_lifeTime);
        ContentType<AutoDestroyAfterTime>("Vitrel.AutoDestroyAfterTime").Field("_time", &AutoDestroyAfterTime::_time);
        ContentType<PooledDestroyByTime>("Vitrel.PooledDestroyByTime").Field("_lifeTime", &PooledDestroyByTime::_lifeTime);
        // No fields are listed for this type or the next, so content can only name them, not
        // configure them.
        ContentType<PooledDestroyByParticleSystem>("Vitrel.PooledDestroyByParticleSystem");
        ContentType<PooledDestroyByAnimator>("Vitrel.PooledDestroyByAnimator");
        ContentType<FlowerBossSpawnHelper>("Vitrel.FlowerBossSpawnHelper")
            .Field("_animator", &FlowerBossSpawnHelper::_animator);
        ContentType<FPSCounter>("Vitrel.FPSCounter")
            .Field("_textMesh", &FPSCounter::_textMesh)
            .Field("_textUpdateInterval", &FPSCounter::_textUpdateInterval)
            .Field("_smoothingAmount", &FPSCounter::_smoothingAmount);
        ContentType<DebugSetFPSMenu>("Vitrel.DebugSetFPSMenu").Field("m_fpsNum", &DebugSetFPSMenu::m_fpsNum);
        ContentType<DebugPopup>("Vitrel.DebugPopup");
        ContentType<DebugMoveSpeedMenu>("Vitrel.DebugMoveSpeedMenu");
        ContentType<DebugColdShoulderAngularDragMenu>("Vitrel.DebugColdShoulderAngularDragMenu");
        ContentType<DebugSpawnPowerupMenu>("Vitrel.DebugSpawnPowerupMenu");
    });
}

}  // namespace Vitrel
