#pragma once
// The game's tutorial save: every tutorial in one saved document,
// "tutorialSave", which travels with the player's profile to the cloud
// save. The dictionary is the truth in memory; the stored document follows
// it at every write (once at the end of a bulk save).
#include <string>

#include "shell/startup/ServiceContracts.h"
#include "ui/screens/tutorial/ITutorialSaveSystem.h"
#include "ui/screens/tutorial/TutorialSaveDocument.h"

namespace Vitrel::Tutorial {

class VitrelTutorialSaveSystem final : public Corvane::Tutorial::ITutorialSaveSystem {
public:
    // Keeps both (they outlive it) and loads the stored document.
    VitrelTutorialSaveSystem(IDataKeeper& dataKeeper, ISerializer& serializer);

    // The stored document replaces the dictionary; with none stored, or a
    // text that cannot be read (kept aside by the saved documents' loader),
    // it starts empty.
    void Load();
    void SaveTutorialState(const std::string& tutorialId, bool isComplete) override;
    void BeginBulkSave() override { m_isBulkOperation = true; }
    void EndBulkSave() override;
    // True only for an id recorded as completed.
    bool IsTutorialCompleted(const std::string& tutorialId) override;

    const TutorialSaveDocument& TutorialStates() const { return m_tutorialStates; }

private:
    void Save();

    IDataKeeper& m_dataKeeper;
    ISerializer& m_serializer;
    TutorialSaveDocument m_tutorialStates;
    bool m_isBulkOperation = false;
};

}  // namespace Vitrel::Tutorial
