#pragma once
// One world of levels: its mode, index, music, visuals and leaderboard board
// are set by hand; its title and levels come from the level importer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/ScoresSection.h"
#include "shell/audio/AudioId.h"

namespace Engine {
class Template;
}

namespace Vitrel::Gameplay {

class WorldData : public Engine::DataAsset {
public:
    using LevelList = std::vector<std::shared_ptr<LevelData>>;

    Gameplay::GameMode GameMode() const { return _gameMode; }
    int32_t WorldIndex() const { return _worldIndex; }
    const std::string& TitleKey() const { return _title; }
    const std::string& WorldName() const { return _worldName; }
    const std::string& FlavourText() const { return _flavourText; }
    const LevelList& Levels() const { return _levelDatas; }
    Audio::AudioId Music() const { return _music; }
    const std::shared_ptr<Engine::Template>& WorldVisual() const { return _worldVisual; }
    Gameplay::ScoresSection ScoresSection() const { return m_scoresSection; }
    // By the index alone, whatever the mode.
    bool IsLastWorld() const { return _worldIndex == 9; }

    int32_t LevelCount() const { return static_cast<int32_t>(_levelDatas.size()); }
    // Throws Base::ArgumentOutOfRangeException outside 0..LevelCount()-1.
    const std::shared_ptr<LevelData>& Level(int32_t index) const;

    // Takes the other world's title and levels (the same level records).
    void Fill(const WorldData& other);
    void Fill(std::string title, LevelList levels);

    Gameplay::GameMode _gameMode = Gameplay::GameMode::Classic;
    int32_t _worldIndex = 0;
    std::string _worldName;
    std::string _flavourText;
    Audio::AudioId _music{};
    std::shared_ptr<Engine::Template> _worldVisual;
    Gameplay::ScoresSection m_scoresSection = Gameplay::ScoresSection::Invalid;
    std::string _title;
    LevelList _levelDatas;
};

// One wave of the endless and time-attack modes.
class EndlessWaveData : public Engine::ContentObject {
public:
    EndlessWaveData() = default;
    EndlessWaveData(std::string name, std::string levelLabel, int32_t waveLength, int32_t minBrickNumber,
                    bool timeoutSets, std::vector<int32_t> brickSetIds);

    const std::string& Name() const { return _name; }
    const std::string& LevelLabel() const { return _levelLabel; }
    float WaveLength() const { return _waveLength; }
    // The next wave may spawn only when at most this many bricks remain.
    int32_t MinBricks() const { return _minBricks; }
    const std::vector<int32_t>& BrickSetIds() const { return _brickSetIds; }

    // 0 for a wave of length 0 or less, else one of the wave's sets drawn
    // uniformly. Throws Base::ArgumentOutOfRangeException when a wave with a
    // length has no sets to draw from.
    int32_t GetBrickSetID() const;
    // Copies all six fields.
    void Fill(const EndlessWaveData& other);

    std::string _name;
    std::string _levelLabel;
    float _waveLength = 0.0f;
    int32_t _minBricks = 0;
    bool _timeoutSets = false;  // carried from the wave file, not read at play time
    std::vector<int32_t> _brickSetIds;
};

}  // namespace Vitrel::Gameplay
