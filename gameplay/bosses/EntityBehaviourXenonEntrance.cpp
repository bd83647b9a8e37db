/*
 * Runs the mothership's entrance on two independent tracks. A coroutine gives the face a gust,
 * adds the attack preparation after a first wait, and after a second wait removes the gust and
 * this behaviour. Apart from that, the level's creation triggers the entrance sound once. Destroy
 * releases both tracks, whichever of them is still pending.
 */
#include "gameplay/bosses/EntityBehaviourXenonEntrance.h"

#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/behaviours/EntityBehaviourApplyGustVisualEffect.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourXenonEntrance::EntityBehaviourXenonEntrance(std::shared_ptr<Brick> face,
                                                           std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                           Mirel::Common::IUpdateProvider* updateProvider,
                                                           WorldProgressController* worldProgressController)
    : EntityBehaviour(face),
      _face(std::move(face)),
      _behavioursFactory(std::move(behavioursFactory)),
      _updateProvider(updateProvider),
      _worldProgressController(worldProgressController) {
    // The sound waits for the event, while the routine below starts straight away.
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(Base::Action(this, &EntityBehaviourXenonEntrance::EntranceAudio));
    if (_updateProvider) m_routine = _updateProvider->StartCoroutine(Entrance());
}

Base::Routine EntityBehaviourXenonEntrance::Entrance() {
    if (_behavioursFactory) _behavioursFactory->AddBehaviour(_face, EntityBehaviourType::XenonAlienGust, {});
    co_yield Base::WaitForSeconds(GustSeconds);
    // The gust is still on the face here, so the two overlap for HandOverSeconds.
    if (_behavioursFactory) _behavioursFactory->AddBehaviour(_face, EntityBehaviourType::XenonPrepareAttack, {});
    co_yield Base::WaitForSeconds(HandOverSeconds);
    // Cleared first, because removing this behaviour below leads to Destroy, which would otherwise
    // stop the coroutine it is called from.
    m_routine = {};
    // A local owner keeps the brick valid through the removals, even if this behaviour and its
    // _face go with the last one.
    const std::shared_ptr<Brick> face = _face;
    face->RemoveBehaviour<EntityBehaviourGuster>();
    // The visual effect is a behaviour of its own, so removing the guster alone would leave it on
    // the face.
    face->RemoveBehaviour<EntityBehaviourApplyGustVisualEffect>();
    face->RemoveBehaviour(this);
}

void EntityBehaviourXenonEntrance::EntranceAudio() {
    // Makes the sound play once, even if the event is raised again.
    Unsubscribe();
    // Without an audio controller the entrance is silent and is not tried again, as the handler is
    // already gone.
    if (Audio::IAudioController* audio = XenonMothership::AudioOf(*_face))
        audio->PlayEvent(Audio::AudioEventId::BossesXenonInitial, false, 1.0f);
}

void EntityBehaviourXenonEntrance::Unsubscribe() {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourXenonEntrance::EntranceAudio));
}

void EntityBehaviourXenonEntrance::Destroy() {
    // Does its work when the behaviour goes before the level is created; after EntranceAudio it
    // finds nothing left to remove.
    Unsubscribe();
    if (m_routine && _updateProvider) _updateProvider->StopCoroutineObj(m_routine);
    m_routine = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
