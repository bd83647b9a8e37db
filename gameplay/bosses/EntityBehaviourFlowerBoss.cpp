/*
 * Drives a flower boss through a cycle of defence, guillotine strike and petal attack. Init shows
 * the entrance and then starts a state machine that runs on the physics step. Code that wants a
 * change only writes new_state; the next FixedUpdate leaves the old state, enters the new one and
 * resets the timer. Pauses go through Wait, which needs _waitTime and post_wait_state set
 * beforehand. Collisions, which arrive outside that step, start the attack once the petals are
 * gone, and the head's pre-destroy event hands over to the death behaviours.
 */
#include "gameplay/bosses/EntityBehaviourFlowerBoss.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/BossPhysics.h"
#include "gameplay/bosses/EntityBehaviourFlowerGuillotinePetal.h"
#include "gameplay/bosses/EntityBehaviourFlowerPetal.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/visuals/FlowerBossSpawnHelper.h"
#include "shell/visuals/MaterialsPropertiesChanger.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using CollisionHandler = IRigidbody::CollisionHandler;
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;
using Audio::AudioEventId;

constexpr float kHeadMass = 100.0f;
// Hits play on this animation layer, and Destroy puts the same layer back to idle.
constexpr int kDamagedLayer = 1;
// The attack petals' spin: full speed falling to none, at this torque per
// unit of petal mass.
constexpr float kSpinSpeed = 6000.0f;
constexpr float kSpinTorque = 2000.0f;
constexpr float kGuillotineShake = 60.0f;
constexpr float kAfterGuillotineWait = 0.2f;
constexpr float kInvincibleSeconds = 0.25f;
// The pull back to the start: its strength, and the distance from which it
// no longer turns at random.
constexpr float kReturnForce = 5000.0f;
constexpr float kReturnRange = 25.0f;
// The target marker's material draws over everything.
constexpr float kMarkerZTest = 4.0f;

bool IsOffensive(EntityBehaviourFlowerBoss::State s) {
    using S = EntityBehaviourFlowerBoss::State;
    return s == S::Offensive1 || s == S::Offensive2 || s == S::Offensive3;
}
bool IsDefensive(EntityBehaviourFlowerBoss::State s) {
    using S = EntityBehaviourFlowerBoss::State;
    return s == S::Defensive1 || s == S::Defensive2 || s == S::Defensive3;
}

}  // namespace

// Collision and pre-destroy handlers are live from here on, while the state machine waits until
// Init has finished. The angular correction written last is replaced by another value in Destroy.
EntityBehaviourFlowerBoss::EntityBehaviourFlowerBoss(std::shared_ptr<Brick> head, BricksController* bricksController,
                                                     BatsController* batsController, BallsController* ballsController,
                                                     WorldProgressController* worldProgressController,
                                                     Levels::EntitiesFactory* entitiesFactory,
                                                     std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                     MovableCameras* movableCameras,
                                                     Mirel::Common::IUpdateProvider* updateProvider, Tuning tuning)
    : EntityBehaviour(head),
      m_tuning(tuning),
      _head(std::move(head)),
      _bricksController(bricksController),
      _batsController(batsController),
      _ballsController(ballsController),
      _worldProgressController(worldProgressController),
      _entitiesFactory(entitiesFactory),
      _behavioursFactory(std::move(behavioursFactory)),
      _movableCameras(movableCameras),
      _updateProvider(updateProvider) {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(Base::Action(this, &EntityBehaviourFlowerBoss::Entrance));
    if (_updateProvider) m_init = _updateProvider->StartCoroutine(Init());
    _head->Collided.Add(CollisionHandler(this, &EntityBehaviourFlowerBoss::OnCollision));
    _head->PreDestroy.Add(DestroyHandler(this, &EntityBehaviourFlowerBoss::OnGameEntityPreDestroy));
    Bosses::WriteMaxAngularCorrection(kAngularCorrection);
}

