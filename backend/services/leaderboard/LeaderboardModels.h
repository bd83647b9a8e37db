#pragma once
// What the leaderboard service answers: board rows, the board's
// description, the verdict on a submission. Each model is read from one
// JSON object by its Create, which answers null (after logging why) when a
// value has no conversion to its field at all, and raises for an answer of
// the wrong shape (see ModelReader.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Leaderboard {

struct UserScore {
    // 64-bit: it is matched against the backend user's 64-bit id.
    int64_t UserId = 0;
    std::string UserAlias;
    int64_t Score = 0;
    std::optional<int32_t> Rank;
    std::optional<int32_t> Partition;
    std::optional<int32_t> SubPartition;
    std::optional<std::string> PublicUserState;
    std::optional<std::string> ScoreMetadata;

    static std::shared_ptr<UserScore> Create(const Core::JSONValue& dataDictionary);
    std::string ToString() const;
};

struct LeaderboardInfo {
    std::optional<int32_t> ResetSeconds;
    Base::DateTime ResetUtcTime;
    Base::DateTime ResetLocalTime;
    std::optional<int32_t> NumPartition;
    std::optional<int32_t> LeaderboardSize;

    static std::shared_ptr<LeaderboardInfo> Create(const Core::JSONValue& dataDictionary);
    std::string ToString() const;
};

struct SubmissionResult {
    std::string LeaderboardName;
    int32_t Rank = 0;
    bool IsHighScore = false;
    int64_t Score = 0;
    std::optional<int32_t> Partition;
    std::optional<int32_t> SubPartition;

    static std::shared_ptr<SubmissionResult> Create(const Core::JSONValue& dataDictionary);
    std::string ToString() const;
};

// A row that could not be converted stands as a null entry at its place.
using UserScoreList = std::vector<std::shared_ptr<UserScore>>;

struct GetScoresResult {
    GetScoresResult(UserScoreList scores, std::shared_ptr<UserScoreList> aroundMeScores,
                    std::shared_ptr<LeaderboardInfo> leaderboardInfo)
        : Scores(std::move(scores)),
          AroundMeScores(std::move(aroundMeScores)),
          Info(std::move(leaderboardInfo)) {}

    UserScoreList Scores;
    // Null when the answer has no "user_scores".
    std::shared_ptr<UserScoreList> AroundMeScores;
    // Null when "meta" could not be read.
    std::shared_ptr<LeaderboardInfo> Info;

    std::string ToString() const;
};

class ScoreUtility {
public:
    // A new list ordered by score (highest first with sortByDesc); the given
    // list is left as it is. Null entries go last.
    static UserScoreList Sort(const UserScoreList& scoresList, bool sortByDesc);
};

}  // namespace Corvane::Zephron::Services::Leaderboard
