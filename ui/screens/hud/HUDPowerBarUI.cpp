/*
 * Runs one player's power bar: its fills, tip, hints, shield drain, fragment particles and slide
 * in and out. OnInitialise takes the controllers and input; OnActivateElement subscribes, sets the
 * visuals to the current power without animation, hides the bar and then runs the level-start
 * path, which slides it in if there is power. After that OnPowerChanged compares each value with
 * m_lastPowerValue to choose between an animated gain and an immediate drop. Collected fragments
 * are counted per player until Update launches them from that player's bat.
 */
#include "ui/screens/hud/HUDPowerBarUI.h"

#include "engine/content/ContentType.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Quaternion.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/levels/WorldProgressController.h"
#include "input/TouchInputLayout.h"
#include "shell/startup/IGameplayInput.h"
#include "shell/startup/IInputManager.h"
#include "ui/framework/images/ImageSlicedFilled.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"
#include "ui/screens/hud/PowerBarParticleFX.h"

namespace Vitrel::UI {

using Gameplay::PowerController;
using Input::InputControls;
using Input::TouchInputLayout;

namespace {

// Without a touch layout nothing restricts the controls.
bool LayoutAllows(InputControls controls) {
    const TouchInputLayout* layout = TouchInputLayout::Instance();
    return !layout || layout->EvaluateActiveState(controls);
}

}  // namespace

// A copy is a new bar: it binds and subscribes on its own.
HUDPowerBarUI::HUDPowerBarUI(const HUDPowerBarUI& other)
    : Engine::Cloneable<HUDPowerBarUI, AHUDElement>(other),
      m_editorPreviewState(other.m_editorPreviewState),
      m_graphicColourStates(other.m_graphicColourStates),
      m_tweenDuration(other.m_tweenDuration),
      m_playerIndex(other.m_playerIndex),
      m_canvasGroup(other.m_canvasGroup),
      m_mainProgressBar(other.m_mainProgressBar),
      m_chasingProgressBar(other.m_chasingProgressBar),
      m_fullEffect(other.m_fullEffect),
      m_drainEffect(other.m_drainEffect),
      m_shardstormControllerGlyph(other.m_shardstormControllerGlyph),
      m_shieldControllerGlyph(other.m_shieldControllerGlyph),
      m_hideShieldGlyphWhenBarFull(other.m_hideShieldGlyphWhenBarFull),
      m_fillChaseEasingMode(other.m_fillChaseEasingMode),
      m_fillChaseDuration(other.m_fillChaseDuration),
      m_fillPunch(other.m_fillPunch),
      m_fillPunchDuration(other.m_fillPunchDuration),
      m_fillPunchVibrato(other.m_fillPunchVibrato),
      m_fillPunchElasticity(other.m_fillPunchElasticity),
      m_hideYOffset(other.m_hideYOffset),
      m_showEasingMode(other.m_showEasingMode),
      m_hideEasingMode(other.m_hideEasingMode),
      m_showHideDuration(other.m_showHideDuration),
      m_powerBarParticleFX(other.m_powerBarParticleFX),
      m_powerBarTipTarget(other.m_powerBarTipTarget),
      m_shieldButtonCanvasGroup(other.m_shieldButtonCanvasGroup) {}

HUDPowerBarUI::~HUDPowerBarUI() = default;

// Power above the maximum also counts as full.
bool HUDPowerBarUI::Full(float power) const { return power >= PowerController::MaxPower; }

// The object that slides is the one carrying the canvas group that fades, so without the group the
// bar does neither.
Engine::GameObject* HUDPowerBarUI::BarContainer() const {
    return m_canvasGroup ? m_canvasGroup->gameObject() : nullptr;
}

Engine::GameObject* HUDPowerBarUI::ShieldContainer() const {
    return m_shieldButtonCanvasGroup ? m_shieldButtonCanvasGroup->gameObject() : nullptr;
}

void HUDPowerBarUI::OnInitialise(HUDMainCanvas* hudMain) {
    m_worldController = hudMain->WorldController();
    m_progressController = hudMain->WorldProgressController();
    m_powerController = hudMain->PowerController();
    IInputManager* input = hudMain->InputManager();
    // Any index other than 0 reads the second player's input. Without an input manager this stays
    // null and activation skips the shield subscription.
    m_input = !input ? nullptr : m_playerIndex != 0 ? input->GameplayP2() : input->GameplayP1();
    // The authored place must be read before activation moves the shield to the hidden offset,
    // since showing the bar brings the shield back to exactly this position.
    if (Engine::GameObject* shield = ShieldContainer()) m_shieldLocalPosition = shield->transform()->localPosition();
}

void HUDPowerBarUI::OnActivateElement() {
    if (m_progressController) {
        m_progressController->LevelStarted.Add({this, &HUDPowerBarUI::OnLevelStarted});
        m_progressController->LevelEnded.Add({this, &HUDPowerBarUI::HidePowerBar});
    }
    if (m_powerController) {
        m_powerController->PowerChanged.Add({this, &HUDPowerBarUI::OnPowerChanged});
        m_powerController->FragmentCollected.Add({this, &HUDPowerBarUI::OnFragmentCollected});
    }
    if (m_input) {
        // The callback looks the bar up through this Ref on each call and does nothing when it
        // comes back null.
        Engine::Ref<HUDPowerBarUI> self(this);
        m_shieldSubscriber = m_input->Shield().Subscribe([self](const bool& shielding) {
            if (HUDPowerBarUI* bar = self.get()) shielding ? bar->StartShield() : bar->EndShield();
        });
    }
    // Set before anything else is drawn: the state, both fills and the hints below derive from it,
    // and OnPowerChanged measures the next change against it.
    m_lastPowerValue = HUDSupport::PowerOf(m_powerController, m_playerIndex);
    ApplyState(Full(m_lastPowerValue) ? State::Full : State::Filling);
    const float fill = m_lastPowerValue / PowerController::MaxPower;
    if (auto* bar = m_mainProgressBar.get()) bar->SetFillAmount(fill);
    if (auto* bar = m_chasingProgressBar.get()) {
        bar->SetFillAmount(fill);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(bar->transform())) m_progressBarRect = rect->rect();
    }
    SetTipX(TipX(fill));
    // The hidden pose uses the same offsets and zero alpha that Slide(false) ends on, so the first
    // slide in starts from there. The shield keeps its own x and only its height changes.
    if (Engine::GameObject* container = BarContainer()) container->transform()->SetLocalPosition({0, m_hideYOffset, 0});
    if (Engine::CanvasGroup* group = m_canvasGroup.get()) group->SetAlpha(0);
    if (Engine::GameObject* shield = ShieldContainer())
        shield->transform()->SetLocalPosition({m_shieldLocalPosition.x, m_hideYOffset, 0});
    if (Engine::CanvasGroup* group = m_shieldButtonCanvasGroup.get()) group->SetAlpha(0);
    const bool touch = TouchInputLayout::ShowTouchInput();
    SetHints(Full(m_lastPowerValue) && !touch && LayoutAllows(InputControls::ShardStormButton),
             !touch && LayoutAllows(InputControls::ShieldButton));
    // A bar activated while a level is already running has missed LevelStarted, so the same work
    // is done here. It must follow the hidden pose above, because it may start the slide in.
    OnLevelStarted();
}

