/*
 * Builds the poll records from JSON and renders them as text. Each CreateFromDataTree goes through
 * the Create template, which makes an empty record, runs its Initialise and turns an exception
 * into log lines and a null. Failures climb: an unreadable question fails its poll, and a failed
 * poll or event fails the PollAndEvent around it. Initialise itself throws, so code that calls it
 * directly has to deal with the exception.
 */
#include "backend/services/liveops/PollServiceModel.h"

#include <functional>

#include "backend/ZephronLogID.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services::PollServiceModel {

using Auth::Model::AnswerValue;

namespace {

// Event asks for Verbose and the other records for Exception. A failed event inside a PollAndEvent
// therefore shows up twice: quietly for itself, then as an exception for the record around it.
enum class FailureLevel { Verbose, Exception };

void LogFailure(FailureLevel level, const std::string& error, const Core::JSONObject* dataTree) {
    const std::string data = dataTree ? Core::JSON::Serialise(Core::JSONValue(*dataTree)) : std::string("null");
    // The error and the data are logged as separate entries, error first. The verbose call passes
    // the text as an argument to "{0}", so braces in the JSON are not read as placeholders.
    for (const std::string& line : {error, data}) {
        if (level == FailureLevel::Verbose) Core::Log::Verbose(LogID::ZEPHRON(), "{0}", line);
        else Core::Log::Exception(LogID::ZEPHRON(), line);
    }
}

// Runs the record's reading; any error is logged and gives null.
template <typename T>
std::shared_ptr<T> Create(const Core::JSONObject* dataTree, FailureLevel level) {
    // A record whose reading stops halfway is dropped with the exception, so callers get either a
    // fully read record or null. Only std::exception and its descendants are caught.
    try {
        auto record = std::make_shared<T>();
        record->Initialise(dataTree);
        return record;
    } catch (const std::exception& e) {
        LogFailure(level, e.what(), dataTree);
        return nullptr;
    }
}

// Callers pass null for an element that is not an object, and this turns it into a clear error
// before any member is read.
void RequireData(const Core::JSONObject* dataTree) {
    if (dataTree == nullptr) throw Base::ArgumentNullException("Data not given.");
}

// A date-time text read in the invariant forms, so every device reads the
// same moment whatever its regional settings; null is the zero date-time.
Base::DateTime DateOf(const Core::JSONValue& value, std::string_view key) {
    if (value.IsNull()) return Base::DateTime();
    return AnswerValue::ToDateTime(value, key);
}

const Core::JSONObject* ObjectOrNull(const Core::JSONValue& value) {
    return value.IsObject() ? &value.AsObject() : nullptr;
}

// Every text followed by ", ", then every trailing comma and blank removed.
std::string JoinTrimmed(const std::vector<std::string>& texts) {
    // "Yes" and "No" become "Yes, No, " and then "Yes, No". The trimming works on characters, not
    // on separators, so a comma or blank at the end of the last text goes too, and an empty last
    // text leaves no trace: "A" and "" give "A".
    std::string joined;
    for (const std::string& text : texts) joined += text + ", ";
    while (!joined.empty() && (joined.back() == ',' || joined.back() == ' ')) joined.pop_back();
    return joined;
}

}  // namespace

// ---- Event

std::shared_ptr<Event> Event::CreateFromDataTree(const Core::JSONObject* dataTree) {
    return Create<Event>(dataTree, FailureLevel::Verbose);
}

void Event::Initialise(const Core::JSONObject* dataTree) {
    RequireData(dataTree);
    Id = AnswerValue::ToInt32(AnswerValue::Required(dataTree, "id"), "id");
    Name = AnswerValue::ToText(AnswerValue::Required(dataTree, "name"), "name");
    // Both times may be null, which gives the zero date-time, but the members themselves are still
    // asked for as required.
    StartTime = DateOf(AnswerValue::Required(dataTree, "start_time"), "start_time");
    EndTime = DateOf(AnswerValue::Required(dataTree, "end_time"), "end_time");
    Data = AnswerValue::ToText(AnswerValue::Required(dataTree, "data"), "data");
    Meta = AnswerValue::ToText(AnswerValue::Required(dataTree, "meta"), "meta");
}

std::string Event::ToString() const {
    return Base::Format("[Event: Id={0}, Name={1}, StartTime={2}, EndTime={3}, Data={4}, Meta={5}]", Id, Name,
                        StartTime.ToString(), EndTime.ToString(), Data, Meta);
}

// ---- Question

std::shared_ptr<Question> Question::CreateFromDataTree(const Core::JSONObject* dataTree) {
    return Create<Question>(dataTree, FailureLevel::Exception);
}

void Question::Initialise(const Core::JSONObject* dataTree) {
    RequireData(dataTree);
    Language = AnswerValue::ToText(AnswerValue::Required(dataTree, "language"), "language");
    Name = AnswerValue::ToText(AnswerValue::Required(dataTree, "name"), "name");
    // Clearing first lets the same record be read again without doubling its responses.
    Responses.clear();
    for (const Core::JSONValue& response : AnswerValue::RequiredList(dataTree, "responses"))
        Responses.push_back(AnswerValue::ToText(response, "responses"));
}

