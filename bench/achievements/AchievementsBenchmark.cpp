// One reported event through the achievements controller, the call play
// makes for every fragment collected and every score addition: the
// controller re-broadcasts it to every condition still listening, and each
// tests the event's kind. The list mirrors the game's: 30 achievements, one
// condition each, of all nine kinds, none met by the events sent.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/levels/AchievementsController.h"

namespace {

using namespace Vitrel::Gameplay;

std::vector<AchievementData> GameLikeList() {
    std::vector<std::shared_ptr<AchievementConditionData>> kinds = {
        std::make_shared<AchievementConditionDataWorldClear>(10),
        std::make_shared<AchievementConditionDataBallsOnField>(50),
        std::make_shared<AchievementConditionDataOverkill>(),
        std::make_shared<AchievementConditionDataReachScore>(GameMode::Classic, 1000000000),
        std::make_shared<AchievementConditionDataFragmentsCollectedOnLevelEnd>(100.0f),
        std::make_shared<AchievementConditionDataShardStormTriggered>(),
        std::make_shared<AchievementConditionDataUntouchaball>(),
        std::make_shared<AchievementConditionDataOldSchool>(),
        std::make_shared<AchievementConditionDataTheBoss>(1.0f),
    };
    std::vector<AchievementData> list;
    for (int id = 0; id < 30; ++id)
        list.emplace_back(static_cast<AchievementId>(id), "TITLE", "DESCRIPTION", 10, AchievementPlatform::ANDROID,
                          AchievementData::Conditions{kinds[static_cast<size_t>(id) % kinds.size()]});
    return list;
}

void BM_RegisterFragmentCollected(benchmark::State& state) {
    AchievementsController controller(GameLikeList());
    const AchievmentEventArgsFragmentsCollected collected(1);
    for (auto _ : state) controller.RegisterEvent(collected);
}
BENCHMARK(BM_RegisterFragmentCollected);

void BM_RegisterReachedScore(benchmark::State& state) {
    AchievementsController controller(GameLikeList());
    const AchievementEventArgsReachedScore reached(GameMode::Classic, 12345);
    for (auto _ : state) controller.RegisterEvent(reached);
}
BENCHMARK(BM_RegisterReachedScore);

}  // namespace

BENCHMARK_MAIN();