// Removes the handlers that activation added, under the same null checks, and drops the shield
// subscription. A handler left behind would be called twice per event after the next activation.
void HUDPowerBarUI::OnDeactivateElement() {
    if (m_progressController) {
        m_progressController->LevelStarted.Remove({this, &HUDPowerBarUI::OnLevelStarted});
        m_progressController->LevelEnded.Remove({this, &HUDPowerBarUI::HidePowerBar});
    }
    if (m_powerController) {
        m_powerController->PowerChanged.Remove({this, &HUDPowerBarUI::OnPowerChanged});
        m_powerController->FragmentCollected.Remove({this, &HUDPowerBarUI::OnFragmentCollected});
    }
    m_shieldSubscriber.Dispose();
}

// Sets both hints on every call, so a caller has to pass the wanted state of each, not just the
// one that changed.
void HUDPowerBarUI::SetHints(bool shardStorm, bool shield) {
    if (Engine::GameObject* hint = m_shardstormControllerGlyph.get()) hint->SetActive(shardStorm);
    if (Engine::GameObject* hint = m_shieldControllerGlyph.get()) hint->SetActive(shield);
}

void HUDPowerBarUI::OnLevelStarted() {
    const Gameplay::LevelController* level = HUDSupport::Level(m_progressController);
    Gameplay::LevelEntitiesController* entities = level ? level->LevelEntitiesController() : nullptr;
    // The bats and the pending counts are parallel lists, entry i of one belonging to entry i of
    // the other, so they are rebuilt together. Fragments still pending from the previous level are
    // dropped here. Without a level both lists end up empty and collected fragments are ignored.
    m_playerBats.clear();
    if (entities)
        for (const std::shared_ptr<Gameplay::GameEntity>& bat : entities->BatsController().SpawnedReadonly())
            m_playerBats.push_back(bat);
    m_pendingFragmentsFromPlayers.assign(m_playerBats.size(), 0);
    const Gameplay::WorldMono* mono = m_worldController ? m_worldController->WorldMono() : nullptr;
    // A null camera is allowed: LaunchPendingFragments then returns early and the counts wait.
    m_gameplayCamera = mono ? mono->GameplayCamera() : nullptr;
    // An empty bar stays hidden until OnPowerChanged sees the first gain.
    if (m_powerController && HUDSupport::PowerOf(m_powerController, m_playerIndex) > 0) ShowPowerBar();
}

