#pragma once
// Tutorials made in code over the real runner in a running application:
// steps and conditions that record what is asked of them, and a save that
// keeps its records in memory and counts its writes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "ui/framework/text/StylingFixture.h"
#include "ui/screens/tutorial/ITutorialSaveSystem.h"
#include "ui/screens/tutorial/TutorialData.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Corvane::Tutorial::Test {

// Every line the core log writes while it lives.
using LogLines = Corvane::UI::Testing::CoreLogCapture;

// One write per single save outside a bulk save, one per bulk save.
class MemorySave final : public ITutorialSaveSystem {
public:
    void SaveTutorialState(const std::string& tutorialId, bool isComplete) override {
        records[tutorialId] = isComplete;
        saves.push_back(tutorialId + (isComplete ? "=true" : "=false"));
        if (!m_bulk) ++writes;
    }
    void BeginBulkSave() override { m_bulk = true; }
    void EndBulkSave() override {
        m_bulk = false;
        ++writes;
    }
    bool IsTutorialCompleted(const std::string& tutorialId) override {
        auto it = records.find(tutorialId);
        return it != records.end() && it->second;
    }

    std::map<std::string, bool> records;
    std::vector<std::string> saves;
    int writes = 0;

private:
    bool m_bulk = false;
};

// Met while `met`; counts how often it is asked.
class FlagCondition final : public ATutorialCondition {
public:
    explicit FlagCondition(bool isMet = true) : met(isMet) {}
    bool IsConditionMet() override {
        ++asked;
        return met;
    }
    bool met;
    int asked = 0;
};

// An instant step that writes its name to a journal.
class NoteStep final : public AInstantAction {
public:
    NoteStep(std::string text, std::vector<std::string>& journal) : m_text(std::move(text)), m_journal(journal) {}

protected:
    void PerformInstant() override { m_journal.push_back(m_text); }

private:
    std::string m_text;
    std::vector<std::string>& m_journal;
};

// A step that ends only when told to; counts its tidy-ups.
class HoldStep final : public ATutorialAction {
public:
    void Perform() override { ++performed; }
    void TidyUp() override { ++tidied; }
    void End() { Finished(); }
    int performed = 0;
    int tidied = 0;
};

inline std::shared_ptr<TutorialData> MakeTutorial(const std::string& id, TutorialActions actions,
                                                  TutorialConditions conditions = {}, TutorialConditions skip = {}) {
    auto data = std::make_shared<TutorialData>();
    data->SetName(id);
    data->m_actions = std::move(actions);
    data->m_conditions = std::move(conditions);
    data->m_skipConditions = std::move(skip);
    return data;
}

inline std::shared_ptr<TutorialDataFile> MakeFile(std::vector<std::shared_ptr<TutorialData>> tutorials) {
    auto file = std::make_shared<TutorialDataFile>();
    file->m_allTutorials = std::move(tutorials);
    return file;
}

// A running application with the runner on its own object.
class RunnerTest : public ::testing::Test {
protected:
    template <typename Manager = TutorialManager>
    Manager* MakeRunner(std::shared_ptr<TutorialDataFile> file, ITutorialSaveSystem* save) {
        auto* runner = Engine::GameObject::Create("TutorialRunner")->AddComponent<Manager>();
        runner->Initialise(std::move(file), save);
        return runner;
    }
    TutorialStates State(const TutorialManager& runner, const std::string& id) const {
        return runner.Find(id) ? runner.Find(id)->CurrentState() : TutorialStates::Idle;
    }
    void Frames(int n = 1, double dt = 1.0 / 60.0) { app.RunFrames(n, dt); }

    Engine::Application app;
    MemorySave save;
    std::vector<std::string> journal;
};

}  // namespace Corvane::Tutorial::Test
