#pragma once
// Small stand-ins for the level flow's tests: the lines the "Gameplay" log
// category prints, a world progress whose LevelStarted the test raises, and
// a level whose mode, boss bar, music and entity controllers the test sets.
#include <string>
#include <vector>

#include "core/Console.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Vitrel::Gameplay::Testing {

// Keeps every console line (with its severity) while it lives.
class ConsoleLines {
public:
    ConsoleLines() {
        m_previous = Corvane::Core::Console::SetSink(
            [this](Corvane::Core::ConsoleSeverity severity, const std::string& line) { lines.push_back({severity, line}); });
    }
    ~ConsoleLines() { Corvane::Core::Console::SetSink(m_previous); }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    // Lines of that severity, in the "Gameplay" category, whose message is
    // exactly `text` (the category's prefix and colour tags aside).
    int Count(Corvane::Core::ConsoleSeverity severity, const std::string& text) const {
        static const std::string colourEnd = "</color>";
        int n = 0;
        for (const auto& [s, whole] : lines) {
            std::string line = whole;
            if (line.size() >= colourEnd.size() && line.ends_with(colourEnd)) line.resize(line.size() - colourEnd.size());
            size_t at = line.find("[Gameplay]");
            if (at == std::string::npos) continue;
            at += std::string("[Gameplay]").size();
            if (at < line.size() && line[at] == '<') at = line.find('>', at) + 1;  // the timestamp
            if (at < line.size() && line[at] == ' ') ++at;
            n += s == severity && at <= line.size() && line.substr(at) == text;
        }
        return n;
    }

    std::vector<std::pair<Corvane::Core::ConsoleSeverity, std::string>> lines;

private:
    Corvane::Core::Console::Sink m_previous;
};

struct StartedWorld final : Gameplay::WorldProgressController {
    const WorldData* CurrentWorldData() const override { return nullptr; }
};

struct MusicLevel final : Gameplay::LevelController {
    Gameplay::GameMode GameMode() const override { return mode; }
    Gameplay::PitType PitType() const override { return Gameplay::PitType::Node_Pit_001; }
    bool ShowBossBar() const override { return bossBar; }
    Gameplay::LevelEntitiesController* LevelEntitiesController() const override { return entities; }
    // Endless levels draw a track on every read: the test lists the draws.
    Audio::AudioId Music() const override {
        if (draws.empty()) return music;
        return draws[static_cast<size_t>(reads++) % draws.size()];
    }

    void MarkEnded() { m_isLevelEnded = true; }

    Gameplay::GameMode mode = Gameplay::GameMode::Classic;
    bool bossBar = false;
    Gameplay::LevelEntitiesController* entities = nullptr;
    Audio::AudioId music = Audio::AudioId::MusicWorld01Music;
    std::vector<Audio::AudioId> draws;
    mutable int reads = 0;
};

}  // namespace Vitrel::Gameplay::Testing
