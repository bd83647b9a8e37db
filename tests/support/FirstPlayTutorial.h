#pragma once
// A tutorial runner that knows the first-play tutorial, recorded as done (a
// returning player: the story card plays at once) or not (a first boot: the
// intro plays first). The runner lives in the running scene; this object,
// which holds its records, must outlive that scene's use of it.
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/GameObject.h"
#include "ui/screens/actions/ConditionActions.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Vitrel::Tests {

// Which tutorials the runner recorded as completed.
struct TutorialRecords final : Corvane::Tutorial::ITutorialSaveSystem {
    void SaveTutorialState(const std::string& id, bool isComplete) override { done[id] = isComplete; }
    void BeginBulkSave() override {}
    void EndBulkSave() override {}
    bool IsTutorialCompleted(const std::string& id) override { return done.count(id) && done[id]; }
    std::map<std::string, bool> done;
};

class FirstPlayTutorial {
public:
    explicit FirstPlayTutorial(bool done) {
        auto firstPlay = std::make_shared<Corvane::Tutorial::TutorialData>();
        firstPlay->SetName(UI::Actions::IfFirstBootAction::FirstPlayTutorial);
        auto file = std::make_shared<Corvane::Tutorial::TutorialDataFile>();
        file->m_allTutorials = {firstPlay};
        runner = Engine::GameObject::Create("Tutorials")->AddComponent<Corvane::Tutorial::TutorialManager>();
        runner->Initialise(file, &records);
        SetDone(done);
    }
    void SetDone(bool done) {
        records.done[UI::Actions::IfFirstBootAction::FirstPlayTutorial] = done;
        runner->Load();
    }

    TutorialRecords records;
    Corvane::Tutorial::TutorialManager* runner = nullptr;
};

}  // namespace Vitrel::Tests
