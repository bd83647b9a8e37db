/*
 * Plays the mothership's death as one coroutine in two stages, separated by the length of the
 * death animation. The first stage protects the face, strips the parts of their behaviours and
 * collects them as weak pointers. The second explodes the parts that still exist and passes the
 * same list on for the final destruction. Behaviours added to the face must come after the
 * stripping, or they would be lost.
 */
#include "gameplay/bosses/EntityBehaviourXenonDestroy.h"

#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourXenonDestroy::EntityBehaviourXenonDestroy(std::shared_ptr<Brick> face, Bosses::DeathServices services,
                                                         std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                         Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(face),
      _face(std::move(face)),
      _services(services),
      _behavioursFactory(std::move(behavioursFactory)),
      _updateProvider(updateProvider) {
    if (_updateProvider) m_routine = _updateProvider->StartCoroutine(Death());
}

Base::Routine EntityBehaviourXenonDestroy::Death() {
    co_yield Base::NextFrame{};
    // Set before the clearing begins, so the face is not destroyed while its death is still
    // playing.
    _face->SetIsIndestructible(true);
    Bosses::BeginDeath(*_face, _services, Audio::AudioEventId::BossesXenonDeath, ClearingSeconds);
    std::vector<std::shared_ptr<Brick>> parts;
    if (_services.bricks) parts = XenonMothership::Parts(*_services.bricks);
    for (const auto& part : parts) {
        // Held weakly, so the list does not keep alive a part that goes during the wait.
        _parts.push_back(part);
        // Sparing `this` matters for the brick that carries it: removing this behaviour would stop
        // the routine halfway.
        part->RemoveAllBehavioursExcept(this);
        Bosses::PlayState(*part, "Death", XenonMothership::StatesLayer);
    }
    // Added after the loop, which would otherwise strip the shake from the face.
    if (_behavioursFactory) _behavioursFactory->AddBehaviour(_face, EntityBehaviourType::SnakeDeathCameraShake, {});
    // The 1 s clearing fits inside this 3.04 s wait.
    co_yield Base::WaitForSeconds(DeathAnimTime);

    for (const auto& weak : _parts)
        if (const std::shared_ptr<Brick> part = weak.lock()) {
            part->SetIsMonoAutoDestroy(true);
            Bosses::PlayState(*part, "Explode", XenonMothership::StatesLayer);
        }
    // The blow-up takes every behaviour of the face, this one included: the
    // last step runs on what is held here.
    m_routine = {};
    // Copied, because _parts belongs to this behaviour and the list is still needed after
    // AddBehaviour has removed it.
    const std::vector<std::weak_ptr<Brick>> held = _parts;
    const std::shared_ptr<Brick> face = _face;
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    // Without a factory there is no slow motion to wait for, so the sequence stops after
    // "Explode".
    if (!factory) co_return;
    for (const auto& made : factory->AddBehaviour(face, EntityBehaviourType::BlowupInSlowmo, {}))
        if (auto blowUp = std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made))
            Bosses::DestroyWhenSlowmoEnds(*blowUp, held);
}

void EntityBehaviourXenonDestroy::Destroy() {
    // Stops the routine when the behaviour is removed early. In the last stage the handle is
    // already empty, so the blow-up's removal of this behaviour does not stop the code that is
    // still running.
    if (m_routine && _updateProvider) _updateProvider->StopCoroutineObj(m_routine);
    m_routine = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