void HUDPowerBarUI::ShowPowerBar() { Slide(true); }
void HUDPowerBarUI::HidePowerBar() { Slide(false); }

void HUDPowerBarUI::Slide(bool show) {
    // The running slide is killed first, otherwise two sequences would write the same positions
    // and alphas, for instance when a level ends while the bar is still sliding in.
    if (m_showHideTweenSequence) m_showHideTweenSequence->Kill();
    m_showHideTweenSequence = Engine::Tweens::NewSequence();
    const Engine::Ease ease = show ? m_showEasingMode : m_hideEasingMode;
    auto move = [&](Engine::GameObject* object, Engine::Vector3 to) {
        if (!object) return;
        Engine::Transform* t = object->transform();
        // The position is read through the getter rather than assumed, so a slide that reverses
        // halfway sets out from where the bar is now.
        auto tween = Engine::Tweens::To<Engine::Vector3>([t] { return t->localPosition(); },
                                                         [t](Engine::Vector3 v) { t->SetLocalPosition(v); }, to,
                                                         m_showHideDuration);
        tween->SetEase(ease)->SetTarget(t);
        // Joined tweens run side by side, so the bar, the shield and both fades share one
        // duration. Only the moves take the ease chosen above.
        m_showHideTweenSequence->Join(tween);
    };
    move(BarContainer(), show ? Engine::Vector3{0, 0, 0} : Engine::Vector3{0, m_hideYOffset, 0});
    move(ShieldContainer(), show ? m_shieldLocalPosition : Engine::Vector3{m_shieldLocalPosition.x, m_hideYOffset, 0});
    for (Engine::CanvasGroup* group : {m_canvasGroup.get(), m_shieldButtonCanvasGroup.get()})
        if (group) m_showHideTweenSequence->Join(HUDSupport::FadeTo(group, show ? 1.0f : 0.0f, m_showHideDuration));
    m_showHideTweenSequence->SetTarget(this);
}

