#pragma once
// Where the runner records which tutorials are completed. The start-up
// sequence holds it as its own opaque contract; this is the same object
// seen from the tutorial library.
#include <string>

#include "shell/startup/ServiceContracts.h"

namespace Corvane::Tutorial {

class ITutorialSaveSystem : public Vitrel::ITutorialSaveSystem {
public:
    virtual void SaveTutorialState(const std::string& tutorialId, bool isComplete) = 0;
    // Holds writes back until EndBulkSave, which writes once.
    virtual void BeginBulkSave() = 0;
    virtual void EndBulkSave() = 0;
    // False for a tutorial never recorded.
    virtual bool IsTutorialCompleted(const std::string& tutorialId) = 0;
};

}  // namespace Corvane::Tutorial
