// The v2 leaderboard client against the fake backend on 127.0.0.1: what
// each call sends and where, the refusals that send nothing, and how the
// answers' rows are read.
#include "backend/services/leaderboard/LeaderboardService.h"

#include <gtest/gtest.h>

#include "backend/manager/ServiceFactory.h"
#include "backend/services/ServicesTestSupport.h"

using namespace Corvane::Zephron;
using namespace Corvane::Zephron::Services::Leaderboard;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

// Runs a LeaderboardService against the fake backend and checks both directions: the paths and
// message fields that go out, and the result objects built from the JSON that comes back. The
// fixture registers its handlers once at set-up; a test stores an answer for a path, starts a
// call, and Await or FailureOf carries it to its end, after which RequestsTo gives what the
// backend received. The stored answers are shared between the test body and the handlers, so a
// mutex guards them. The tests at the end need no backend: they cover the text form of a result,
// the score sort and the service factory.
constexpr const char* kStaticGet = "/leaderboard/v2/static/score/get";
constexpr const char* kStaticSubmit = "/leaderboard/v2/static/score/submit";

// Builds the JSON text of one score row. The id, score and rank go in as raw JSON, so a caller
// picks the kind as well as the value: 42 is a number, "\"42\"" is text and {} is an object. The
// alias alone is quoted here. An empty rank leaves the member out, which the reader must tell
// apart from a rank of 0.
std::string Row(const std::string& id, const std::string& alias, const std::string& score, const std::string& rank) {
    std::string text = R"({"user_id":)" + id + R"(,"alias":")" + alias + R"(","score":)" + score;
    if (!rank.empty()) text += R"(,"rank":)" + rank;
    return text + "}";
}

class LeaderboardServiceTest : public Vitrel::Tests::ServicesTest {
protected:
    std::shared_ptr<LeaderboardService> service = std::make_shared<LeaderboardService>();

    void SetUp() override {
        // The base set-up must run before the lines below, which use the base fixture's backend,
        // request manager and sign-in.
        ServicesTest::SetUp();
        // Each path answers what the test set last.
        for (const char* path : {kStaticGet, kStaticSubmit, "/leaderboard/v1/score/get", "/leaderboard/v2/score/get",
                                 "/leaderboard/v1/score/submit", "/leaderboard/v2/score/submit"})
            backend.Handle(path, [this, key = std::string(path)](const Vitrel::Tests::FakeBackendRequest&) {
                // The answer is looked up when the request arrives, so a test can change it
                // between two calls to the same path. A path with no stored answer gets a default
                // FakeBackendAnswer, because operator[] inserts one.
                std::lock_guard lock(m_mutex);
                return m_answers[key];
            });
        // Start is given the manager so that the service can find other services in its list.
        // Started with an empty list, a submission is refused for want of the user service, as
        // RefusedCallsLogAndSendNothing checks.
        manager.services.push_back(service);
        service->Start(*requests, manager);
        // Submissions are refused without a session, so the tests of this fixture begin with user
        // 77 signed in.
        SignIn("S-1", 77);
    }

    void Answer(const std::string& path, FakeBackendAnswer answer) {
        std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(answer);
    }

    // A static read with no partition and no board size, so neither shows up in the message. A
    // null return can mean a refused call or an error answer; a test that must tell them apart
    // looks at the log or at the recorded requests.
    std::shared_ptr<GetScoresResult> ReadTop(const std::string& board = "KineticHarvest", int32_t limit = 4) {
        return Await(service->GetScoresStatic(ScoreRequestType::LeadersAndAroundMe, board, std::nullopt, false, true,
                                              true, limit, LeaderboardSizeType::None));
    }

private:
    // Guards m_answers, which the test body writes through Answer and the backend's handlers read.
    std::mutex m_mutex;
    std::map<std::string, FakeBackendAnswer> m_answers;
};