void HUDPowerBarUI::StartShield() {
    // Needs at least 1 unit of power, the same limit below which OnPowerChanged ends the shield. A
    // refused press is not remembered: power gained later does not start the shield by itself.
    if (m_isShielded || !m_powerController || HUDSupport::PowerOf(m_powerController, m_playerIndex) < 1) return;
    // Bonus levels have no shield. When no flow is available the test is skipped and the shield
    // may start.
    if (const auto* flow = HUDSupport::Flow(m_progressController); flow && flow->CurrentIsBonusLevel()) return;
    if (Engine::ParticleSystem* drain = m_drainEffect.get()) drain->Play();
    m_isShielded = true;
}

// Reached both when the shield input ends and when power falls below 1. The flag lets whichever
// comes second return without stopping the effect again.
void HUDPowerBarUI::EndShield() {
    if (!m_isShielded) return;
    if (Engine::ParticleSystem* drain = m_drainEffect.get()) drain->Stop();
    m_isShielded = false;
}

void HUDPowerBarUI::OnFragmentCollected(int playerIndex, int count, bool shared) {
    // A full bar takes no more fragments. A shared pickup counts whichever player made it, but it
    // is booked under the collector's index, so the particles leave from that player's bat.
    if (Full(m_lastPowerValue) || (!shared && playerIndex != m_playerIndex)) return;
    // The list has one entry per bat found at level start, so an index can be beyond its end, or
    // the list can be empty.
    if (playerIndex < 0 || static_cast<size_t>(playerIndex) >= m_pendingFragmentsFromPlayers.size()) return;
    // Pickups add up until the next launch: 3 and then 2 within one frame leave as a single burst
    // of 5.
    m_pendingFragmentsFromPlayers[static_cast<size_t>(playerIndex)] += count;
}

void HUDPowerBarUI::Update() { LaunchPendingFragments(); }

// A count is cleared only after its particles have been spawned. If the effect, its plane, the
// camera or the bat is missing, or the screen point does not meet the plane, the fragments stay
// pending and are tried again on the next Update.
void HUDPowerBarUI::LaunchPendingFragments() {
    PowerBarParticleFX* fx = m_powerBarParticleFX.get();
    const Engine::Camera* camera = m_gameplayCamera.get();
    Engine::RectTransform* plane = fx ? fx->ParentRectTransform() : nullptr;
    if (!plane || !camera) return;
    for (size_t i = 0; i < m_pendingFragmentsFromPlayers.size() && i < m_playerBats.size(); ++i) {
        int& pending = m_pendingFragmentsFromPlayers[i];
        const std::shared_ptr<Gameplay::GameEntity> bat = m_playerBats[i].lock();
        if (pending <= 0 || !bat) continue;
        // The HUD is a screen-space overlay: its plane is met without a camera.
        const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, bat->WorldPosition());
        Engine::Vector3 point;
        if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, screen, nullptr, point)) continue;
        const Engine::Rigidbody2D* body = bat->Rigidbody2D();
        // BAT_BACK is turned by the body's rotation, a bat without a body counting as unrotated.
        // The x is then mirrored for the effect: a turned vector of (0.6, -0.8) is passed on as
        // (-0.6, -0.8).
        const Engine::Vector3 d = Engine::Quaternion::Euler(0, 0, body ? body->rotation() : 0.0f) * BAT_BACK;
        fx->SpawnParticles(pending, point, {-d.x, d.y});
        pending = 0;
    }
}

void HUDPowerBarUI::SetTipX(float x) {
    if (Engine::RectTransform* tip = m_powerBarTipTarget.get()) tip->SetAnchoredPosition({x, 0});
}

