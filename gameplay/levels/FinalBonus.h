#pragma once
// One line of the end-of-world bonus queue that the result and end-tally
// screens show: a name (a localisation key, or a level's title) and an
// amount. The counted lines are in Bonus.h; these two only hold amounts.
#include <string>

#include "gameplay/levels/ScoreData.h"

namespace Vitrel::Gameplay {

class IFinalBonus {
public:
    virtual ~IFinalBonus() = default;
    virtual const std::string& Name() const = 0;
    virtual const IScoreData& ScoreAddition() const = 0;
};

// The sum of other lines' points under one name.
class BonusSumm final : public IFinalBonus {
public:
    explicit BonusSumm(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const override { return m_name; }
    const IScoreData& ScoreAddition() const override { return m_scoreAddition; }
    // Throws Base::NotImplementedException for a line that is no points.
    void AddBonus(const IFinalBonus& bonus) { m_scoreAddition.Add(bonus.ScoreAddition()); }

private:
    std::string m_name;
    ClassicScoreData m_scoreAddition;
};

// A boss-rush level's time under the level's title.
class LevelTime final : public IFinalBonus {
public:
    LevelTime(std::string name, float seconds) : m_name(std::move(name)), m_scoreAddition(seconds) {}
    const std::string& Name() const override { return m_name; }
    const IScoreData& ScoreAddition() const override { return m_scoreAddition; }

private:
    std::string m_name;
    TimeScoreData m_scoreAddition;
};

}  // namespace Vitrel::Gameplay
