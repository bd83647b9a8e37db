// The platform SDK stand-in's progression, storage, messaging and
// performance families: leaderboards, stats, achievements, the blob store,
// push messaging and deep links, telemetry and crash reporting.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "engine/platform/JavaCollections.h"
#include "engine/platform/PlatformSdkMethods.h"

namespace Engine {
namespace {

namespace R = PlatformSdkRecords;
using S = PlatformSdkStandIn;

std::string UtcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string Required(const JavaStandInCall& call, size_t index) {
    std::optional<std::string> text = call.String(index);
    if (!text) call.Fail("NullPointerException: argument " + std::to_string(index) + " is null");
    return *text;
}

int32_t Clamp(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

JavaValue EntryObject(const StandInLeaderboardEntry& entry, size_t index) {
    return R::LeaderboardEntry(static_cast<int32_t>(index + 1), entry.rank, entry.score,
                               R::Profile(entry.playerId, entry.handle));
}

// Entries [first, last) of a board as a page; cursors are entry indices.
JavaValue Page(const std::vector<StandInLeaderboardEntry>& board, size_t first, size_t last) {
    last = std::min(last, board.size());
    first = std::min(first, last);
    std::vector<JavaValue> entries;
    for (size_t i = first; i < last; ++i) entries.push_back(EntryObject(board[i], i));
    JavaValue start = first < last ? JavaValue(std::to_string(first)) : JavaValue(std::string());
    JavaValue end = first < last ? JavaValue(std::to_string(last - 1)) : JavaValue(std::string());
    return R::LeaderboardPage(std::move(entries), start, end, first > 0, last < board.size());
}

bool IsBlobName(const std::optional<std::string>& name) {
    if (!name || name->empty() || name->size() > 64) return false;
    return std::all_of(name->begin(), name->end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

}  // namespace

void PlatformSdkMethods::BindFamilies(JavaStandInClass& cls, const std::weak_ptr<PlatformSdkStandIn>& sdk) {
    using Outcome = S::Outcome;
    using Error = S::Error;

    // A board by name and edition, or the error the platform answers.
    struct Board {
        const std::vector<StandInLeaderboardEntry>* entries = nullptr;
        std::optional<Outcome> error;
    };
    static constexpr auto FindBoard = [](S& s, const std::string& name, int32_t option) {
        Board board;
        auto it = s.m_leaderboards.find(name);
        if (it == s.m_leaderboards.end()) {
            board.error = PlatformSdkMethods::Failed(R::Codes::LeaderboardNotFound, "Leaderboard not found");
        } else if (option != 0) {
            // Boards here have only their current edition.
            board.error = PlatformSdkMethods::Failed(R::Codes::LeaderboardVersionNotFound, "Leaderboard version not found");
        } else {
            board.entries = &it->second;
        }
        return board;
    };
    static constexpr auto PlayerIndex = [](S& s, const std::vector<StandInLeaderboardEntry>& entries) {
        const StandInProfile* profile = s.Profile();
        for (size_t i = 0; profile && i < entries.size(); ++i) {
            if (entries[i].playerId == profile->playerId) return static_cast<ptrdiff_t>(i);
        }
        return static_cast<ptrdiff_t>(-1);
    };
    static const Outcome NoEntry{Error{R::Codes::LeaderboardPlayerEntryNotFound, "Leaderboard player entry not found"}, {}};

    // Leaderboards: the cursor comes before the count in "getMoreEntries".
    Bind(cls, sdk, "getTopEntries", 4, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        int32_t count = std::max(0, call.Int(1));
        int32_t option = call.Int(2);
        return s.Answer(call, 3, [&] {
            Board board = FindBoard(s, name, option);
            if (board.error) return *board.error;
            return Outcome{std::nullopt, Page(*board.entries, 0, static_cast<size_t>(count))};
        });
    });
    Bind(cls, sdk, "getMoreEntries", 6, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        std::string cursor = Required(call, 1);
        int32_t count = std::max(0, call.Int(2));
        int32_t direction = call.Int(3);
        int32_t option = call.Int(4);
        return s.Answer(call, 5, [&] {
            Board board = FindBoard(s, name, option);
            if (board.error) return *board.error;
            size_t at = 0;
            try {
                at = std::stoul(cursor);
            } catch (const std::exception&) {
                return PlatformSdkMethods::Failed(R::Codes::Internal, "Invalid cursor");
            }
            size_t n = static_cast<size_t>(count);
            if (direction == 1) return Outcome{std::nullopt, Page(*board.entries, at + 1, at + 1 + n)};
            return Outcome{std::nullopt, Page(*board.entries, at > n ? at - n : 0, at)};
        });
    });
    Bind(cls, sdk, "getEntriesAroundCurrentPlayer", 4, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        int32_t count = std::max(0, call.Int(1));
        int32_t option = call.Int(2);
        return s.Answer(call, 3, [&] {
            Board board = FindBoard(s, name, option);
            if (board.error) return *board.error;
            ptrdiff_t at = PlayerIndex(s, *board.entries);
            if (at < 0) return NoEntry;
            size_t first = static_cast<size_t>(std::max<ptrdiff_t>(0, at - count / 2));
            return Outcome{std::nullopt, Page(*board.entries, first, first + static_cast<size_t>(count))};
        });
    });
    Bind(cls, sdk, "getCurrentPlayerEntry", 3, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        int32_t option = call.Int(1);
        return s.Answer(call, 2, [&] {
            Board board = FindBoard(s, name, option);
            if (board.error) return *board.error;
            ptrdiff_t at = PlayerIndex(s, *board.entries);
            if (at < 0) return NoEntry;
            return Outcome{std::nullopt, EntryObject((*board.entries)[static_cast<size_t>(at)], static_cast<size_t>(at))};
        });
    });
    Bind(cls, sdk, "getLeaderboardInfo", 3, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        int32_t option = call.Int(1);
        return s.Answer(call, 2, [&] {
            Board board = FindBoard(s, name, option);
            if (board.error) return *board.error;
            return Outcome{std::nullopt, R::LeaderboardInfo(static_cast<int32_t>(board.entries->size()), name)};
        });
    });

    // Stats: the platform sums what is submitted.
    Bind(cls, sdk, "submitStat", 2, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        int32_t value = call.Int(1);
        std::lock_guard lock(s.m_mutex);
        s.m_stats[name] += value;
        return JavaValue();
    });
    Bind(cls, sdk, "submitStatNow", 3, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        int32_t value = call.Int(1);
        return s.Answer(call, 2, [&] {
            int64_t total = s.m_stats[name] += value;
            return Outcome{std::nullopt, R::SubmitStatResult(R::Stat(name, value), R::Stat(name, Clamp(total)))};
        });
    });
    Bind(cls, sdk, "getAggregatedStat", 2, [](S& s, JavaStandInCall& call) {
        std::string name = Required(call, 0);
        return s.Answer(call, 1, [&] {
            auto it = s.m_stats.find(name);
            if (it == s.m_stats.end()) return PlatformSdkMethods::Failed(R::Codes::StatNameNotFound, "Stat name not found");
            return Outcome{std::nullopt, R::Stat(name, Clamp(it->second))};
        });
    });

    // Achievements: what has been unlocked, in unlock order.
    Bind(cls, sdk, "unlockAchievement", 2, [](S& s, JavaStandInCall& call) {
        std::optional<std::string> name = call.String(0);
        return s.Answer(call, 1, [&] {
            if (!name || name->empty()) return PlatformSdkMethods::Failed(R::Codes::AchievementNotFound, "Achievement not found");
            auto& unlocked = s.m_achievements;
            if (std::find(unlocked.begin(), unlocked.end(), *name) == unlocked.end()) unlocked.push_back(*name);
            return Outcome{std::nullopt, R::Achievement(*name, false)};
        });
    });
    Bind(cls, sdk, "getAchievements", 1, [](S& s, JavaStandInCall& call) {
        return s.Answer(call, 0, [&] {
            std::vector<JavaValue> list;
            for (const std::string& name : s.m_achievements) list.emplace_back(R::Achievement(name, false));
            return Outcome{std::nullopt, JavaCollections::NewList(std::move(list))};
        });
    });
    Bind(cls, sdk, "showAchievementsPanel", 0, [](S&, JavaStandInCall&) { return JavaValue(); });

    // Blob store: Base64 texts by name.
    Bind(cls, sdk, "getBlobs", 1, [](S& s, JavaStandInCall& call) {
        return s.Answer(call, 0, [&] {
            std::vector<JavaValue> names;
            for (const auto& [name, blob] : s.m_blobs) names.emplace_back(name);
            return Outcome{std::nullopt, JavaCollections::NewList(std::move(names))};
        });
    });
    Bind(cls, sdk, "writeBlob", 3, [](S& s, JavaStandInCall& call) {
        std::optional<std::string> name = call.String(0);
        std::optional<std::string> base64 = call.String(1);
        return s.Answer(call, 2, [&] {
            if (!IsBlobName(name)) return PlatformSdkMethods::Failed(R::Codes::BlobNameInvalid, "Blob name invalid");
            s.m_blobs[*name] = S::Blob{base64, UtcNow()};
            return Outcome{std::nullopt, R::ConflictResult(JavaValue::NullObject())};
        });
    });
    Bind(cls, sdk, "readBlob", 2, [](S& s, JavaStandInCall& call) {
        std::optional<std::string> name = call.String(0);
        return s.Answer(call, 1, [&] {
            auto it = name ? s.m_blobs.find(*name) : s.m_blobs.end();
            if (it == s.m_blobs.end()) return PlatformSdkMethods::Failed(R::Codes::BlobNameNotFound, "Blob name not found");
            JavaValue container = R::BlobContainer(it->second.base64, it->second.timestamp);
            return Outcome{std::nullopt, R::ReadBlobResult(JavaValue::NullObject(), container)};
        });
    });
    Bind(cls, sdk, "deleteBlob", 2, [](S& s, JavaStandInCall& call) {
        std::optional<std::string> name = call.String(0);
        return s.Answer(call, 1, [&] {
            if (!name || !s.m_blobs.erase(*name)) {
                return PlatformSdkMethods::Failed(R::Codes::BlobNameNotFound, "Blob name not found");
            }
            return Outcome{std::nullopt, R::ConflictResult(JavaValue::NullObject())};
        });
    });
    Bind(cls, sdk, "resolveConflict", 3, [](S& s, JavaStandInCall& call) {
        std::optional<std::string> name = call.String(0);
        int32_t resolution = call.Int(1);
        return s.Answer(call, 2, [&] {
            if (resolution != 0 && resolution != 1) return PlatformSdkMethods::Failed(R::Codes::Internal, "Unknown resolution");
            if (!name || !s.m_blobs.count(*name)) {
                return PlatformSdkMethods::Failed(R::Codes::BlobNameNotFound, "Blob name not found");
            }
            return Outcome{std::nullopt, JavaValue::NullObject()};  // nothing is ever in conflict here
        });
    });

    // Messaging and deep links: taken in, nothing answered. The messaging
    // token is recorded for tests and logged nowhere.
    Bind(cls, sdk, "registerMessagingToken", 1, [](S&, JavaStandInCall& call) {
        Required(call, 0);
        return JavaValue();
    });
    Bind(cls, sdk, "notifyMessagingEvent", 2, [](S&, JavaStandInCall& call) {
        call.Int(0);
        call.String(1);
        return JavaValue();
    });
    Bind(cls, sdk, "handleDeepLink", 2, [](S&, JavaStandInCall& call) {
        call.String(0);
        call.Bool(1);
        return JavaValue();
    });

    // Telemetry.
    Bind(cls, sdk, "sendCLEvent", 2, [](S&, JavaStandInCall& call) {
        Required(call, 0);
        call.String(1);
        return JavaValue();
    });
    Bind(cls, sdk, "shouldEnablePlayerAttribution", 0, [](S&, JavaStandInCall&) { return JavaValue(false); });

    // Crash reporting.
    Bind(cls, sdk, "getCrashReporterConfig", 0, [](S& s, JavaStandInCall&) {
        std::lock_guard lock(s.m_mutex);
        return JavaValue(R::CrashReporterConfig(s.CrashConfig()));
    });
    Bind(cls, sdk, "getLmgSymbolicationId", 0, [](S&, JavaStandInCall&) { return JavaValue("desktop"); });
    Bind(cls, sdk, "registerCrashReporterConfigChangeListener", 1, [](S& s, JavaStandInCall& call) {
        std::shared_ptr<JavaProxy> listener = call.Proxy(0, S::ConfigChangeListenerInterface);
        std::lock_guard lock(s.m_mutex);
        s.m_configListener = listener;  // held weakly, like the event callback
        s.m_configListenerRegistered = true;
        return JavaValue();
    });
}

}  // namespace Engine