TEST_F(LeaderboardServiceTest, GamesPageReadSendsItsArgumentsInOrder) {
    // The meta object is needed even for a board with no rows: an answer without it fails the
    // read, as the "no meta" case below shows.
    Answer(kStaticGet, {200, R"({"scores":[],"meta":{}})"});
    ASSERT_NE(ReadTop(), nullptr);

    const auto sent = RequestsTo(kStaticGet);
    ASSERT_EQ(sent.size(), 1u);
    const nlohmann::json& msg = sent[0].msg;
    // The request type goes out as a text of its own: LeadersAndAroundMe becomes
    // "all_top_with_user", while AroundMe becomes "all" in BoardSizeDecidesTheSizeArgument.
    EXPECT_EQ(msg["lb_type"], "all_top_with_user");
    EXPECT_EQ(msg["lb_name"], "KineticHarvest");
    EXPECT_EQ(msg["with_public_user_state"], false);
    EXPECT_EQ(msg["score_metadata"], true);
    EXPECT_EQ(msg["force_get_partition_data"], true);
    EXPECT_EQ(msg["limit_results"], 4);
    // LeaderboardSizeType::None leaves the member out; SubPartition and Full both send it.
    EXPECT_FALSE(msg.contains("leaderboard_size"));
    EXPECT_FALSE(msg.contains("event_id"));
    // The arguments go out in the order the server documents.
    const std::string& text = sent[0].msgText;
    // Order is checked on the raw text because nlohmann::json sorts object members by key when it
    // parses, so msg no longer shows how they were sent. The value checks above are needed too:
    // find gives npos, the largest size, for a missing name, so a missing right-hand name would
    // pass these comparisons.
    EXPECT_LT(text.find("\"lb_type\""), text.find("\"lb_name\""));
    EXPECT_LT(text.find("\"lb_name\""), text.find("\"with_public_user_state\""));
    EXPECT_LT(text.find("\"force_get_partition_data\""), text.find("\"limit_results\""));
}

TEST_F(LeaderboardServiceTest, GamesSubmissionSendsScoreAndNameOnly) {
    Answer(kStaticSubmit,
                   {200, R"({"submissions":[{"name":"Endless","rank":3,"highscore":true,"score":9000000000,"partition":0}]})"});
    // 9000000000 does not fit in 32 bits, where the largest signed value is 2147483647, so this
    // also shows that a score keeps its 64 bits on the way out and on the way back.
    auto result = Await(service->SubmitStatic(9000000000, "Endless", std::nullopt, ""));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Rank, 3);
    EXPECT_EQ(result->Score, 9000000000);
    EXPECT_TRUE(result->IsHighScore);
    const auto sent = RequestsTo(kStaticSubmit);
    ASSERT_EQ(sent.size(), 1u);
    const nlohmann::json& msg = sent[0].msg;
    EXPECT_EQ(msg["score"], 9000000000);
    EXPECT_EQ(msg["lb_name"], "Endless");
    // A member holding null would still count as contained, so this checks that arguments not
    // given are left out altogether.
    for (const char* absent : {"event_id", "partition", "score_metadata"}) EXPECT_FALSE(msg.contains(absent)) << absent;
}