// Prepares the fight over several frames: hangs head and ring under the entrance helper, adds the
// target marker, waits for the show to end, then sets the starting values and subscribes
// FixedUpdate. If the head's object is missing at the start or after the show, it stops early and
// the state machine never runs.
Base::Routine EntityBehaviourFlowerBoss::Init() {
    co_yield Base::WaitForEndOfFrame{};
    GameEntityMono* mono = _head->gameEntityMono();
    if (!mono) co_return;
    const std::vector<std::shared_ptr<Brick>> firstRing =
        _bricksController ? _bricksController->GetBricksOfTypes({BrickType::Node_Flower_002})
                          : std::vector<std::shared_ptr<Brick>>{};
    // The entrance helper takes the head's place in the level and holds the
    // head and its first ring, still, while it shows them.
    auto* helper = mono->gameObject()->GetComponentInChildren<FlowerBossSpawnHelper>(true);
    Engine::Transform* headAt = _head->TransformRef();
    if (helper && headAt) {
        Engine::Transform* helperAt = helper->transform();
        // The helper must take over the head's parent first. Once the head hangs under the helper,
        // its parent would be the helper itself.
        helperAt->SetParent(headAt->parent(), false);
        headAt->SetParent(helperAt, false);
        for (const auto& petal : firstRing) {
            if (Engine::Transform* at = petal->TransformRef()) at->SetParent(helperAt, true);
            // Kinematic bodies are not moved by forces, so the ring stays put during the show; the
            // last steps of this coroutine release it again.
            if (Engine::Rigidbody2D* body = petal->Rigidbody2D()) body->SetIsKinematic(true);
        }
    } else {
        Bosses::LogCantFind("the flower's spawn helper");
    }
    if (_behavioursFactory) {
        const auto made = _behavioursFactory->AddBehaviour(_head, EntityBehaviourType::SetTargetVisual, {});
        auto marker = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourSetTargetVisual>(made[0]);
        Engine::GameObject* spawned = marker ? marker->Spawned() : nullptr;
        auto* changer = spawned ? spawned->GetComponentInChildren<MaterialsPropertiesChanger>(true) : nullptr;
        if (changer) changer->SetFloat("_ZTest", kMarkerZTest);
        else Bosses::LogCantFind("the target marker's material changer");
    }
    if (helper) {
        const Engine::Ref<Engine::GameObject> showing(helper->gameObject());
        const Engine::Ref<Engine::GameObject> headObject(mono->gameObject());
        helper->PlayAnim();
        // Hidden, the head and its ring lost the zoom-in they had begun:
        // shown again, they grow in afresh.
        auto revealed = [headObject] { return !headObject || headObject->activeSelf(); };
        co_yield Base::WaitUntil{revealed};
        if (_head->gameEntityMono()) Bosses::PlayState(*_head, "Spawn", 0);
        for (const auto& petal : firstRing)
            if (petal->gameEntityMono()) Bosses::PlayState(*petal, "Spawn", 0);
        // The reference turns empty when the helper's object is destroyed, and that is the sign
        // that the show is over.
        auto shown = [showing] { return !showing; };
        co_yield Base::WaitUntil{shown};
    }
    if (!_head->gameEntityMono()) co_return;

    // Taken once as the full health; the health shares that choose a defence and end an attack are
    // measured against it.
    _maxHealth = _head->CurrentHp();
    _petals.clear();
    const Engine::Vector3 at = _head->WorldPosition();
    _initialHeadPosition = {at.x, at.y};
    InitPetals();
    SetMinMaxGuillotineTime(m_tuning.defensive_1_min_guillotine_time, m_tuning.defensive_1_max_guillotine_time);
    _skipStateInit = _skipStateTerm = _playedAttackAnim = false;
    post_wait_state = State::None;
    // Differs from current_state, so the first FixedUpdate sees a change and enters Defensive1
    // through InitState.
    new_state = State::Defensive1;
    current_state = old_state = State::None;
    _stateTimer = _waitTime = 0.0f;
    _firstSpawn = true;
    _started = true;
    // The handle is cleared because this coroutine is about to end, which leaves Destroy nothing
    // of it to stop.
    m_init = {};
    if (_updateProvider) _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFlowerBoss::FixedUpdate));
    for (const auto& petal : firstRing)
        if (Engine::Rigidbody2D* body = petal->Rigidbody2D()) body->SetIsKinematic(false);
    if (Engine::Rigidbody2D* body = _head->Rigidbody2D()) body->SetMass(kHeadMass);
}

void EntityBehaviourFlowerBoss::Entrance() {
    // Takes itself off the event, so the sound plays for one level creation only.
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourFlowerBoss::Entrance));
    _head->PlaySoundEvent(AudioEventId::BossesFlowerInitial);
}

