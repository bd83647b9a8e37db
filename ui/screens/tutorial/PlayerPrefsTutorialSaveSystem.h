#pragma once
// The library's own save: one stored setting per tutorial on the device,
// "tutorial." + id holding 1 (completed) or 0.
#include <string>

#include "ui/screens/tutorial/ITutorialSaveSystem.h"

namespace Corvane::Tutorial {

class PlayerPrefsTutorialSaveSystem : public ITutorialSaveSystem {
public:
    static constexpr const char* PREFIX = "tutorial.";

    // Written to disk at once unless a bulk save is open.
    void SaveTutorialState(const std::string& tutorialId, bool isComplete) override;
    void BeginBulkSave() override { m_isBulkOperation = true; }
    void EndBulkSave() override;
    // Any stored value above 0 reads as completed.
    bool IsTutorialCompleted(const std::string& tutorialId) override;

private:
    bool m_isBulkOperation = false;
};

}  // namespace Corvane::Tutorial
