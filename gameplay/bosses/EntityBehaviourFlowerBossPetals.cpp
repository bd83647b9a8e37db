// The flower head's rings: finding the level's first ring, growing and
// breaking rings, the petals' block, spin and fire, and choosing and
// ending the guillotine.
#include <algorithm>
#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourFlowerBoss.h"
#include "gameplay/bosses/EntityBehaviourFlowerGuillotinePetal.h"
#include "gameplay/bosses/EntityBehaviourFlowerPetal.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using Audio::AudioEventId;

// Of petals within this much of each other's distance to the bat, the
// later one in the ring becomes the guillotine.
constexpr float kGuillotineTie = 10.0f;
// The petals' block: the motor speed per radian off the ball's bearing.
constexpr float kBlockGain = 30.0f;
// The sound runs only above this joint speed; at exactly 0.5 the ring counts as still.
constexpr float kShieldSoundSpeed = 0.5f;
constexpr float kShieldSoundFade = 0.3f;

Audio::IAudioController* AudioOf(const GameEntity& entity) {
    GameEntityMono* mono = entity.gameEntityMono();
    return mono ? mono->AudioController() : nullptr;
}

}  // namespace

// The pointers are borrowed from _petals and hold only while that list keeps its entries, so
// callers fetch them afresh in each call. Ring order is kept, and the guillotine's tie rule
// depends on it.
std::vector<EntityBehaviourFlowerPetal*> EntityBehaviourFlowerBoss::JointedPetals() const {
    std::vector<EntityBehaviourFlowerPetal*> jointed;
    for (const auto& petal : _petals)
        if (petal && !petal->EntityDestroyed() && petal->HasJoint()) jointed.push_back(petal.get());
    return jointed;
}

// The list's size can't stand in for this, since broken petals leave entries behind. A petal
// without a hinge still counts while its brick exists.
int EntityBehaviourFlowerBoss::CountPetals() const {
    return static_cast<int>(std::count_if(_petals.begin(), _petals.end(),
                                          [](const auto& petal) { return petal && !petal->EntityDestroyed(); }));
}

// Pairs the level's petal bricks with the hinges already on the head by comparing connected
// bodies. It appends without clearing, so it expects an empty list.
void EntityBehaviourFlowerBoss::InitPetals() {
    Engine::Rigidbody2D* headBody = _head->Rigidbody2D();
    if (!headBody) return;
    // Shown again after the entrance, the head's hinges are built afresh.
    const std::vector<Engine::HingeJoint2D*> joints = headBody->gameObject()->GetComponents<Engine::HingeJoint2D>();
    for (Engine::HingeJoint2D* joint : joints) {
        joint->SetEnabled(false);
        joint->SetEnabled(true);
    }
    if (!_bricksController) return;
    for (const auto& brick : _bricksController->GetBricksOfTypes({BrickType::Node_Flower_002})) {
        std::shared_ptr<EntityBehaviourFlowerPetal> petal = brick->GetBehaviour<EntityBehaviourFlowerPetal>();
        if (!petal) continue;
        _petals.push_back(petal);
        const auto held = std::find_if(joints.begin(), joints.end(), [&](Engine::HingeJoint2D* joint) {
            return joint->connectedBody() == brick->Rigidbody2D();
        });
        // A petal with no matching hinge stays in the list and is counted, but JointedPetals
        // passes over it, so it is never given a motor or limits.
        if (held != joints.end()) petal->Init(*held);
    }
}

