#pragma once
// One level of a world: its wall, pit, bricks, balls and joints, the clear
// zone of endless waves, and what its title and power-up pacing use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/runtime/Vector2.h"
#include "gameplay/data/LevelEntityData.h"

namespace Vitrel::Gameplay {

class LevelData : public Engine::ContentObject {
public:
    LevelData() = default;
    LevelData(std::string name, std::string label, std::string localKey, int32_t overrideBricksNumber,
              bool showBossBar, Engine::Vector2 clearZoneStart, Engine::Vector2 clearZoneEnd);

    // The label, or the localisation key when the label is empty.
    const std::string& Title() const { return _label.empty() ? _localKey : _label; }
    // Replaces `bricksNumber` with the override when one is set (0 or more).
    void TryOverrideBricksNumber(int32_t& bricksNumber) const;
    bool ShowBossBar() const { return _showBossBar; }

    // A fresh bat record from the pit on every call (a default pit when the
    // level has none).
    LevelBatData LevelBat() const { return MakeBat(0); }
    LevelBatData LevelBatCoop0() const { return MakeBat(0); }
    LevelBatData LevelBatCoop1() const { return MakeBat(1); }

    std::string _label;
    std::string _name;
    std::string _localKey;
    int32_t _overrideBricksNumber = -1;  // -1: pace power-ups by the real brick count
    bool _showBossBar = false;           // what makes a level a boss level
    std::shared_ptr<LevelWallData> LevelWall;
    std::shared_ptr<LevelPitData> LevelPit;
    std::vector<std::shared_ptr<LevelBrickData>> Bricks;
    std::vector<std::shared_ptr<LevelBallData>> Balls;
    std::vector<std::shared_ptr<LevelRevoluteJointData>> RevoluteJoints;
    std::vector<std::shared_ptr<LevelDistanceJointData>> DistanceJoints;
    Engine::Vector2 ClearZoneStart;  // editor coordinates
    Engine::Vector2 ClearZoneEnd;
    int32_t LevelIndex = 0;  // run time: stamped when the world selects the level

private:
    LevelBatData MakeBat(int32_t playerIndex) const;
};

// What a level end condition reads.
class LevelGoalData {
public:
    virtual ~LevelGoalData() = default;
};

class LevelGoalBonusData : public LevelGoalData {};
class LevelGoalLivesData : public LevelGoalData {};

class LevelGoalBricksData : public LevelGoalData {
public:
    explicit LevelGoalBricksData(int32_t amountOfBricks = 0) : AmountOfBricks(amountOfBricks) {}
    int32_t AmountOfBricks = 0;  // negative: the level's initial number of objective bricks
};

class LevelGoalScoreData : public LevelGoalData {
public:
    explicit LevelGoalScoreData(int32_t amountOfScore = 0) : AmountOfScore(amountOfScore) {}
    int32_t AmountOfScore = 0;
};

class LevelGoalTimeData : public LevelGoalData {
public:
    explicit LevelGoalTimeData(float time) : _time(time) {}
    float Time() const { return _time; }

private:
    float _time = 0.0f;  // seconds
};

}  // namespace Vitrel::Gameplay
