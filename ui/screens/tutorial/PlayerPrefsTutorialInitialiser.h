#pragma once
// For scenes that run tutorials on their own: when created, it initialises
// the runner with its data file and the stored-settings save, and
// activates it.
#include <memory>

#include "engine/runtime/Component.h"

namespace Corvane::Tutorial {

class PlayerPrefsTutorialSaveSystem;
class TutorialDataFile;

class PlayerPrefsTutorialInitialiser : public Engine::Cloneable<PlayerPrefsTutorialInitialiser> {
public:
    void Awake() override;
    void OnDestroy() override;

    static void RegisterContentType();

    std::shared_ptr<TutorialDataFile> m_tutorialData;

private:
    // The runner keeps only a pointer to its save.
    std::shared_ptr<PlayerPrefsTutorialSaveSystem> m_saveSystem;
};

}  // namespace Corvane::Tutorial