// The event id alone picks the version of the path: with event 12 a call goes to v1, without one
// to v2, for reads and submissions alike. Four calls and one request on each of the four paths
// show that none went astray.
TEST_F(LeaderboardServiceTest, EventCallsGoToVersionOnePaths) {
    const std::string scores = R"({"scores":[],"meta":{}})";
    const std::string submissions = R"({"submissions":[]})";
    for (const char* path : {"/leaderboard/v1/score/get", "/leaderboard/v2/score/get"})
        Answer(path, {200, scores});
    for (const char* path : {"/leaderboard/v1/score/submit", "/leaderboard/v2/score/submit"})
        Answer(path, {200, submissions});

    // An event id can stand in for the board name: this read is accepted, and its message has no
    // lb_name.
    EXPECT_NE(Await(service->GetScores(ScoreRequestType::Leaders, "", 12, std::nullopt, false, false, false, 0,
                                       LeaderboardSizeType::None)),
              nullptr);
    EXPECT_NE(Await(service->GetScores(ScoreRequestType::Leaders, "Endless", std::nullopt, std::nullopt, false, false,
                                       false, 0, LeaderboardSizeType::None)),
              nullptr);
    EXPECT_EQ(Await(service->Submit(5, "Endless", 12, "")), nullptr);  // no submissions: no result
    EXPECT_EQ(Await(service->Submit(5, "Endless", std::nullopt, "")), nullptr);

    const auto eventRead = RequestsTo("/leaderboard/v1/score/get");
    ASSERT_EQ(eventRead.size(), 1u);
    EXPECT_EQ(eventRead[0].msg["event_id"], 12);
    EXPECT_FALSE(eventRead[0].msg.contains("lb_name"));
    // False and zero are sent, not left out.
    EXPECT_EQ(eventRead[0].msg["limit_results"], 0);
    EXPECT_EQ(eventRead[0].msg["score_metadata"], false);
    EXPECT_EQ(RequestsTo("/leaderboard/v2/score/get").size(), 1u);
    ASSERT_EQ(RequestsTo("/leaderboard/v1/score/submit").size(), 1u);
    EXPECT_EQ(RequestsTo("/leaderboard/v1/score/submit")[0].msg["event_id"], 12);
    EXPECT_EQ(RequestsTo("/leaderboard/v2/score/submit").size(), 1u);
}

TEST_F(LeaderboardServiceTest, BoardSizeDecidesTheSizeArgument) {
    Answer(kStaticGet, {200, R"({"scores":[],"meta":{}})"});
    // The first read has finished before the second starts, so sent[0] belongs to SubPartition and
    // sent[1] to Full.
    for (auto size : {LeaderboardSizeType::SubPartition, LeaderboardSizeType::Full})
        ASSERT_NE(Await(service->GetScoresStatic(ScoreRequestType::AroundMe, "Endless", 2, false, true, true, 4, size)),
                  nullptr);
    const auto sent = RequestsTo(kStaticGet);
    ASSERT_EQ(sent.size(), 2u);
    // Asserted before the value is read, because operator[] on a const nlohmann::json has no
    // defined result for a missing key.
    ASSERT_TRUE(sent[0].msg.contains("leaderboard_size"));
    EXPECT_EQ(sent[0].msg["leaderboard_size"], "");
    EXPECT_EQ(sent[0].msg["lb_type"], "all");
    EXPECT_EQ(sent[0].msg["ranks_partition"], 2);
    EXPECT_EQ(sent[1].msg["leaderboard_size"], "full");
}