void EntityBehaviourFlowerBoss::FixedUpdate() {
    const float delta = Engine::Time::fixedDeltaTime();
    _stateTimer += delta;
    if (new_state != current_state) {
        // Leaving comes before entering: petals of an attack are fired, or the guillotine petal is
        // let go, before InitState destroys or builds petals.
        if (!_skipStateTerm) TermState(current_state);
        if (!_skipStateInit) InitState(new_state);
        _skipStateInit = _skipStateTerm = false;
        // Reset before UpdateState, so the first update of a state sees exactly 0. The attack
        // states rely on that to play their opening sound once.
        _stateTimer = 0.0f;
        old_state = current_state;
        current_state = new_state;
    }
    // A state chosen in here takes effect on the next physics step, not in this one.
    UpdateState(delta);
    MoveProcess();
}

// Offensive petals are fired however the attack ends, so losing enough health early still releases
// them. After a strike the next guillotine time is drawn again from the range in use.
void EntityBehaviourFlowerBoss::TermState(State leaving) {
    if (IsOffensive(leaving)) {
        FirePetals(m_tuning.offensive_fire_speed);
    } else if (leaving == State::RetractGuillotine) {
        TermGuillotinePetal();
        SetMinMaxGuillotineTime(min_guillotine_time, max_guillotine_time);
    }
}

// Does the one-time work of entering a state. Each defence replaces the petals with a larger ring,
// of 4, 6 or 8, and sets its own range of guillotine times; each attack gets 10 petals of another
// type.
void EntityBehaviourFlowerBoss::InitState(State entering) {
    const Tuning& t = m_tuning;
    switch (entering) {
        case State::Defensive1:
            // The level's ring stays as long as any petal hangs on the head.
            if (!_head->JointsTo().empty()) break;
            DestroyPetals();
            CreatePetals(BrickType::Node_Flower_002, t.spawn_radius, 4);
            SetMinMaxGuillotineTime(t.defensive_1_min_guillotine_time, t.defensive_1_max_guillotine_time);
            _firstSpawn = false;
            break;
        case State::Defensive2:
            DestroyPetals();
            CreatePetals(BrickType::Node_Flower_003, t.spawn_radius, 6);
            SetMinMaxGuillotineTime(t.defensive_2_min_guillotine_time, t.defensive_2_max_guillotine_time);
            break;
        case State::Defensive3:
            DestroyPetals();
            CreatePetals(BrickType::Node_Flower_004, t.spawn_radius, 8);
            SetMinMaxGuillotineTime(t.defensive_3_min_guillotine_time, t.defensive_3_max_guillotine_time);
            break;
        case State::Offensive1:
        case State::Offensive2:
        case State::Offensive3:
            DestroyPetals();
            // The health at the start of the attack, against which UpdateState measures the loss
            // that ends it.
            _offensiveHealth = _head->CurrentHp();
            CreatePetals(BrickType::Node_Flower_005, t.spawn_radius, 10);
            _head->PlaySoundEvent(AudioEventId::BossesFlowerBrickSpawn);
            break;
        case State::FireGuillotine:
            if (_movableCameras) _movableCameras->AddShake(kGuillotineShake, true);
            _head->PlaySoundEvent(AudioEventId::BossesFlowerAttack);
            break;
        case State::RetractGuillotine:
            if (_guillotinePetal) _guillotinePetal->Retract();
            break;
        default: break;
    }
}