// Clearing drops only this list's share of the old petals and breaks no bricks; DestroyPetals does
// that. Without a factory the ring ends up empty.
void EntityBehaviourFlowerBoss::CreatePetals(BrickType type, float radius, int count) {
    _petals.clear();
    if (!_entitiesFactory) return;
    const Engine::Vector3 centre = _head->WorldPosition();
    for (int i = 0; i < count; ++i) {
        // The angle runs clockwise from straight up. With radius 22 and count 10, petal 1 has a =
        // 36 degrees: it sits at about (12.9, 17.8) from the centre and is turned to 324 degrees,
        // which is 36 clockwise, so each petal's rotation follows its place in the ring.
        const float a = static_cast<float>(i) * 2.0f * Engine::Mathf::PI / static_cast<float>(count);
        const Engine::Vector3 at = centre + Engine::Vector3(std::sin(a) * radius, std::cos(a) * radius, 0.0f);
        const LevelBrickData record(at, {0.0f, 0.0f, 360.0f - a * Engine::Mathf::Rad2Deg}, Engine::Vector3::one(), type,
                                    -1, 1.0f, "", true);
        const std::shared_ptr<Brick> brick = _entitiesFactory->CreateEntity<Brick>(record);
        if (!brick) continue;
        std::shared_ptr<EntityBehaviourFlowerPetal> petal = brick->GetBehaviour<EntityBehaviourFlowerPetal>();
        if (!petal) continue;
        _petals.push_back(petal);
        // The joint is given the head's centre, not the petal's own position, so that the petal
        // circles the head.
        petal->Init(Levels::EntitiesFactory::SpawnHingeJoint(*_head, *brick, LevelRevoluteJointData(centre), false));
    }
}

// The slots are emptied but not removed, which is why the loops over _petals test each entry for
// null first.
void EntityBehaviourFlowerBoss::DestroyPetals() {
    for (auto& petal : _petals) {
        if (petal && !petal->EntityDestroyed()) petal->DestroyPetal();
        petal.reset();
    }
}

void EntityBehaviourFlowerBoss::SpinPetals(float speed, float torque) {
    for (EntityBehaviourFlowerPetal* petal : JointedPetals()) petal->SetMotor(speed, torque);
}

void EntityBehaviourFlowerBoss::FirePetals(float speed) {
    bool firing = false;
    for (const auto& petal : _petals) {
        if (petal && !petal->EntityDestroyed() && petal->HasJoint()) {
            petal->Fire(*_head, speed);
            firing = true;
        }
        if (firing) _head->PlaySoundEvent(AudioEventId::BossesFlowerBrickFire);
    }
}

// Each step starts with all motors stopped, so a petal no longer needed doesn't keep the speed of
// an earlier step. Then each approaching ball drives the petal nearest to it; if two balls share a
// petal, the later ball's setting stands.
void EntityBehaviourFlowerBoss::DefendHead() {
    const std::vector<EntityBehaviourFlowerPetal*> jointed = JointedPetals();
    for (EntityBehaviourFlowerPetal* petal : jointed) petal->StopMotor();
    float fastest = 0.0f;
    const Engine::Vector3 head = _head->WorldPosition();
    if (_ballsController) {
        for (const auto& ball : _ballsController->SpawnedReadonly()) {
            if (!ball || ball->IsDestroying()) continue;
            const Engine::Vector3 at = ball->WorldPosition();
            // Only balls on their way toward the head.
            if (Engine::Vector3::Dot((head - at).normalized(), ball->PreviousFrameVelocity().normalized()) < 0.0f)
                continue;
            EntityBehaviourFlowerPetal* nearest = nullptr;
            float nearestDistance = 0.0f;
            for (EntityBehaviourFlowerPetal* petal : jointed) {
                // Speeds are read only while a ball is approaching. With none, fastest stays 0 and
                // the shield sound is faded out.
                fastest = std::max(fastest, std::abs(petal->Joint()->jointSpeed()));
                const float distance = petal->DistanceTo(at);
                if (!nearest || distance < nearestDistance) {
                    nearest = petal;
                    nearestDistance = distance;
                }
            }
            if (!nearest) continue;
            const Engine::Vector3 b = (at - head).normalized();
            const Engine::Vector3 p = (nearest->PetalBrick().WorldPosition() - head).normalized();
            // Rounding can push the dot product of two unit vectors just past 1, where acos would
            // give NaN.
            float angle = std::acos(std::clamp(Engine::Vector3::Dot(b, p), -1.0f, 1.0f));
            // acos gives no direction, so the cross product supplies the sign: positive when the
            // ball lies counterclockwise of the petal. With the petal straight above and the ball
            // directly right, at equal depth, it is -1, the angle is -1.57 and the motor speed 8 *
            // -1.57 * 30, about -377. The speed shrinks as the petal lines up.
            if (!(b.y * p.x - b.x * p.y + b.z * p.z > 0.0f)) angle = -angle;
            nearest->SetMotor(m_tuning.defensive_motor_speed * angle * kBlockGain, m_tuning.defensive_motor_torque);
        }
    }
    UpdateShieldSound(fastest);
}

