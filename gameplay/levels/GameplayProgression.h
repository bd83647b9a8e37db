#pragma once
// The service that holds the player's progress document for the whole run:
// everyone who reads or changes unlocks, hints or best scores reaches the
// same instance through ProgressionData. Until the saved-document store can
// load and save it, the document starts fresh at every run.
#include <memory>

#include "gameplay/levels/GameplayProgressionData.h"
#include "shell/startup/ServiceContracts.h"

namespace Vitrel::Gameplay {

class GameplayProgression final : public IGameplayProgression {
public:
    GameplayProgression() : ProgressionData(std::make_shared<GameplayProgressionData>()) {}

    void InitFinished() override { m_initFinished = true; }
    bool IsInitFinished() const { return m_initFinished; }

    // The live document; never null once constructed.
    std::shared_ptr<GameplayProgressionData> ProgressionData;

private:
    bool m_initFinished = false;
};

}  // namespace Vitrel::Gameplay
