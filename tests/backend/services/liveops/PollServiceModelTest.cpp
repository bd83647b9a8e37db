// The poll records read from answer objects, their failures and text forms.
#include "backend/services/liveops/PollServiceModel.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/Console.h"
#include "core/ConsoleLogConfig.h"
#include "core/Log.h"
#include "core/json/JSON.h"
#include "backend/ZephronLogID.h"

using namespace Corvane::Zephron::Services::PollServiceModel;
using Corvane::Core::JSONObject;

namespace {

JSONObject Parse(const std::string& text) { return Corvane::Core::JSON::Deserialise(text).AsObject(); }

// The parsed tree lives only until this function returns, so the record must own what it keeps:
// the tests read its members and text afterwards.
template <typename T>
std::shared_ptr<T> Read(const std::string& text) {
    const JSONObject data = Parse(text);
    return T::CreateFromDataTree(&data);
}

// Mixes forms on purpose: the id is text, the two dates are written differently, data is null and
// meta is a number. They are expected as 12, two dates, an empty string and "5".
const std::string kEvent =
    R"({"id":"12","name":"Spring","start_time":"2024-03-05T17:04:09","end_time":"03/06/2024 08:00:00","data":null,"meta":5})";
// The blank after Fire is deliberate; the text form of a poll is expected to lose it.
const std::string kQuestion = R"({"language":"en","name":"Best world?","responses":["Ice","Fire "]})";

// extra is spliced in just before the closing brace, so it must be empty or begin with a comma, as
// in ,"completion_date":null.
std::string PollWith(const std::string& extra) {
    return R"({"id":3,"name":"P","data":[)" + kQuestion + "]" + extra + "}";
}

// Zephron lines with their severity, Verbose included.
class ZephronLines {
public:
    ZephronLines() {
        // A function-local static runs its initialiser once per process, so the logger is set up
        // by the first instance and later ones only swap the sink.
        static const bool s_all = [] {
            using namespace Corvane::Core;
            Corvane::Zephron::LogID::ZEPHRON();
            Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(ConsoleLogConfig("Zephron", false, LogLevel::All, false));
            return true;
        }();
        (void)s_all;
        // The sink holds this object's address, so the object must stay where it is until the
        // destructor has put the earlier sink back.
        m_previous = Corvane::Core::Console::SetSink(
            [this](Corvane::Core::ConsoleSeverity severity, const std::string& line) { lines.push_back({severity, line}); });
    }
    ~ZephronLines() { Corvane::Core::Console::SetSink(std::move(m_previous)); }

    std::vector<std::pair<Corvane::Core::ConsoleSeverity, std::string>> lines;

private:
    // The sink that was active before this object. Should two instances overlap, they have to end
    // in reverse order, or the wrong sink is restored.
    Corvane::Core::Console::Sink m_previous;
};

TEST(PollServiceModel, EventConvertsItsMembers) {
    auto event = Read<Event>(kEvent);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Id, 12);
    EXPECT_EQ(event->Name, "Spring");
    EXPECT_EQ(event->StartTime, Base::DateTime(2024, 3, 5, 17, 4, 9));
    // 03/06 is read month first, giving 6 March and not 3 June.
    EXPECT_EQ(event->EndTime, Base::DateTime(2024, 3, 6, 8, 0, 0));
    EXPECT_EQ(event->Data, "");
    EXPECT_EQ(event->Meta, "5");
    EXPECT_EQ(event->ToString(), "[Event: Id=12, Name=Spring, StartTime=" + event->StartTime.ToString() +
                                     ", EndTime=" + event->EndTime.ToString() + ", Data=, Meta=5]");
}

TEST(PollServiceModel, DatesReadTheSameWhateverTheRegionalSettings) {
    // A month-first date stays month-first under a day-first locale.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because the text setlocale returns may be overwritten by the next setlocale call, and
    // the loop makes several.
    const std::string saved = previous ? previous : "C";
    for (const char* locale : {"C", "de_DE.UTF-8", "en_GB.UTF-8"}) {
        // A null result means this machine lacks the locale, and the locale is then left
        // unchanged. "C" exists everywhere, so at least one pass runs.
        if (std::setlocale(LC_ALL, locale) == nullptr) continue;
        auto event = Read<Event>(kEvent);
        ASSERT_NE(event, nullptr) << locale;
        EXPECT_EQ(event->EndTime, Base::DateTime(2024, 3, 6, 8, 0, 0)) << locale;
    }
    std::setlocale(LC_ALL, saved.c_str());
    // A date in no invariant form is not guessed at.
    EXPECT_EQ(Read<Event>(R"({"id":1,"name":"n","start_time":"6.3.2024","end_time":null,"data":"","meta":""})"),
              nullptr);
}

