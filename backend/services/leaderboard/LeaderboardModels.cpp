/*
 * Turns leaderboard JSON into model objects, formats them as text and sorts score rows. Each
 * Create passes a field-filling lambda to ReadModel, which checks the shape, builds the model and
 * decides between returning it and giving null. The ToString methods rely on the Text overloads to
 * show an unset optional as empty text. Sorting works on a copied list of shared pointers, so the
 * rows themselves are shared with the input.
 */
#include "backend/services/leaderboard/LeaderboardModels.h"

#include <algorithm>

#include "backend/ZephronLogID.h"
#include "backend/services/leaderboard/ModelReader.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services::Leaderboard {

namespace {

const Core::JSONObject& ObjectOf(const Core::JSONValue& value, const char* model) {
    if (!value.IsObject()) throw Base::ArgumentException(Base::Format("A {0} must be read from a JSON object.", model));
    return value.AsObject();
}

// Runs read; a value without any conversion is logged and gives null.
template <typename T, typename Read>
std::shared_ptr<T> ReadModel(const Core::JSONValue& value, const char* model, Read read) {
    // The shape check sits outside the try block: a value that is not an object raises an
    // ArgumentException to the caller instead of giving null.
    const ModelReader reader(ObjectOf(value, model));
    auto result = std::make_shared<T>();
    try {
        read(reader, *result);
    } catch (const ModelConversionError& e) {
        Core::Log::Error(LogID::ZEPHRON(), e.what());
        return nullptr;
    }
    return result;
}

std::string Text(const std::optional<int32_t>& value) { return value ? std::to_string(*value) : std::string(); }
std::string Text(const std::optional<std::string>& value) { return value.value_or(std::string()); }

}  // namespace

std::shared_ptr<UserScore> UserScore::Create(const Core::JSONValue& dataDictionary) {
    return ReadModel<UserScore>(dataDictionary, "UserScore", [](const ModelReader& r, UserScore& s) {
        s.UserId = r.Int64("user_id");
        s.UserAlias = r.Text("alias");
        s.Score = r.Int64("score");
        s.Rank = r.OptionalInt32("rank");
        s.Partition = r.OptionalInt32("partition");
        s.SubPartition = r.OptionalInt32("sub_partition");
        s.PublicUserState = r.OptionalText("public_state");
        s.ScoreMetadata = r.OptionalText("score_metadata");
    });
}

std::string UserScore::ToString() const {
    return Base::Format(
        "Corvane.Zephron.Services.Leaderboard.UserScore: UserId={0}, UserAlias={1}, Score={2}, Rank={3}, "
        "Partition={4}, SubPartition={5}, PublicUserState={6}, ScoreMetadata={7}",
        UserId, UserAlias, Score, Text(Rank), Text(Partition), Text(SubPartition), Text(PublicUserState),
        Text(ScoreMetadata));
}

std::shared_ptr<LeaderboardInfo> LeaderboardInfo::Create(const Core::JSONValue& dataDictionary) {
    return ReadModel<LeaderboardInfo>(dataDictionary, "LeaderboardInfo", [](const ModelReader& r, LeaderboardInfo& i) {
        i.ResetSeconds = r.OptionalInt32("reset_seconds");
        // Both times come from the one "reset_time" value, so they describe the same moment.
        // Without it both keep their default DateTime, which callers can't tell apart from a set
        // value by type, as these fields are not optional.
        if (const std::optional<Base::DateTime> reset = r.OptionalDateTime("reset_time")) {
            i.ResetUtcTime = *reset;
            i.ResetLocalTime = reset->ToLocalTime();
        }
        i.NumPartition = r.OptionalInt32("num_partition");
        i.LeaderboardSize = r.OptionalInt32("leaderboard_size");
    });
}

std::string LeaderboardInfo::ToString() const {
    return Base::Format(
        "Corvane.Zephron.Services.Leaderboard.LeaderboardInfo: ResetSeconds={0}, ResetUtcTime={1}, "
        "ResetLocalTime={2}, NumPartition={3}",
        Text(ResetSeconds), ResetUtcTime.ToString(), ResetLocalTime.ToString(), Text(NumPartition));
}

std::shared_ptr<SubmissionResult> SubmissionResult::Create(const Core::JSONValue& dataDictionary) {
    return ReadModel<SubmissionResult>(dataDictionary, "SubmissionResult",
                                       [](const ModelReader& r, SubmissionResult& s) {
                                           s.LeaderboardName = r.Text("name");
                                           s.Rank = r.Int32("rank");
                                           s.IsHighScore = r.Bool("highscore");
                                           s.Score = r.Int64("score");
                                           // The field is optional, but this reads it with the
                                           // plain Int32 call, so a record returned from here has
                                           // Partition set.
                                           s.Partition = r.Int32("partition");
                                           s.SubPartition = r.OptionalInt32("sub_partition");
                                       });
}

std::string SubmissionResult::ToString() const {
    return Base::Format(
        "Corvane.Zephron.Services.Leaderboard.SubmissionResult: LeaderboardName={0}, Rank={1}, IsHighScore={2}, "
        "Score={3}, Partition={4}, SubPartition={5}",
        LeaderboardName, Rank, IsHighScore ? "True" : "False", Score, Text(Partition), Text(SubPartition));
}

std::string GetScoresResult::ToString() const {
    std::string text = "Corvane.Zephron.Services.Leaderboard.GetScoresResult:";
    // A null row keeps its index and prints as empty text, so the numbers match the positions in
    // Scores.
    for (size_t i = 0; i < Scores.size(); ++i)
        text += Base::Format("\n\tScores[{0}]: {1}", i, Scores[i] ? Scores[i]->ToString() : std::string());
    text += "\n\t";
    if (Info) text += Info->ToString();
    return text;
}

UserScoreList ScoreUtility::Sort(const UserScoreList& scoresList, bool sortByDesc) {
    UserScoreList sorted = scoresList;
    // Stable, so rows with equal scores keep the order they had in the given list.
    std::stable_sort(sorted.begin(), sorted.end(), [sortByDesc](const auto& a, const auto& b) {
        // Nulls are settled before any score is read, and two nulls compare as equal, which keeps
        // the ordering valid for the sort. Scores 10, null, 30 become 30, 10, null when descending
        // and 10, 30, null when ascending.
        if (!a || !b) return a && !b;
        return sortByDesc ? a->Score > b->Score : a->Score < b->Score;
    });
    return sorted;
}

}  // namespace Corvane::Zephron::Services::Leaderboard
