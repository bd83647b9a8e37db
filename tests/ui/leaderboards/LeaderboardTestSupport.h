/*
 * Drives a leaderboard service against canned backend answers, one frame at a time. SetUp signs a
 * player in, registers one handler per path and builds the service around the backend operator; a
 * test then sets bodies with Answer and collects results through Read, Run or Settle. These
 * advance through Step, so game time moves in whole frames while the real clock only bounds the
 * loops. The answers sit in a map behind a mutex, which both the handler and Answer take.
 */
#pragma once
// The leaderboard cache over the backend operator, the v2 service and the
// fake backend on 127.0.0.1, under a simulated frame clock: every step
// polls the sockets once and runs one frame of kFrame seconds.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "backend/services/ServicesTestSupport.h"
#include "backend/services/leaderboard/LeaderboardService.h"
#include "engine/runtime/Application.h"
#include "gameplay/levels/GameplayProgression.h"
#include "ui/leaderboards/LeaderboardsService.h"
#include "ui/leaderboards/RemoteScoreOperatorZephron.h"

namespace Vitrel::Tests {

inline constexpr double kFrame = 0.05;
inline constexpr const char* kScoresGet = "/leaderboard/v2/static/score/get";
inline constexpr const char* kScoreSubmit = "/leaderboard/v2/static/score/submit";
inline constexpr int64_t kPlayerId = 77;

// A backend row; the player's rows carry kPlayerId.
inline std::string RowJson(int64_t id, const std::string& alias, int64_t score, int rank) {
    return R"({"user_id":)" + std::to_string(id) + R"(,"alias":")" + alias + R"(","score":)" + std::to_string(score) +
           R"(,"rank":)" + std::to_string(rank) + "}";
}

class LeaderboardsTest : public ServicesTest {
protected:
    using LeaderboardsService = UI::Leaderboards::LeaderboardsService;
    using ScoresFilter = UI::Leaderboards::ScoresFilter;
    using ScoresSection = Gameplay::ScoresSection;

    Engine::Application app;
    Gameplay::GameplayProgression progression;
    std::shared_ptr<Corvane::Zephron::Services::Leaderboard::LeaderboardService> boards =
        std::make_shared<Corvane::Zephron::Services::Leaderboard::LeaderboardService>();
    std::unique_ptr<LeaderboardsService> service;

    void SetUp() override {
        ServicesTest::SetUp();
        manager.services.push_back(boards);
        boards->Start(*requests, manager);
        SignIn("S-1", kPlayerId);
        for (const char* path : {kScoresGet, kScoreSubmit})
            backend.Handle(path, [this, key = std::string(path)](const FakeBackendRequest&) {
                // The body is looked up when the request arrives, so an Answer made after SetUp
                // applies to the next request. For a path without an answer, operator[] inserts a
                // default-constructed one.
                std::lock_guard lock(m_mutex);
                return m_answers[key];
            });
        Answer(kScoreSubmit, R"({"submissions":[{"name":"x","rank":1,"highscore":true,"score":1,"partition":0}]})");
        service = std::make_unique<LeaderboardsService>(
            std::make_unique<UI::Leaderboards::RemoteScoreOperatorZephron>([] { return true; }), progression,
            [] { return std::optional<std::string>("Kit"); });
    }
    void TearDown() override {
        // The service is released before the base fixture tears down, so it does not outlive what
        // that step takes apart.
        service.reset();
        ServicesTest::TearDown();
    }

    void Answer(const std::string& path, std::string body) {
        std::lock_guard lock(m_mutex);
        m_answers[path] = FakeBackendAnswer{200, std::move(body)};
    }

    void Step() {
        transport.WaitAndPoll(2);
        app.RunFrames(1, kFrame);
    }
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.35 / 0.05 can come out just under 7 and would
        // otherwise be cut to 6 steps.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Step();
    }
    template <typename T>
    T Run(Base::Task<T> task) {
        // The limit runs on the real clock, because sockets answer in real time however many
        // frames have passed.
        const auto deadline = std::chrono::steady_clock::now() + DriveLimit;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) Step();
        EXPECT_TRUE(task.IsCompleted()) << "task did not finish";
        return task.Result();
    }
    // Until every call sent has been answered.
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + DriveLimit;
        // Steps once before looking at the count, since a call may only go out during a frame.
        do Step();
        while (requests->InflightCount() > 0 && std::chrono::steady_clock::now() < deadline);
        // Four more frames let the code waiting on the last answers run to its end.
        RunFor(0.2);
    }

    LeaderboardsService::ResultPtr Read(ScoresSection board, ScoresFilter filter, int32_t length) {
        return Run(service->GetScores(board, filter, length, false, true, Base::CancellationToken()));
    }

private:
    std::mutex m_mutex;
    std::map<std::string, FakeBackendAnswer> m_answers;
};

}  // namespace Vitrel::Tests