TEST(PollServiceModel, CompletionDateIsOptional) {
    // A missing member and an explicit null must read alike: the poll is still created, without a
    // date.
    for (const std::string& extra : {std::string(), std::string(R"(,"completion_date":null)")}) {
        auto poll = Read<Poll>(PollWith(extra));
        ASSERT_NE(poll, nullptr) << extra;
        EXPECT_FALSE(poll->CompletionDate.has_value()) << extra;
    }
    // Yet another date form, with a blank in place of the T.
    auto poll = Read<Poll>(PollWith(R"(,"completion_date":"2024-04-01 10:00:00")"));
    ASSERT_NE(poll, nullptr);
    ASSERT_TRUE(poll->CompletionDate.has_value());
    EXPECT_EQ(*poll->CompletionDate, Base::DateTime(2024, 4, 1, 10, 0, 0));
    EXPECT_EQ(poll->ToString(), "[Poll: Id=3, Name=P, Questions=[Question: Language=en, Name=Best world?, "
                                "Responses=[Ice, Fire]], CompletionDate=" +
                                    poll->CompletionDate->ToString() + "]");
}

TEST(PollServiceModel, ResponsesLoseEveryTrailingCommaAndBlank) {
    struct Case {
        const char* responses;
        const char* expected;
    };
    // Trimming works on the end of the joined text, not on each response. "Fire, ," loses its own
    // comma and blanks too, leaving "Ice, Fire", but the blank inside "a b" and the separator
    // after it stay. An empty list gives empty text.
    const Case cases[] = {
        {R"(["Ice","Fire "])", "Ice, Fire"},
        {R"(["Ice","Fire, ,"])", "Ice, Fire"},
        {R"(["a b","c"])", "a b, c"},
        {"[]", ""},
    };
    for (const Case& c : cases) {
        auto question = Read<Question>(std::string(R"({"language":"en","name":"q","responses":)") + c.responses + "}");
        ASSERT_NE(question, nullptr) << c.responses;
        EXPECT_EQ(question->ResonsesString(), c.expected) << c.responses;
    }
}

TEST(PollServiceModel, ResultsKeepTheirOrder) {
    // 5.0 has no fraction and is read as the integer 5.
    auto result = Read<QuestionAndResult>(R"({"language":"en","name":"q","responses":["x","y"],"results":[3,5.0]})");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Results, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(result->ToString(), "[QuestionAndResult: Language=en, Name=q, Responses=[x, y], Results=[3, 5]]");
}

TEST(PollServiceModel, AnEventThatFailsFailsItsEntryWithTwoLinesEach) {
    // Created before the read, so that the lines logged during it are caught.
    ZephronLines log;
    // start_time is a number here, which is not accepted as a date. That fails the event, and
    // through it the entry, although the poll beside it is well formed.
    const std::string badEvent =
        R"({"id":1,"name":"n","start_time":1712000000,"end_time":"2024-01-01","data":"","meta":""})";
    EXPECT_EQ(Read<PollAndEvent>(R"({"event":)" + badEvent + R"(,"poll":)" + PollWith("") + "}"), nullptr);

    using Corvane::Core::ConsoleSeverity;
    // Two lines from the event, then two from the entry around it. In each pair the first gives
    // the reason and the second shows the data that was being read. The exact count also guards
    // the indexing below.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].first, ConsoleSeverity::Info);  // Verbose
    EXPECT_NE(log.lines[0].second.find("start_time"), std::string::npos) << log.lines[0].second;
    EXPECT_NE(log.lines[1].second.find(R"("start_time":1712000000)"), std::string::npos) << log.lines[1].second;
    EXPECT_EQ(log.lines[2].first, ConsoleSeverity::Error);  // Exception
    EXPECT_NE(log.lines[2].second.find("Event initiation failed."), std::string::npos);
    EXPECT_EQ(log.lines[3].first, ConsoleSeverity::Error);
    EXPECT_NE(log.lines[3].second.find(R"("poll":)"), std::string::npos);
}

TEST(PollServiceModel, MissingOrMalformedPartsGiveNoRecord) {
    struct Case {
        const char* what;
        // Answers true when no record came out. A callable lets the cases use different record
        // types, which a table of texts alone could not.
        std::function<bool()> readsNothing;
    };
    const std::vector<Case> cases = {
        {"event without meta", [] { return !Read<Event>(R"({"id":1,"name":"n","start_time":null,"end_time":null,"data":""})"); }},
        {"event with a list name", [] { return !Read<Event>(R"({"id":1,"name":[],"start_time":null,"end_time":null,"data":"","meta":""})"); }},
        {"poll with a bad question", [] { return !Read<Poll>(R"({"id":1,"name":"n","data":[5]})"); }},
        {"poll without questions", [] { return !Read<Poll>(R"({"id":1,"name":"n"})"); }},
        {"result not a number", [] { return !Read<QuestionAndResult>(R"({"language":"","name":"","responses":[],"results":["x"]})"); }},
        {"entry without poll", [] { return !Read<PollAndEvent>(R"({"event":)" + kEvent + "}"); }},
        {"no data", [] { return !Question::CreateFromDataTree(nullptr); }},
    };
    // The name of the case is printed because a failed check would otherwise show only that some
    // callable returned false.
    for (const Case& c : cases) EXPECT_TRUE(c.readsNothing()) << c.what;
}

}  // namespace