void HUDPowerBarUI::OnPowerChanged(int playerIndex, float power) {
    // Equal values stop here, so the else branch below is a real drop and never a repeat of the
    // same power.
    if (playerIndex != m_playerIndex || power == m_lastPowerValue) return;
    const float fill = power / PowerController::MaxPower;
    // The main fill jumps to the new value in both directions. The chasing fill follows over time
    // on a gain and snaps on a drop.
    if (auto* bar = m_mainProgressBar.get()) bar->SetFillAmount(fill);
    const bool touch = TouchInputLayout::ShowTouchInput();
    if (power > m_lastPowerValue) {
        // The old chase goes first, so that two tweens never pull the same fill towards different
        // targets when gains come quickly.
        HUDSupport::Kill(m_fillTween);
        if (auto* bar = m_chasingProgressBar.get()) {
            m_fillTween = HUDSupport::FillTo(bar, fill, m_fillChaseDuration, m_fillChaseEasingMode);
            // Ignoring the time scale keeps the chase moving while game time is slowed or stopped.
            m_fillTween->SetIgnoreTimeScale(true);
        }
        HUDSupport::Kill(m_powerBarTargetTween);
        if (Engine::RectTransform* tip = m_powerBarTipTarget.get()) {
            // Uses the duration and ease of the chasing fill so that the tip travels along with
            // it. The axis constraint leaves y alone.
            m_powerBarTargetTween = Engine::Tweens::ToAxis<Engine::Vector2>(
                [tip] { return tip->anchoredPosition(); }, [tip](Engine::Vector2 v) { tip->SetAnchoredPosition(v); },
                Engine::Vector2{TipX(fill), 0}, Engine::AxisConstraint::X, m_fillChaseDuration);
            m_powerBarTargetTween->SetEase(m_fillChaseEasingMode)->SetIgnoreTimeScale(true)->SetTarget(tip);
        }
        // A punch swings the container out of its place and back, so the previous one has to be
        // dealt with before the next takes its starting position; a leftover offset would
        // otherwise become the new resting place.
        HUDSupport::Kill(m_punchTween, true);
        if (Engine::GameObject* container = BarContainer()) {
            m_punchTween = Engine::Tweens::PunchPosition(container->transform(), m_fillPunch, m_fillPunchDuration,
                                                         m_fillPunchVibrato, m_fillPunchElasticity);
            m_punchTween->SetIgnoreTimeScale(true);
        }
        // Less than 1 unit before this gain counts as empty, so the bar slides in: going from 0.5
        // to 1.5 shows it, going from 1.5 to 2.5 does not.
        if (m_lastPowerValue < 1) ShowPowerBar();
        if (Full(power)) {
            TweenToState(State::Full);
            if (Engine::ParticleSystem* effect = m_fullEffect.get()) effect->Play();
            // At full power the storm hint appears if the layout allows either its button or the
            // co-op power bars. The shield hint may give way to it, depending on
            // m_hideShieldGlyphWhenBarFull; touch input hides both.
            SetHints((LayoutAllows(InputControls::ShardStormButton) || LayoutAllows(InputControls::CoopPowerbars)) &&
                         !touch,
                     !touch && !m_hideShieldGlyphWhenBarFull && LayoutAllows(InputControls::ShieldButton));
        }
    } else {
        // Any drop takes the storm hint away and brings back a shield hint that was hidden while
        // the bar was full, if the layout allows it.
        SetHints(false, !touch && LayoutAllows(InputControls::ShieldButton));
        HUDSupport::Kill(m_fillTween);
        if (auto* bar = m_chasingProgressBar.get()) bar->SetFillAmount(fill);
        HUDSupport::Kill(m_powerBarTargetTween);
        SetTipX(TipX(fill));
        // Ends the shield even while its button is still held, so the drain effect does not go on
        // with an empty bar.
        if (power < 1) EndShield();
        // Tests the value before the drop, so the colours fade back only when the bar leaves full,
        // not on each later loss.
        if (Full(m_lastPowerValue)) TweenToState(State::Filling);
    }
    // Written last, because the branches above compare against the previous power.
    m_lastPowerValue = power;
}

