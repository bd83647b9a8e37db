#pragma once
// Leaderboard targets over a scripted page source: every read waits until
// the test answers it, and the pages count how often they were given back.
// The world is the scoring fixture's, with the real score facade; the
// device's network state is switched through the core NetworkState.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "core/NetworkState.h"
#include "gameplay/data/ScoresSection.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/TargetController.h"
#include "tests/gameplay/levels/ScoringWorldFixture.h"

namespace Vitrel::Gameplay::Testing {

struct PageCounts {
    int lent = 0;
    int returned = 0;
};

class ScriptedPage final : public IScoresPage {
public:
    ScriptedPage(int32_t userIndex, std::vector<ScoresPageRow> rows, PageCounts& counts)
        : m_userIndex(userIndex), m_rows(std::move(rows)), m_counts(counts) {
        ++m_counts.lent;
    }
    ~ScriptedPage() override { Dispose(); }
    int32_t UserIndex() const override { return m_userIndex; }
    std::vector<ScoresPageRow> Rows() const override { return m_rows; }
    void Dispose() override {
        if (m_given) return;
        m_given = true;
        ++m_counts.returned;
    }

private:
    int32_t m_userIndex;
    std::vector<ScoresPageRow> m_rows;
    PageCounts& m_counts;
    bool m_given = false;
};

// Rows of (rank, name, score), best first.
struct Row {
    uint32_t rank;
    std::string name;
    int64_t score;
};
inline std::vector<ScoresPageRow> Rows(const std::vector<Row>& rows) {
    std::vector<ScoresPageRow> page;
    for (const Row& row : rows)
        page.push_back({static_cast<int32_t>(page.size()), row.rank, row.name, row.score});
    return page;
}

class ScriptedScoresHolder final : public IScoresHolder {
public:
    struct Request {
        ScoresSection section;
        int32_t length;
        Base::CancellationToken token;
        Base::TaskCompletionSource<ScoresPagePtr> answer;
    };

    void SaveTotalScores(const WorldData&, int64_t, int64_t) override {}
    Base::Task<ScoresPagePtr> GetFriendsScores(ScoresSection section, int32_t length,
                                               Base::CancellationToken token) override {
        requests.push_back(Request{section, length, std::move(token), {}});
        return requests.back().answer.Task();
    }
    // Answers read `index` with a page (none for a null page).
    void Answer(size_t index, int32_t userIndex, std::vector<ScoresPageRow> rows) {
        requests.at(index).answer.SetResult(std::make_shared<ScriptedPage>(userIndex, std::move(rows), counts));
    }
    void AnswerNone(size_t index) { requests.at(index).answer.SetResult(ScoresPagePtr()); }

    std::vector<Request> requests;
    PageCounts counts;
};

// The world's progress as the targets read it: the fixture world's data and
// level.
class TargetProgress final : public WorldProgressController {
public:
    explicit TargetProgress(TestWorld& world) : m_world(world) {}
    const WorldData* CurrentWorldData() const override { return &m_world.data; }
    Gameplay::LevelController* LevelController() const override { return m_world.level.get(); }

private:
    TestWorld& m_world;
};

class TargetFixture : public ScoringFixture {
protected:
    void SetUp() override {
        ScoringFixture::SetUp();
        SetOnline(true);
    }
    void TearDown() override {
        targets.reset();
        ScoringFixture::TearDown();
    }
    static void SetOnline(bool online) {
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged(online ? "true" : "false");
    }
    // The world's targets for a mode, recording what each target is told.
    TargetController& Build(GameMode mode, int worldIndex = 0) {
        targets.reset();
        if (scores) scores->Destroy();
        Make(mode);
        world.data._worldIndex = worldIndex;
        targets = std::make_unique<TargetController>(scores.get(), &progress, &pages);
        targets->TargetScore().OnShowHide.Add([this](bool show) { scoreShown.push_back(show); });
        targets->TargetScore().OnDataLoaded.Add([this] { ++scoreLoaded; });
        targets->TargetTime().OnShowHide.Add([this](bool show) { timeShown.push_back(show); });
        targets->TargetTime().OnDataLoaded.Add([this] { ++timeLoaded; });
        return *targets;
    }
    // Lets the awaiting loads go on.
    void Pump() { Frames(2, 1.0 / 60.0); }
    // The reads still waiting for an answer and not cancelled, by board.
    std::vector<ScoresSection> OpenReads() const {
        std::vector<ScoresSection> open;
        for (const auto& request : pages.requests)
            if (!request.answer.Task().IsCompleted() && !request.token.IsCancellationRequested()) open.push_back(request.section);
        return open;
    }

    ScriptedScoresHolder pages;
    TargetProgress progress{world};
    std::unique_ptr<TargetController> targets;
    std::vector<bool> scoreShown, timeShown;
    int scoreLoaded = 0, timeLoaded = 0;
};

}  // namespace Vitrel::Gameplay::Testing