// Runs one physics step of the current state and picks the next one by writing new_state. Attacks
// and defences are handled first and return; the guillotine steps and the pause go through the
// switch.
void EntityBehaviourFlowerBoss::UpdateState(float delta) {
    const Tuning& t = m_tuning;
    if (IsOffensive(current_state)) {
        // Starts the animation early enough to finish as the petals fly: with a spin time of 3 s
        // and a clip of 0.5 s it begins just after 2.5 s. The flag keeps it to one start per
        // attack.
        if (!_playedAttackAnim && _stateTimer > t.offensive_spin_time - _attackAnimLength) {
            _playedAttackAnim = true;
            Bosses::PlayState(*_head, "Attack", -1);
            for (const auto& petal : _petals)
                if (petal && !petal->EntityDestroyed()) petal->PlayAttackAnim();
            _head->PlaySoundEvent(AudioEventId::BossesFlowerAttack);
        }
        if (_stateTimer > t.offensive_spin_time) {
            // Called on every step from here until the state changes, and once more by TermState,
            // so FirePetals has to cope with petals that are already fired.
            FirePetals(t.offensive_fire_speed);
        } else {
            const float spinning = t.offensive_spin_time - t.offensive_pause_before_firing;
            // With a spin time of 3 s and a pause of 1 s the spin fades over 2 s: at 0.5 s the
            // factor is 0.75 and the speed 4500, at 2 s both are 0. The clamp keeps the speed at 0
            // during the pause instead of turning the petals backwards.
            const float f = std::max(0.0f, (spinning - _stateTimer) / spinning);
            SpinPetals(f * kSpinSpeed, kSpinTorque);
            if (_stateTimer == 0.0f) _head->PlaySoundEvent(AudioEventId::BossesFlowerPrepAttack);
        }
        // The loss is a share of full health, not of the health at the start: with a maximum of
        // 1000, falling from 800 to 700 gives 0.1. Either this or the time limit ends the attack.
        const float lost = _maxHealth > 0.0f ? (_offensiveHealth - _head->CurrentHp()) / _maxHealth : 0.0f;
        if (_stateTimer > t.offensive_vulnerable_time || lost > t.offensive_vulnerable_health) {
            new_state = State::Wait;
            post_wait_state = SelectDefensiveState();
            _waitTime = t.to_defensive_transition_time;
        }
        return;
    }
    if (IsDefensive(current_state)) {
        DefendHead();
        // The petal is set up only once the time has come. If that fails, the state stays as it is
        // and the next step tries again.
        if (_stateTimer > next_guillotine_time && InitGuillotinePetal()) {
            // The wait lasts as long as the attack animation, so the strike starts when the clip
            // ends.
            _waitTime = _attackAnimLength;
            post_wait_state = State::FireGuillotine;
            new_state = State::Wait;
            Bosses::PlayState(*_head, "Attack", -1);
            _guillotinePetal->PlayAttackAnim();
        }
        return;
    }
    switch (current_state) {
        case State::FireGuillotine:
            // A missing petal counts as finished; otherwise the state would have nothing to end
            // it.
            if (!_guillotinePetal || _guillotinePetal->Update(delta)) {
                _waitTime = kAfterGuillotineWait;
                post_wait_state = State::RetractGuillotine;
                new_state = State::Wait;
            }
            break;
        case State::RetractGuillotine:
            if (!_guillotinePetal || _guillotinePetal->Update(delta)) {
                // Inert from here on; the petal keeps it until the brick goes.
                if (_guillotinePetal) _guillotinePetal->Destroy();
                new_state = SelectDefensiveState();
                // Returns to the defence without entering it afresh, so the petals still on the
                // head stay instead of being replaced by a full ring. TermState still runs and
                // draws the next guillotine time.
                _skipStateInit = true;
            }
            break;
        case State::Wait:
            // The timer starts at 0, so a wait of 0 is over in the step that enters it, and the
            // next state begins one step later.
            if (_stateTimer >= _waitTime) new_state = post_wait_state;
            break;
        default: break;
    }
}

// Picks the defence by the share of health left: 0.2 gives the third, 0.5 the second, and 0.8 the
// first as long as _firstSpawn is set, otherwise the second. The flag is cleared on the way, so
// the first defence is chosen here once at most. An unknown maximum counts as no health and gives
// the third.
EntityBehaviourFlowerBoss::State EntityBehaviourFlowerBoss::SelectDefensiveState() {
    Engine::Debug::Log("selecting defence");
    const float health = _maxHealth > 0.0f ? _head->CurrentHp() / _maxHealth : 0.0f;
    if (health < 0.34f) return State::Defensive3;
    if (health < 0.67f || !_firstSpawn) return State::Defensive2;
    _firstSpawn = false;
    return State::Defensive1;
}

// Keeps the range as well as the drawn time, so that TermState can draw again after a strike
// without knowing which defence is running.
void EntityBehaviourFlowerBoss::SetMinMaxGuillotineTime(float min, float max) {
    min_guillotine_time = min;
    max_guillotine_time = max;
    next_guillotine_time = Base::Random::Range(min, max);
}

void EntityBehaviourFlowerBoss::OnCollision(const CollisionInfo& collision) {
    // With its petals gone, the next contact of any kind, not just a ball, ends the defence.
    // Further contacts before the next physics step write the same values again and do no harm.
    if (IsDefensive(current_state) && CountPetals() == 0) {
        _playedAttackAnim = false;
        _waitTime = m_tuning.to_offensive_transition_time;
        // Counts on the order of the enum: the value right after each defensive state must be the
        // state meant to answer it.
        post_wait_state = static_cast<State>(static_cast<int>(current_state) + 1);
        new_state = State::Wait;
    }
    Bosses::PlayState(*_head, "Damaged", kDamagedLayer);
    if (dynamic_cast<Ball*>(collision.Right.get()) && _updateProvider) {
        // A new hit restarts the window rather than letting an earlier one
        // end it early.
        if (m_invincible) _updateProvider->StopCoroutineObj(m_invincible);
        m_invincible = _updateProvider->StartCoroutine(GoInvincible());
    }
    _head->PlaySoundEvent(AudioEventId::BossesFlowerPain);
}

