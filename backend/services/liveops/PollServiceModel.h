#pragma once
// The records of the poll service: a poll event (its window and texts), a
// poll with its questions, a question with its possible responses, and a
// question with the votes counted for it.
//
// Each CreateFromDataTree answers the record, or null after two log lines
// (the error, then the data it was given); Initialise throws instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::PollServiceModel {

class Event {
public:
    int32_t Id = 0;
    std::string Name;
    Base::DateTime StartTime;
    Base::DateTime EndTime;
    std::string Data;
    std::string Meta;

    // Logs at Verbose: a poll entry that fails because of its event says so
    // again at Exception.
    static std::shared_ptr<Event> CreateFromDataTree(const Core::JSONObject* dataTree);
    void Initialise(const Core::JSONObject* dataTree);
    std::string ToString() const;
};

class Question {
public:
    virtual ~Question() = default;

    std::string Language;
    std::string Name;
    std::vector<std::string> Responses;

    static std::shared_ptr<Question> CreateFromDataTree(const Core::JSONObject* dataTree);
    virtual void Initialise(const Core::JSONObject* dataTree);
    // "a, b": the responses joined, without trailing commas or blanks.
    virtual std::string ResonsesString() const;
    virtual std::string ToString() const;
};

class QuestionAndResult : public Question {
public:
    std::vector<int32_t> Results;

    static std::shared_ptr<QuestionAndResult> CreateFromDataTree(const Core::JSONObject* dataTree);
    void Initialise(const Core::JSONObject* dataTree) override;
    std::string ToString() const override;
};

class Poll {
public:
    int32_t Id = 0;
    std::string Name;
    std::vector<std::shared_ptr<Question>> Questions;
    std::optional<Base::DateTime> CompletionDate;

    static std::shared_ptr<Poll> CreateFromDataTree(const Core::JSONObject* dataTree);
    void Initialise(const Core::JSONObject* dataTree);
    std::string ToString() const;
};

class PollAndEvent {
public:
    std::shared_ptr<PollServiceModel::Event> Event;
    std::shared_ptr<PollServiceModel::Poll> Poll;

    static std::shared_ptr<PollAndEvent> CreateFromDataTree(const Core::JSONObject* dataTree);
    void Initialise(const Core::JSONObject* dataTree);
    std::string ToString() const;
};

}  // namespace Corvane::Zephron::Services::PollServiceModel