TEST_F(LeaderboardServiceTest, RefusedCallsLogAndSendNothing) {
    EXPECT_EQ(ReadTop(""), nullptr);
    // Matched letter for letter, so this text and the service's message have to change together.
    EXPECT_NE(log.All().find("Learderboard name nor event ID given."), std::string::npos) << log.All();

    SignIn("", 42)->Alias = "Kit";  // a user without a session
    // The refusal ends as a null result and not as a failed call. The logged id and alias come
    // from the signed-in user object, which is why the alias is set on what SignIn returns.
    EXPECT_EQ(Await(service->SubmitStatic(10, "Endless", std::nullopt, "")), nullptr);
    EXPECT_NE(log.All().find("User not authenticated. Zephron ID=42, alias=Kit."), std::string::npos) << log.All();

    auto lonely = std::make_shared<LeaderboardService>();
    Vitrel::Tests::ServiceList empty;
    lonely->Start(*requests, empty);
    EXPECT_EQ(Await(lonely->SubmitStatic(10, "Endless", std::nullopt, "")), nullptr);
    EXPECT_NE(log.All().find("User Service not found."), std::string::npos) << log.All();

    // The whole record is empty, so neither the three refusals nor the sign-ins reached the
    // backend.
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(LeaderboardServiceTest, ErrorAnswerGivesNoResult) {
    // A backend error ends in a null result, which a caller cannot tell from a refusal by the
    // result alone. A 200 answer that cannot be read fails the call instead, as the next test
    // shows.
    Answer(kStaticGet, FakeBackendAnswer::Error(400, 100002, "LeaderboardInvalid"));
    EXPECT_EQ(ReadTop(), nullptr);
}

// How each answer's rows are read: values, null rows and failed calls.
TEST_F(LeaderboardServiceTest, AnswersAreReadRowByRow) {
    struct Case {
        const char* name;
        std::string answer;
        bool fails;
        // Left empty where fails is true. Calling an empty std::function throws, so the loop must
        // skip the check for those cases.
        std::function<void(const GetScoresResult&)> check;
    };
    // Begins with a comma so that it can follow the scores list directly.
    const std::string meta = R"(,"meta":{})";
    // The cases separate damage to one row from damage to the whole answer. An object as an id
    // turns that row into a null entry and the others are still read. A score text that is no
    // number, a missing meta, or scores that are not a list fail the whole read. A meta with a
    // member of the wrong kind costs only the Info.
    const Case cases[] = {
        {"text holding a number", R"({"scores":[)" + Row("1", "a", "\"42\"", "1") + "]" + meta + "}", false,
         [](const GetScoresResult& r) { EXPECT_EQ(r.Scores.at(0)->Score, 42); }},
        {"text holding no number", R"({"scores":[)" + Row("1", "a", "\"abc\"", "1") + "]" + meta + "}", true, {}},
        {"object as an id", R"({"scores":[)" + Row("1", "a", "5", "1") + "," + Row("{}", "b", "4", "2") + "," +
                                Row("3", "c", "3", "3") + "]" + meta + "}",
         false,
         [](const GetScoresResult& r) {
             // The unreadable row keeps its place as null, so positions still match the answer.
             // Were it dropped, "c" would move up to index 1 and Scores[2] would not exist.
             ASSERT_EQ(r.Scores.size(), 3u);
             EXPECT_EQ(r.Scores[1], nullptr);
             EXPECT_EQ(r.Scores[0]->UserAlias, "a");
             EXPECT_EQ(r.Scores[2]->UserAlias, "c");
         }},
        {"rank absent or zero", R"({"scores":[)" + Row("1", "a", "5", "") + "," + Row("2", "b", "4", "0") + "]" + meta + "}",
         false,
         [](const GetScoresResult& r) {
             EXPECT_FALSE(r.Scores.at(0)->Rank.has_value());
             EXPECT_EQ(r.Scores.at(1)->Rank, 0);
         }},
        {"id past 32 bits", R"({"scores":[)" + Row("4294967296", "a", "5", "1") + "]" + meta + "}", false,
         [](const GetScoresResult& r) { EXPECT_EQ(r.Scores.at(0)->UserId, 4294967296); }},
        {"no around-me list", R"({"scores":[)" + Row("1", "a", "5", "1") + "]" + meta + "}", false,
         [](const GetScoresResult& r) {
             // A missing user_scores gives a null pointer, while an empty one gives a list without
             // rows, so users of the result must test the pointer before they look at the list.
             EXPECT_EQ(r.AroundMeScores, nullptr);
             EXPECT_EQ(r.Scores.size(), 1u);
         }},
        {"empty around-me list", R"({"scores":[],"user_scores":[])" + meta + "}", false,
         [](const GetScoresResult& r) {
             ASSERT_NE(r.AroundMeScores, nullptr);
             EXPECT_TRUE(r.AroundMeScores->empty());
         }},
        {"no meta", R"({"scores":[]})", true, {}},
        {"meta of the wrong kind", R"({"scores":[],"meta":{"reset_time":5}})", false,
         [](const GetScoresResult& r) { EXPECT_EQ(r.Info, nullptr); }},
        {"meta with reset time", R"({"scores":[],"meta":{"reset_seconds":"60","reset_time":"2026-01-02 03:04:05","num_partition":2}})",
         false,
         [](const GetScoresResult& r) {
             ASSERT_NE(r.Info, nullptr);
             // The seconds arrive as the text "60" and are converted, just as a score given as
             // text is.
             EXPECT_EQ(r.Info->ResetSeconds, 60);
             EXPECT_EQ(r.Info->ResetUtcTime.Year(), 2026);
             EXPECT_EQ(r.Info->NumPartition, 2);
             EXPECT_FALSE(r.Info->LeaderboardSize.has_value());
         }},
        {"scores not a list", R"({"scores":{})" + meta + "}", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(kStaticGet, {200, c.answer});
        // FailureOf gives the failure's text, empty when the call ended well. It does not hand
        // back the result, so a case that passes is read a second time below from the same stored
        // answer.
        const std::string failure = FailureOf(service->GetScoresStatic(
            ScoreRequestType::LeadersAndAroundMe, "Endless", std::nullopt, false, true, true, 4, LeaderboardSizeType::None));
        EXPECT_EQ(!failure.empty(), c.fails) << failure;
        if (c.fails) continue;
        auto result = ReadTop("Endless");
        ASSERT_NE(result, nullptr);
        c.check(*result);
    }
}

// Scores near the ends of 64 bits: the largest doubles below 2^63 and
// -2^63 itself read exactly; 2^63 and beyond are out of range and fail the
// read, rather than wrapping round to the lowest score.
TEST_F(LeaderboardServiceTest, ScoresAtTheEndsOfSixtyFourBits) {
    struct Case {
        const char* score;
        std::optional<int64_t> read;  // none: the read fails
    };
    // Digits with a point or an exponent are read as a double, plain digits as an integer.
    // INT64_MAX has no exact double, so it can be reached only in the integer form. Doubles just
    // below 2^63 lie 1024 apart, which gives 2^63 - 1024; beyond that size they lie 2048 apart,
    // which gives -2^63 - 2048 as the next one down.
    const Case cases[] = {
        {"9223372036854774784.0", INT64_C(9223372036854774784)},  // 2^63 - 1024, a double
        {"9223372036854775807", INT64_MAX},                        // an integer
        {"9223372036854775808.0", std::nullopt},                   // 2^63
        {"1e19", std::nullopt},
        {"-9223372036854775808.0", INT64_MIN},                     // -2^63
        {"-9223372036854777856.0", std::nullopt},                  // the next double below -2^63
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        Answer(kStaticGet, {200, R"({"scores":[)" + Row("1", "a", c.score, "1") + R"(],"meta":{}})"});
        const std::string failure = FailureOf(service->GetScoresStatic(
            ScoreRequestType::LeadersAndAroundMe, "Endless", std::nullopt, false, true, true, 4, LeaderboardSizeType::None));
        if (!c.read) {
            // The reason is checked too, so that a failure from some other cause, such as a
            // malformed answer, does not pass for a range check.
            EXPECT_NE(failure.find("out of range"), std::string::npos) << failure;
            continue;
        }
        EXPECT_EQ(failure, "");
        auto result = ReadTop("Endless");
        ASSERT_NE(result, nullptr);
        ASSERT_NE(result->Scores.at(0), nullptr);
        EXPECT_EQ(result->Scores[0]->Score, *c.read);
    }
}

TEST_F(LeaderboardServiceTest, SubmissionTakesTheFirstEntry) {
    // The flag comes as the text "TRUE" here and is still read as true. The two entries differ in
    // name, rank and score, so taking the wrong one would show.
    Answer(kStaticSubmit, {200, R"({"submissions":[{"name":"A","rank":1,"highscore":"TRUE","score":5,"partition":0},
                                                          {"name":"B","rank":2,"highscore":false,"score":4,"partition":0}]})"});
    auto result = Await(service->SubmitStatic(5, "A", std::nullopt, ""));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->LeaderboardName, "A");
    EXPECT_TRUE(result->IsHighScore);
    EXPECT_EQ(result->Partition, 0);
    // A value that was not given prints as nothing after its equals sign, as SubPartition does,
    // whereas a partition of 0 prints as 0.
    EXPECT_EQ(result->ToString(),
              "Corvane.Zephron.Services.Leaderboard.SubmissionResult: LeaderboardName=A, Rank=1, IsHighScore=True, "
              "Score=5, Partition=0, SubPartition=");

    Answer(kStaticSubmit, {200, R"({"submissions":{}})"});
    // An object in place of the list fails the call, unlike the empty list in
    // EventCallsGoToVersionOnePaths, which gives a null result.
    EXPECT_FALSE(FailureOf(service->SubmitStatic(5, "A", std::nullopt, "")).empty());
}

