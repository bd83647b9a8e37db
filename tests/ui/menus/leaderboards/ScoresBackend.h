#pragma once
// The real leaderboard service over its backend operator and the v2 board
// service, talking to the fake backend on 127.0.0.1, for screens that show
// boards. Each board answers the rows given for it (none until given); the
// player (kPlayerId) is named "Kit". Poll() once per frame.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/services/ServicesTestSupport.h"
#include "backend/services/leaderboard/LeaderboardService.h"
#include "gameplay/levels/GameplayProgression.h"
#include "ui/leaderboards/LeaderboardsService.h"
#include "ui/leaderboards/RemoteScoreOperatorZephron.h"

namespace LeaderboardScreensTest {

inline constexpr const char* kScoresGet = "/leaderboard/v2/static/score/get";
inline constexpr const char* kScoreSubmit = "/leaderboard/v2/static/score/submit";
inline constexpr int64_t kPlayerId = 77;

struct Row {
    int64_t id;
    std::string alias;
    int64_t score;
    int64_t rank;
};

// ServicesTest's pieces, started and stopped by the screen fixture that owns it.
class ScoresBackend final : public Vitrel::Tests::ServicesTest {
public:
    void TestBody() override {}

    void Start() {
        ServicesTest::SetUp();
        manager.services.push_back(m_boards);
        m_boards->Start(*requests, manager);
        SignIn("S-1", kPlayerId);
        backend.Handle(kScoresGet, [this](const Vitrel::Tests::FakeBackendRequest& request) {
            std::lock_guard lock(m_mutex);
            const std::string board = request.msg.value("lb_name", std::string());
            ++m_reads[board];
            if (m_failing.count(board)) return Vitrel::Tests::FakeBackendAnswer{500, R"({"code":1,"message":"down"})"};
            auto it = m_rows.find(board);
            return Vitrel::Tests::FakeBackendAnswer{200, it == m_rows.end() ? Page({}) : Page(it->second)};
        });
        backend.Handle(kScoreSubmit, [](const Vitrel::Tests::FakeBackendRequest&) {
            return Vitrel::Tests::FakeBackendAnswer{
                200, R"({"submissions":[{"name":"x","rank":1,"highscore":true,"score":1,"partition":0}]})"};
        });
        service = std::make_unique<Vitrel::UI::Leaderboards::LeaderboardsService>(
            std::make_unique<Vitrel::UI::Leaderboards::RemoteScoreOperatorZephron>([] { return true; }),
            progression, [] { return std::optional<std::string>("Kit"); });
    }
    void Stop() {
        service.reset();
        ServicesTest::TearDown();
    }
    void Poll() { transport.WaitAndPoll(2); }
    // The core library's log lines so far.
    std::string ConsoleText() const { return log.All(); }

    // The rows a board (by its backend name) answers, top and around the player alike.
    void SetRows(const std::string& board, std::vector<Row> rows) {
        std::lock_guard lock(m_mutex);
        m_rows[board] = std::move(rows);
    }
    // The board's reads fail on the server.
    void Fail(const std::string& board) {
        std::lock_guard lock(m_mutex);
        m_failing.insert(board);
    }
    int Reads(const std::string& board) {
        std::lock_guard lock(m_mutex);
        return m_reads[board];
    }
    // n rows ranked from 1 with falling scores; the player's at `playerRank` (0: none).
    static std::vector<Row> Ranked(int n, int playerRank = 0, int64_t top = 100000) {
        std::vector<Row> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({i == playerRank ? kPlayerId : 1000 + i, "p" + std::to_string(i), top - 10 * i, i});
        return rows;
    }

    Vitrel::Gameplay::GameplayProgression progression;
    std::unique_ptr<Vitrel::UI::Leaderboards::LeaderboardsService> service;

private:
    static std::string Page(const std::vector<Row>& rows) {
        std::string list = "[";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            nlohmann::json row{{"user_id", r.id}, {"alias", r.alias}, {"score", r.score}, {"rank", r.rank}};
            list += (i ? "," : "") + row.dump();
        }
        list += "]";
        return R"({"scores":)" + list + R"(,"user_scores":)" + list + R"(,"meta":{}})";
    }

    std::shared_ptr<Corvane::Zephron::Services::Leaderboard::LeaderboardService> m_boards =
        std::make_shared<Corvane::Zephron::Services::Leaderboard::LeaderboardService>();
    std::mutex m_mutex;
    std::map<std::string, std::vector<Row>> m_rows;
    std::map<std::string, int> m_reads;
    std::set<std::string> m_failing;
};

}  // namespace LeaderboardScreensTest