// Blocks ball damage for a quarter of a second, starting with the frame after the hit. As a new
// hit restarts it, hits at 0 s and 0.2 s keep the head protected until about 0.45 s.
Base::Routine EntityBehaviourFlowerBoss::GoInvincible() {
    co_yield Base::NextFrame{};
    _head->SetDamageModifierBall(0.0f);
    co_yield Base::WaitForSeconds(kInvincibleSeconds);
    _head->SetDamageModifierBall(1.0f);
    m_invincible = {};
}

// Pulls the head toward its starting place with a force that grows with the distance, turned by a
// random angle that shrinks as the head gets farther away. Near the start the head wanders; far
// out it is drawn straight back.
void EntityBehaviourFlowerBoss::MoveProcess() {
    Engine::Rigidbody2D* body = _head->Rigidbody2D();
    if (!body) return;
    const Engine::Vector3 at = _head->WorldPosition();
    const Engine::Vector2 offset(_initialHeadPosition.x - at.x, _initialHeadPosition.y - at.y);
    const float distance = offset.magnitude();
    const float k = std::pow(distance / kReturnRange, 3.0f);
    // At 12.5 units k is 0.125, so the pull may turn by up to 157.5 degrees either way; at 25
    // units k reaches 1 and the turn is 0.
    const float angle = (k > 1.0f ? 0.0f : (1.0f - k) * Engine::Mathf::PI) * Base::Random::Range(-1.0f, 1.0f);
    // On the spot itself the offset has no usable direction, so a unit vector takes its place and
    // the head still gets a push of 5000.
    const Engine::Vector2 v = distance < 0.001f ? Engine::Vector2(1.0f, 0.0f) : offset;
    const float c = std::cos(angle), s = std::sin(angle);
    body->AddForce(Engine::Vector2(v.x * c - v.y * s, v.x * s + v.y * c) * kReturnForce);
}

// Swaps the fight for the death: all behaviours of the head come off, this one included, the
// remaining petals lose theirs, and the death behaviours go on. Does nothing when the head is
// removed outside play.
void EntityBehaviourFlowerBoss::OnGameEntityPreDestroy(IDestroyable*, bool isIngame) {
    if (!isIngame) return;
    StopShieldSound();
    // Taking the head's behaviours off destroys this one: what the rest
    // needs is held here.
    std::shared_ptr<EntityBehaviour> self;
    // Finds the shared pointer to this object, so that it outlives its own removal from the head.
    for (const auto& behaviour : _head->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    const std::shared_ptr<Brick> head = _head;
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    const auto petals = _petals;
    const auto guillotine = _guillotinePetal;
    head->RemoveAllBehaviours();
    if (guillotine) guillotine->SetVulnerable(true);
    for (const auto& petal : petals)
        if (petal && !petal->EntityDestroyed()) petal->PetalBrick().RemoveAllBehaviours();
    if (!factory) return;
    // Added after the removal above, which would otherwise take them off as well.
    factory->AddBehaviour(head, EntityBehaviourType::FlowerBossDeath, {});
    factory->AddBehaviour(head, EntityBehaviourType::SnakeDeathCameraShake, {});
}

// Undoes what the constructor and Init set up. It may run before Init has finished, so the
// coroutine is stopped and the entrance handler removed even if the level was never created.
void EntityBehaviourFlowerBoss::Destroy() {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourFlowerBoss::Entrance));
    Bosses::WriteMaxAngularCorrection(kAngularCorrectionAfter);
    if (_updateProvider) {
        _updateProvider->StopCoroutineObj(m_init);
        _updateProvider->StopCoroutineObj(m_invincible);
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFlowerBoss::FixedUpdate));
    }
    m_init = m_invincible = {};
    StopShieldSound();
    _head->Collided.Remove(CollisionHandler(this, &EntityBehaviourFlowerBoss::OnCollision));
    _head->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourFlowerBoss::OnGameEntityPreDestroy));
    // The head's object may be gone by now, and the animation is reset only while it is there.
    if (_head->gameEntityMono()) Bosses::PlayState(*_head, "Idle", kDamagedLayer);
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
