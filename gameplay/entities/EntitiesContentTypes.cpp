#include "gameplay/entities/EntitiesContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/PredictionDot.h"
#include "gameplay/entities/Trail.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay {

void RegisterEntitiesContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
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
        ContentType<TrailTexturePair>("Vitrel.Gameplay.TrailTexturePair")
            .Field("Texture0", &TrailTexturePair::Texture0)
            .Field("Texture1", &TrailTexturePair::Texture1);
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
