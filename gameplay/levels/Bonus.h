#pragma once
// The counted lines of the end-of-world bonus. Each watches one value (a
// counted statistic or a stopwatch) and is counted with its current value at
// the end of levels; what it pays, in units of its points, depends on its
// kind. Lines only ever grow.
#include <cstdint>
#include <string>

#include "gameplay/levels/FinalBonus.h"

namespace Vitrel::Gameplay {

template <typename T>
class Bonus : public IFinalBonus {
public:
    Bonus(std::string name, int64_t minimumScoreAddition)
        : m_name(std::move(name)), _minimumScoreAddition(minimumScoreAddition) {}

    const std::string& Name() const override { return m_name; }
    const IScoreData& ScoreAddition() const override { return _clasicScoreAddition; }
    virtual void Count(T currentValue) = 0;

protected:
    void Pay(int64_t units) { _clasicScoreAddition.Add(units * _minimumScoreAddition); }

    // The value seen at the previous count.
    T _storedValue{};

private:
    std::string m_name;
    ClassicScoreData _clasicScoreAddition;
    int64_t _minimumScoreAddition;
};

// Pays once more every time it is counted with 0.
class BonusBool final : public Bonus<int64_t> {
public:
    using Bonus::Bonus;
    void Count(int64_t currentValue) override;
};

// Pays at its first count, whatever the value; never again.
class OneTimeBonus final : public Bonus<int64_t> {
public:
    using Bonus::Bonus;
    void Count(int64_t currentValue) override;
};

// Pays for the growth since the previous count.
class AccumulatingBonus final : public Bonus<int64_t> {
public:
    using Bonus::Bonus;
    void Count(int64_t currentValue) override;
};

// Pays one unit per whole increment of seconds in the value, at every count;
// nothing paid earlier is taken into account.
class TimeBallBonus final : public Bonus<int64_t> {
public:
    TimeBallBonus(std::string name, int64_t minimumScoreAddition, int64_t timeBonusIncrement)
        : Bonus(std::move(name), minimumScoreAddition), _timeBonusIncrement(timeBonusIncrement) {}
    void Count(int64_t currentValue) override;

private:
    int64_t _timeBonusIncrement;
};

// Counted with a running total of seconds: the time since the previous
// count is the level's, and each whole second under par pays a unit.
class ParTimeBonus final : public Bonus<float> {
public:
    ParTimeBonus(std::string name, int64_t minimumScoreAddition, int64_t timeForLevel)
        : Bonus(std::move(name), minimumScoreAddition), _timeForLevel(timeForLevel) {}
    void Count(float currentValue) override;

private:
    int64_t _timeForLevel;
};

}  // namespace Vitrel::Gameplay
