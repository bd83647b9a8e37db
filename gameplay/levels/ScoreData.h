#pragma once
// A score amount of one kind: points (ClassicScoreData) or a duration in
// whole milliseconds (TimeScoreData, what boss rush is scored in). Adding
// one kind into the other is a programming error.
#include <cstdint>

namespace Vitrel::Gameplay {

class IScoreData {
public:
    virtual ~IScoreData() = default;
    // Throws Base::NotImplementedException for an amount of another kind.
    virtual void Add(const IScoreData& other) = 0;
    virtual void Add(int64_t other) = 0;
    virtual int64_t LongValue() const = 0;
};

class ClassicScoreData : public IScoreData {
public:
    ClassicScoreData() = default;
    explicit ClassicScoreData(int64_t score) : Score(score) {}

    void Add(const IScoreData& other) override;
    void Add(int64_t other) override { Score += other; }
    int64_t LongValue() const override { return Score; }

    int64_t Score = 0;
};

class TimeScoreData : public IScoreData {
public:
    // Seconds, kept as whole milliseconds (seconds x 1000 in single
    // precision, truncated toward zero).
    explicit TimeScoreData(float seconds);

    void Add(const IScoreData& other) override;
    // Milliseconds.
    void Add(int64_t other) override { Time += other; }
    int64_t LongValue() const override { return Time; }

    int64_t Time = 0;
};

}  // namespace Vitrel::Gameplay