TEST(LeaderboardModelsTest, ResultTextListsTheTopRowsAndTheInfo) {
    Corvane::Core::JSONObject row;
    // 4294967296 is 2^32, one more than 32 bits can hold, so a narrowed id would print as 0.
    row.Set("user_id", 4294967296);
    row.Set("alias", "Kit");
    row.Set("score", "42");
    row.Set("rank", 3);
    Corvane::Core::JSONObject meta;
    meta.Set("num_partition", 2);
    GetScoresResult result({UserScore::Create(Corvane::Core::JSONValue(row))}, nullptr,
                           LeaderboardInfo::Create(Corvane::Core::JSONValue(meta)));
    // The null list passed in the middle adds nothing to the text. The meta holds no reset time,
    // so both times print as a default DateTime; the expected text takes them from the same
    // ToString and so does not depend on the date format.
    EXPECT_EQ(result.ToString(),
              "Corvane.Zephron.Services.Leaderboard.GetScoresResult:\n\tScores[0]: "
              "Corvane.Zephron.Services.Leaderboard.UserScore: UserId=4294967296, UserAlias=Kit, Score=42, Rank=3, "
              "Partition=, SubPartition=, PublicUserState=, ScoreMetadata=\n\t"
              "Corvane.Zephron.Services.Leaderboard.LeaderboardInfo: ResetSeconds=, ResetUtcTime=" +
                  Base::DateTime().ToString() + ", ResetLocalTime=" + Base::DateTime().ToString() + ", NumPartition=2");
}

