/*
 * Builds a record per tutorial, picks which one runs and passes completion to the save system.
 * Update completes idle tutorials whose skip conditions hold and starts one when none is active;
 * the record's OnComplete then leads to OnActiveTutorialEnded, which frees the slot and saves. The
 * list drives iteration, while the key map serves calls by id. Load, Skip and ResetAll first clear
 * the active tutorial, then change the records. Initialise must come before Load, which needs the
 * save system.
 */
#include "ui/screens/tutorial/TutorialManager.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/LogID.h"

namespace Corvane::Tutorial {

void TutorialManager::Initialise(std::shared_ptr<TutorialDataFile> dataFile, ITutorialSaveSystem* saveSystem) {
    // Unhooks the running step first: the records are about to be dropped, and a step's event
    // would otherwise still hold a handler into one of them.
    CleanUpActiveTutorial();
    // The routines of the old file's steps would run on into assets that
    // may go with it.
    if (m_dataFile && m_dataFile != dataFile) StopAllCoroutines();
    m_dataFile = std::move(dataFile);
    m_allTutorials.clear();
    m_tutorialsByKey.clear();
    const size_t count = m_dataFile ? m_dataFile->AllTutorials().size() : 0;
    m_allTutorials.reserve(count);
    m_tutorialsByKey.reserve(count);
    if (m_dataFile) {
        for (const auto& data : m_dataFile->AllTutorials()) {
            if (!data) continue;
            auto logic = std::make_shared<TutorialLogic>(data);
            m_allTutorials.push_back(logic);
            // A later tutorial of the same name takes the id; both stay listed.
            m_tutorialsByKey[data->TutorialId()] = logic;
        }
    }
    // Kept as a plain pointer and not owned, so the save system must stay alive while the runner
    // can use it.
    m_saveSystem = saveSystem;
}

void TutorialManager::Activate() {
    m_isActive = true;
    ActiveTutorialChanged();
}

// The active tutorial stays in place and its step stays hooked: checking stops in Update, but a
// step that ends still starts the next one.
bool TutorialManager::Deactivate() {
    const bool was = m_isActive;
    m_isActive = false;
    ActiveTutorialChanged();
    return was;
}

void TutorialManager::Update() {
    if (!m_isEnabled || !m_isActive || m_allTutorials.empty()) return;
    const size_t count = m_allTutorials.size();
    // The size is checked again on each pass because conditions and steps run inside the loop and
    // could lead to the list being rebuilt. The shared pointer copy keeps the record alive through
    // its own turn.
    for (size_t i = 0; i < count && i < m_allTutorials.size(); ++i) {
        std::shared_ptr<TutorialLogic> tutorial = m_allTutorials[i];
        if (tutorial != m_activeTutorial && tutorial->CheckSkipConditions()) {
            tutorial->MarkCompleteAndTidyUp();
            SaveTutorialState(*tutorial);
            continue;
        }
        if (!m_activeTutorial && tutorial->CheckStartConditions()) {
            // The slot is filled and the handler added before the start, because a tutorial can
            // end inside StartTutorial. With two startable tutorials A and B, where A has no
            // steps, A ends at once, the slot is empty again and B starts in the same pass.
            SetActiveTutorial(tutorial);
            tutorial->OnComplete.Add(Base::Event<>::Handler(this, &TutorialManager::OnActiveTutorialEnded));
            tutorial->StartTutorial();
        }
    }
}

void TutorialManager::OnActiveTutorialEnded() {
    // A copy is needed because the clean-up empties m_activeTutorial before the save.
    std::shared_ptr<TutorialLogic> ended = m_activeTutorial;
    CleanUpActiveTutorial();
    if (ended) SaveTutorialState(*ended);
}

// Does not touch the state: a tutorial dropped while Running stays Running and cannot start again
// until Reset or OnLoaded makes it Idle.
void TutorialManager::CleanUpActiveTutorial() {
    if (!m_activeTutorial) return;
    m_activeTutorial->TidyUp();
    m_activeTutorial->OnComplete.Remove(Base::Event<>::Handler(this, &TutorialManager::OnActiveTutorialEnded));
    SetActiveTutorial(nullptr);
}

void TutorialManager::SetActiveTutorial(std::shared_ptr<TutorialLogic> tutorial) {
    m_activeTutorial = std::move(tutorial);
    ActiveTutorialChanged();
}

void TutorialManager::Load() {
    if (!m_saveSystem) {
        Core::Log::Error(LogID::Utils(), "Unable to load state for TutorialManager - no SaveSystem linked!");
        return;
    }
    CleanUpActiveTutorial();
    // The save overrides the state in memory: a tutorial in UnsavedComplete was saved as not
    // completed, so it normally returns to Idle here and can run again.
    for (const auto& tutorial : m_allTutorials) tutorial->OnLoaded(m_saveSystem->IsTutorialCompleted(tutorial->TutorialId()));
}

void TutorialManager::Skip() {
    CleanUpActiveTutorial();
    // Sets Completed directly, so tutorials whose SaveOnComplete is false are saved as completed
    // too.
    for (const auto& tutorial : m_allTutorials) tutorial->MarkCompleteAndTidyUp();
    BulkSaveAll();
}

void TutorialManager::ResetAll(bool save) {
    CleanUpActiveTutorial();
    for (const auto& tutorial : m_allTutorials) tutorial->Reset();
    // Without the save the stored marks remain, and a later Load brings those tutorials back as
    // completed.
    if (save) BulkSaveAll();
}

TutorialLogic* TutorialManager::Find(const std::string& tutorialId) const {
    auto it = m_tutorialsByKey.find(tutorialId);
    return it == m_tutorialsByKey.end() ? nullptr : it->second.get();
}

// An unknown id is an authoring error in the step that names it: it is
// logged and nothing changes, so one bad step cannot stop the tutorial.
void TutorialManager::ResetTutorial(const std::string& tutorialId) {
    TutorialLogic* tutorial = Find(tutorialId);
    if (!tutorial) {
        Core::Log::Error(LogID::Utils(), "Unable to reset unknown tutorial {0}", tutorialId);
        return;
    }
    tutorial->Reset();
    SaveTutorialState(*tutorial);
    // Dropped after the reset, so the record is left Idle and a later Update can start it again
    // from its first step.
    if (tutorial == m_activeTutorial.get()) CleanUpActiveTutorial();
}

void TutorialManager::MarkAndSaveCompleted(const std::string& tutorialId) {
    TutorialLogic* tutorial = Find(tutorialId);
    if (!tutorial) {
        Core::Log::Error(LogID::Utils(), "Unable to complete unknown tutorial {0}", tutorialId);
        return;
    }
    // A running tutorial is not stopped: its remaining steps go on, and CompleteTutorial then
    // keeps the state Completed even where SaveOnComplete is false.
    tutorial->MarkComplete();
    SaveTutorialState(*tutorial);
}

bool TutorialManager::IsTutorialFinished(const std::string& tutorialId) const {
    const TutorialLogic* tutorial = Find(tutorialId);
    return tutorial && tutorial->IsCompleted();
}

void TutorialManager::StartBulkSave() {
    if (m_saveSystem) m_saveSystem->BeginBulkSave();
}

void TutorialManager::EndBulkSave() {
    if (m_saveSystem) m_saveSystem->EndBulkSave();
}

void TutorialManager::SaveTutorialState(const TutorialLogic& tutorial) {
    if (m_saveSystem)
        m_saveSystem->SaveTutorialState(tutorial.TutorialId(), tutorial.CurrentState() == TutorialStates::Completed);
}

void TutorialManager::BulkSaveAll() {
    if (!m_saveSystem) return;
    m_saveSystem->BeginBulkSave();
    for (const auto& tutorial : m_allTutorials) SaveTutorialState(*tutorial);
    m_saveSystem->EndBulkSave();
}

// Tells the steps alone; unlike Load it leaves the tutorials' own states and the active tutorial
// as they are.
void TutorialManager::UpdateTutorialStates() {
    if (!m_saveSystem) return;
    for (const auto& tutorial : m_allTutorials)
        tutorial->UpdateActionStates(m_saveSystem->IsTutorialCompleted(tutorial->TutorialId()));
}

void TutorialManager::Awake() {
    if (Exists() && Instance() != this) {
        // The scene holding it was loaded again while the kept runner lives:
        // that one carries the tutorials' states.
        Engine::Object::Destroy(gameObject());
        return;
    }
    Core::Singleton<TutorialManager>::Awake();
}

void TutorialManager::OnDestroy() {
    if (Exists() && Instance() != this) return;  // a duplicate leaving
    // The steps are shared assets that outlive the records: they must not
    // keep calling into them.
    CleanUpActiveTutorial();
    Core::Singleton<TutorialManager>::OnDestroy();
}

void TutorialManager::RegisterContentType() {
    Engine::ContentType<TutorialManager>("Corvane.Tutorial.TutorialManager")
        .Field("m_isEnabled", &TutorialManager::m_isEnabled);
}

}  // namespace Corvane::Tutorial
