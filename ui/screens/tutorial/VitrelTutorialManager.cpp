/*
 * Ties the library's tutorial runner to the game's save, configuration, input switches and time
 * controller. Initialise hands the runner its data, InitInterventionStates sets the switches for a
 * world, and CancelActiveTutorial undoes a tutorial left running. SetGameTimeScale depends on
 * SetServices having supplied a time controller; until then it changes nothing. m_timeScaleTween
 * holds the one ramp in progress.
 */
#include "ui/screens/tutorial/VitrelTutorialManager.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/tween/Tweens.h"
#include "shell/startup/Services.h"
#include "ui/screens/tutorial/LogID.h"
#include "ui/screens/tutorial/VitrelTutorialViewController.h"

namespace Vitrel::Tutorial {

using Corvane::Tutorial::TutorialManager;

VitrelTutorialManager* VitrelTutorialManager::VitrelInstance() {
    // The game's runner is placed in the scene and registers as it wakes;
    // asking must not make a library runner in its place.
    if (!TutorialManager::Exists()) return nullptr;
    return dynamic_cast<VitrelTutorialManager*>(TutorialManager::Instance());
}

void VitrelTutorialManager::Initialise(Vitrel::ITutorialSaveSystem& saveSystem) {
    // The cast succeeds only if the concrete save object also implements the library's interface.
    auto* tutorialSave = dynamic_cast<Corvane::Tutorial::ITutorialSaveSystem*>(&saveSystem);
    if (!tutorialSave)
        Corvane::Core::Log::Error(Corvane::Tutorial::LogID::Utils(), "The tutorial save system cannot record tutorials");
    std::shared_ptr<Corvane::Core::ConfigManager> configs = Corvane::Core::ConfigManager::Instance();
    std::shared_ptr<Corvane::Tutorial::TutorialDataFile> dataFile =
        configs ? configs->GetConfig<Corvane::Tutorial::TutorialDataFile>() : nullptr;
    if (!dataFile)
        Corvane::Core::Log::Error(Corvane::Tutorial::LogID::Utils(), "No tutorial data file in the configuration registry");
    // A failed lookup above is logged but does not stop the method, so either argument can be null
    // here.
    TutorialManager::Initialise(std::move(dataFile), tutorialSave);
}

void VitrelTutorialManager::InitInterventionStates() {
    for (const InterventionInputInitState& state : m_interventionInputInitStates) {
        // The list order decides: with the first entry finished and the second and third not, the
        // second one's switches are applied and the third is never looked at.
        if (IsTutorialFinished(state.TutorialID)) continue;
        ClampPowerValueRatio = state.ClampPowerValueRatio;
        SetGamePlayInterventions(state.Interventions);
        UnlockedInputs = state.UnlockedInputs;
        if (Input::TouchInputLayout* layout = Input::TouchInputLayout::Instance())
            layout->SetTutorialInputActive(state.VisibleControls);
        return;
    }
}

void VitrelTutorialManager::CancelActiveTutorial(int levelIndex) {
    // With no tutorial running nothing is touched, even on level index 5.
    if (!IsInTutorial()) return;
    Load();
    if (VitrelTutorialViewController* views = VitrelTutorialViewController::VitrelInstance()) views->HideAll();
    // Duration 0 also kills a ramp in progress, so none can pull the scale away from 1 afterwards.
    SetGameTimeScale(1.0f, 0.0f);
    // The sixth level is the last one the first-play tutorial covers.
    if (levelIndex == 5) {
        Skip();
        // -1 sets every bit, which unlocks all inputs; the 0 below clears every intervention.
        UnlockedInputs = static_cast<InputLockFlags>(-1);
        SetGamePlayInterventions(static_cast<GamePlayInterventionFlags>(0));
    }
}

std::shared_ptr<Engine::Tween> VitrelTutorialManager::SetGameTimeScale(float timeScale, float duration) {
    // Two ramps would both write the same scale, so the old one stops first, even when no time
    // controller is found below.
    if (m_timeScaleTween) m_timeScaleTween->Kill();
    m_timeScaleTween = nullptr;
    std::shared_ptr<ITimeController> time = m_services ? m_services->TimeController : nullptr;
    // Null means either no controller or a scale set at once, so callers must test the answer
    // before waiting on it.
    if (!time) return nullptr;
    if (duration <= 0.0f) {
        time->SetTutorialTimeScale(timeScale);
        return nullptr;
    }
    // The lambdas share ownership of the controller, so it lives as long as the tween needs it.
    // Ignoring the time scale lets a slowdown, even to 0, run to its end. From 1 to 0.2 over 2
    // seconds, the linear ease stands at 0.6 after 1 second.
    m_timeScaleTween = Engine::Tweens::To<float>([time] { return time->TutorialTimeScale(); },
                                                 [time](float value) { time->SetTutorialTimeScale(value); }, timeScale,
                                                 duration)
                           ->SetEase(Engine::Ease::Linear)
                           ->SetIgnoreTimeScale(true)
                           ->SetTarget(this);
    return m_timeScaleTween;
}

void VitrelTutorialManager::ActiveTutorialChanged() { SetIsInTutorial(IsInTutorial()); }

void VitrelTutorialManager::OnDestroy() {
    if (Exists() && Instance() != this) return;  // a reloaded scene's copy leaving
    // The tween has this object as its target, so it is stopped before the object goes.
    if (m_timeScaleTween) m_timeScaleTween->Kill();
    m_timeScaleTween = nullptr;
    TutorialManager::OnDestroy();
    SetIsInTutorial(false);
}

void VitrelTutorialManager::RegisterContentType() {
    Engine::ContentType<InterventionInputInitState>("Vitrel.Tutorial.VitrelTutorialManager.InterventionInputInitState")
        .Field("TutorialID", &InterventionInputInitState::TutorialID)
        .Field("ClampPowerValueRatio", &InterventionInputInitState::ClampPowerValueRatio)
        .Field("Interventions", &InterventionInputInitState::Interventions)
        .Field("UnlockedInputs", &InterventionInputInitState::UnlockedInputs)
        .Field("VisibleControls", &InterventionInputInitState::VisibleControls);
    Engine::ContentType<VitrelTutorialManager>("Vitrel.Tutorial.VitrelTutorialManager")
        .Base<TutorialManager>()
        .Field("m_interventionInputInitStates", &VitrelTutorialManager::m_interventionInputInitStates);
}

}  // namespace Vitrel::Tutorial