std::string Question::ResonsesString() const { return JoinTrimmed(Responses); }

std::string Question::ToString() const {
    return Base::Format("[Question: Language={0}, Name={1}, Responses=[{2}]]", Language, Name, ResonsesString());
}

// ---- QuestionAndResult

std::shared_ptr<QuestionAndResult> QuestionAndResult::CreateFromDataTree(const Core::JSONObject* dataTree) {
    return Create<QuestionAndResult>(dataTree, FailureLevel::Exception);
}

void QuestionAndResult::Initialise(const Core::JSONObject* dataTree) {
    // The base reading comes first because it also rejects a null dataTree. Responses and Results
    // are filled independently and their lengths are not compared, so code that pairs them by
    // index must check both sizes.
    Question::Initialise(dataTree);
    Results.clear();
    for (const Core::JSONValue& result : AnswerValue::RequiredList(dataTree, "results"))
        Results.push_back(AnswerValue::ToInt32(result, "results"));
}

std::string QuestionAndResult::ToString() const {
    std::vector<std::string> results;
    // The numbers become texts so that JoinTrimmed can serve both lists: 3 and 5 give "3, 5".
    for (int32_t result : Results) results.push_back(std::to_string(result));
    return Base::Format("[QuestionAndResult: Language={0}, Name={1}, Responses=[{2}], Results=[{3}]]", Language, Name,
                        ResonsesString(), JoinTrimmed(results));
}

// ---- Poll

std::shared_ptr<Poll> Poll::CreateFromDataTree(const Core::JSONObject* dataTree) {
    return Create<Poll>(dataTree, FailureLevel::Exception);
}

void Poll::Initialise(const Core::JSONObject* dataTree) {
    RequireData(dataTree);
    Id = AnswerValue::ToInt32(AnswerValue::Required(dataTree, "id"), "id");
    Name = AnswerValue::ToText(AnswerValue::Required(dataTree, "name"), "name");
    // The questions are gathered in a local list and moved over at the end, so a failure partway
    // leaves Questions as it was.
    std::vector<std::shared_ptr<Question>> questions;
    for (const Core::JSONValue& element : AnswerValue::RequiredList(dataTree, "data")) {
        std::shared_ptr<Question> question = Question::CreateFromDataTree(ObjectOrNull(element));
        // One unreadable question fails the whole poll, so Questions holds no nulls after a
        // successful reading.
        if (!question) throw Base::FormatException("Question initiation failed.");
        questions.push_back(std::move(question));
    }
    Questions = std::move(questions);
    // This member is read with Find because it may be absent. Null is tested here too, since
    // DateOf would turn it into the zero date-time, which would look like a real completion date.
    // In both cases reset() also removes a date from an earlier reading.
    const Core::JSONValue* completion = dataTree->Find("completion_date");
    if (completion != nullptr && !completion->IsNull()) CompletionDate = DateOf(*completion, "completion_date");
    else CompletionDate.reset();
}

std::string Poll::ToString() const {
    std::vector<std::string> questions;
    // A null question gives an empty text, which keeps ToString usable on a poll whose Questions
    // were filled by other means.
    for (const auto& question : Questions) questions.push_back(question ? question->ToString() : std::string());
    return Base::Format("[Poll: Id={0}, Name={1}, Questions={2}, CompletionDate={3}]", Id, Name, JoinTrimmed(questions),
                        CompletionDate ? CompletionDate->ToString() : std::string());
}

// ---- PollAndEvent

std::shared_ptr<PollAndEvent> PollAndEvent::CreateFromDataTree(const Core::JSONObject* dataTree) {
    return Create<PollAndEvent>(dataTree, FailureLevel::Exception);
}

void PollAndEvent::Initialise(const Core::JSONObject* dataTree) {
    RequireData(dataTree);
    // Inside this class the member Event hides the type of the same name, hence the qualified
    // call. The member must be present, and a value that is not an object ends in the failure
    // below.
    Event = PollServiceModel::Event::CreateFromDataTree(ObjectOrNull(AnswerValue::Required(dataTree, "event")));
    if (!Event) throw Base::FormatException("Event initiation failed.");
    // The poll is read only after the event succeeded, so a bad event ends the reading before any
    // question is looked at.
    Poll = PollServiceModel::Poll::CreateFromDataTree(ObjectOrNull(AnswerValue::Required(dataTree, "poll")));
    if (!Poll) throw Base::FormatException("Poll initiation failed.");
}

std::string PollAndEvent::ToString() const {
    // Both pointers are tested, so a record that was never initialised can still be printed, with
    // empty texts in their places.
    return Base::Format("[PollAndEvent: Event={0}, Poll={1}]", Event ? Event->ToString() : std::string(),
                        Poll ? Poll->ToString() : std::string());
}

}  // namespace Corvane::Zephron::Services::PollServiceModel