TEST(ScoreUtilityTest, SortLeavesItsInputAlone) {
    // The order 5, 9, 7 is neither rising nor falling, so a sort that did nothing would fail in
    // both directions.
    UserScoreList input;
    for (int64_t score : {5, 9, 7}) {
        auto row = std::make_shared<UserScore>();
        row->Score = score;
        input.push_back(row);
    }
    auto scores = [](const UserScoreList& list) {
        std::vector<int64_t> out;
        for (const auto& row : list) out.push_back(row->Score);
        return out;
    };
    EXPECT_EQ(scores(ScoreUtility::Sort(input, true)), (std::vector<int64_t>{9, 7, 5}));
    EXPECT_EQ(scores(ScoreUtility::Sort(input, false)), (std::vector<int64_t>{5, 7, 9}));
    // Checked after both sorts: a sort in place would have left the input as 5, 7, 9.
    EXPECT_EQ(scores(input), (std::vector<int64_t>{5, 9, 7}));
}

TEST(LeaderboardServiceFactoryTest, VersionTwoRowMakesTheService) {
    auto service = ServiceFactory::Instance().ConstructService("Leaderboard", "2.0");
    // dynamic_cast gives null for a null pointer as well as for another class, so this one check
    // covers both a row that is not found and a row that builds the wrong service.
    ASSERT_NE(dynamic_cast<LeaderboardService*>(service.get()), nullptr);
    // The address is available without Start; version "2.0" becomes "v2" in the path.
    EXPECT_EQ(service->GetServiceURL("static/score/get"), kStaticGet);
}

}  // namespace