// Zero seconds applies the colours at once, as activation needs; changes during play go through
// TweenToState and fade.
void HUDPowerBarUI::ApplyState(State state) { ShowState(state, 0); }
void HUDPowerBarUI::TweenToState(State state) { ShowState(state, m_tweenDuration); }

void HUDPowerBarUI::ShowState(State state, float seconds) {
    // The state is recorded even if no entry has a graphic to recolour; entries without a target
    // are skipped.
    m_state = state;
    for (const GraphicColourState& entry : m_graphicColourStates)
        if (Engine::Graphic* graphic = entry.Target.get())
            graphic->CrossFadeColor((state == State::Full ? entry.FullColour : entry.FillingColour).GetColour(),
                                    seconds, true, true);
}

void HUDPowerBarUI::RegisterContentType() {
    Engine::ContentType<GraphicColourState>("Vitrel.UI.HUDPowerBarUI.GraphicColourState")
        .Field("Target", &GraphicColourState::Target)
        .Field("FillingColour", &GraphicColourState::FillingColour)
        .Field("FullColour", &GraphicColourState::FullColour);
    // These are the same fields that the copy constructor carries over. A new authored field has
    // to be added in both places, or a copied bar would fall back to its default.
    Engine::ContentType<HUDPowerBarUI>("Vitrel.UI.HUDPowerBarUI")
        .Field("m_editorPreviewState", &HUDPowerBarUI::m_editorPreviewState)
        .Field("m_graphicColourStates", &HUDPowerBarUI::m_graphicColourStates)
        .Field("m_tweenDuration", &HUDPowerBarUI::m_tweenDuration)
        .Field("m_playerIndex", &HUDPowerBarUI::m_playerIndex)
        .Field("m_canvasGroup", &HUDPowerBarUI::m_canvasGroup)
        .Field("m_mainProgressBar", &HUDPowerBarUI::m_mainProgressBar)
        .Field("m_chasingProgressBar", &HUDPowerBarUI::m_chasingProgressBar)
        .Field("m_fullEffect", &HUDPowerBarUI::m_fullEffect)
        .Field("m_drainEffect", &HUDPowerBarUI::m_drainEffect)
        .Field("m_shardstormControllerGlyph", &HUDPowerBarUI::m_shardstormControllerGlyph)
        .Field("m_shieldControllerGlyph", &HUDPowerBarUI::m_shieldControllerGlyph)
        .Field("m_hideShieldGlyphWhenBarFull", &HUDPowerBarUI::m_hideShieldGlyphWhenBarFull)
        .Field("m_fillChaseEasingMode", &HUDPowerBarUI::m_fillChaseEasingMode)
        .Field("m_fillChaseDuration", &HUDPowerBarUI::m_fillChaseDuration)
        .Field("m_fillPunch", &HUDPowerBarUI::m_fillPunch)
        .Field("m_fillPunchDuration", &HUDPowerBarUI::m_fillPunchDuration)
        .Field("m_fillPunchVibrato", &HUDPowerBarUI::m_fillPunchVibrato)
        .Field("m_fillPunchElasticity", &HUDPowerBarUI::m_fillPunchElasticity)
        .Field("m_hideYOffset", &HUDPowerBarUI::m_hideYOffset)
        .Field("m_showEasingMode", &HUDPowerBarUI::m_showEasingMode)
        .Field("m_hideEasingMode", &HUDPowerBarUI::m_hideEasingMode)
        .Field("m_showHideDuration", &HUDPowerBarUI::m_showHideDuration)
        .Field("m_powerBarParticleFX", &HUDPowerBarUI::m_powerBarParticleFX)
        .Field("m_powerBarTipTarget", &HUDPowerBarUI::m_powerBarTipTarget)
        .Field("m_shieldButtonCanvasGroup", &HUDPowerBarUI::m_shieldButtonCanvasGroup);
}

}  // namespace Vitrel::UI
