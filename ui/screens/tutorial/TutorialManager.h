#pragma once
// The tutorial runner: one record per tutorial of the data file, checked
// every frame (also while the game's time scale is 0). Idle tutorials whose
// skip conditions hold are completed; when none runs, the first one in list
// order whose start conditions hold starts and walks its steps. Completion
// is recorded through the linked save system. A copy that wakes while the
// kept runner lives (its scene loaded again) removes its own object.
//
//   manager->Initialise(dataFile, &saveSystem);
//   manager->Load();
//   manager->Activate();
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BaseSingleton.h"
#include "ui/screens/tutorial/ITutorialSaveSystem.h"
#include "ui/screens/tutorial/TutorialData.h"
#include "ui/screens/tutorial/TutorialLogic.h"

namespace Corvane::Tutorial {

class TutorialManager : public Engine::Cloneable<TutorialManager, Core::Singleton<TutorialManager>> {
public:
    // Builds the records; the save system may be null. Loads nothing.
    void Initialise(std::shared_ptr<TutorialDataFile> dataFile, ITutorialSaveSystem* saveSystem);
    void Activate();
    // Answers whether it was active.
    bool Deactivate();

    // Every record brought into line with the save; a running tutorial is
    // abandoned. Never saves.
    void Load();
    // Every tutorial completed and saved in one bulk save.
    void Skip();
    void ResetAll(bool save);
    void ResetTutorial(const std::string& tutorialId);
    void MarkAndSaveCompleted(const std::string& tutorialId);
    // False for an id the runner does not know.
    bool IsTutorialFinished(const std::string& tutorialId) const;
    bool IsInTutorial() const { return m_isActive && m_isEnabled && m_activeTutorial; }

    void StartBulkSave();
    void EndBulkSave();
    // Saved as complete only in the state Completed.
    void SaveTutorialState(const TutorialLogic& tutorial);
    void BulkSaveAll();
    // Each tutorial's steps told whether the save has it completed.
    void UpdateTutorialStates();
    void CleanUpActiveTutorial();

    const std::vector<std::shared_ptr<TutorialLogic>>& AllTutorials() const { return m_allTutorials; }
    TutorialLogic* ActiveTutorial() const { return m_activeTutorial.get(); }
    // The record under the id (the later one of a repeated name), or null.
    TutorialLogic* Find(const std::string& tutorialId) const;
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }
    ITutorialSaveSystem* SaveSystem() const { return m_saveSystem; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterContentType();

protected:
    // Called whenever IsInTutorial may have changed.
    virtual void ActiveTutorialChanged() {}

private:
    void OnActiveTutorialEnded();
    void SetActiveTutorial(std::shared_ptr<TutorialLogic> tutorial);

    bool m_isEnabled = true;
    std::unordered_map<std::string, std::shared_ptr<TutorialLogic>> m_tutorialsByKey;
    std::vector<std::shared_ptr<TutorialLogic>> m_allTutorials;
    std::shared_ptr<TutorialLogic> m_activeTutorial;
    bool m_isActive = false;
    ITutorialSaveSystem* m_saveSystem = nullptr;
    // Keeps the authored steps alive while routines of theirs run.
    std::shared_ptr<TutorialDataFile> m_dataFile;
};

}  // namespace Corvane::Tutorial