void EntityBehaviourFlowerBoss::UpdateShieldSound(float jointSpeed) {
    if (jointSpeed > kShieldSoundSpeed) {
        if (_shieldSoundPlaying) return;
        _shieldSoundPlaying = true;
        if (Audio::IAudioController* audio = AudioOf(*_head)) audio->PlayEvent(AudioEventId::BossesFlowerShieldMove, true);
    } else {
        StopShieldSound();
    }
}

// Does nothing unless the sound was started, so it can be called at any time. The flag is cleared
// even when there is no audio controller.
void EntityBehaviourFlowerBoss::StopShieldSound() {
    if (!_shieldSoundPlaying) return;
    _shieldSoundPlaying = false;
    if (Audio::IAudioController* audio = AudioOf(*_head))
        audio->StopEvent(AudioEventId::BossesFlowerShieldMove, kShieldSoundFade);
}

// Returns true only if a petal was turned into the guillotine. Both failure paths leave the ring
// without limits: one returns before setting them, the other lifts them again.
bool EntityBehaviourFlowerBoss::InitGuillotinePetal() {
    StopShieldSound();
    const std::shared_ptr<Bat> bat = _batsController ? _batsController->PlayerBats()[0] : nullptr;
    if (!bat) {
        // Without a bat to aim at the ring keeps moving.
        Bosses::LogCantFind("player one's bat to aim the guillotine at");
        return false;
    }
    const std::vector<EntityBehaviourFlowerPetal*> jointed = JointedPetals();
    for (EntityBehaviourFlowerPetal* petal : jointed) petal->SetJointLimits();
    const Engine::Vector3 batAt = bat->WorldPosition();
    EntityBehaviourFlowerPetal* chosen = nullptr;
    float chosenDistance = 0.0f;
    for (EntityBehaviourFlowerPetal* petal : jointed) {
        const float distance = petal->DistanceTo(batAt);
        // The margin is taken from the current choice. For distances 40, 47 and 60, 47 is below 50
        // and takes over, then 60 is not below 57, so the second petal stays.
        if (!chosen || distance < chosenDistance + kGuillotineTie) {
            chosen = petal;
            chosenDistance = distance;
        }
    }
    if (chosen)
        _guillotinePetal = chosen->SetAsGuillotine(m_tuning.guillotine_fire_speed,
                                                   Engine::Vector3::Distance(_head->WorldPosition(), batAt));
    // Both are tested because with no jointed petals _guillotinePetal is not assigned and may
    // still hold an earlier one.
    if (chosen && _guillotinePetal) return true;
    for (EntityBehaviourFlowerPetal* petal : jointed) petal->DisableLimits();
    return false;
}

// Undoes the limits InitGuillotinePetal set, on the petals that still have a hinge. The guillotine
// may have been broken meanwhile, and its pointer is kept.
void EntityBehaviourFlowerBoss::TermGuillotinePetal() {
    for (EntityBehaviourFlowerPetal* petal : JointedPetals()) petal->DisableLimits();
    if (_guillotinePetal) _guillotinePetal->SetVulnerable(true);
}

}  // namespace Vitrel::Gameplay::Behaviours
