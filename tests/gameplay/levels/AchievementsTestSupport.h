#pragma once
// The achievements' log lines as the console prints them, by severity, with
// the category's prefix, timestamp and colour tags taken off.
#include <string>
#include <utility>
#include <vector>

#include "core/Console.h"

namespace AchievementsTest {

class AchievementsLines {
public:
    AchievementsLines() {
        m_previous = Corvane::Core::Console::SetSink(
            [this](Corvane::Core::ConsoleSeverity severity, const std::string& line) { m_lines.push_back({severity, line}); });
    }
    ~AchievementsLines() { Corvane::Core::Console::SetSink(m_previous); }
    AchievementsLines(const AchievementsLines&) = delete;
    AchievementsLines& operator=(const AchievementsLines&) = delete;

    // The messages of that severity in the "Achievements" category, in order.
    std::vector<std::string> Messages(Corvane::Core::ConsoleSeverity severity) const {
        static const std::string prefix = "[Achievements]";
        static const std::string colourEnd = "</color>";
        std::vector<std::string> messages;
        for (const auto& [s, whole] : m_lines) {
            if (s != severity) continue;
            std::string line = whole;
            if (line.ends_with(colourEnd)) line.resize(line.size() - colourEnd.size());
            size_t at = line.find(prefix);
            if (at == std::string::npos) continue;
            at += prefix.size();
            if (at < line.size() && line[at] == '<') at = line.find('>', at) + 1;  // the timestamp
            if (at < line.size() && line[at] == ' ') ++at;
            messages.push_back(line.substr(at));
        }
        return messages;
    }
    // How many messages of any severity begin with `start`.
    int CountStartingWith(const std::string& start) const {
        int n = 0;
        for (auto severity : {Corvane::Core::ConsoleSeverity::Info, Corvane::Core::ConsoleSeverity::Warning,
                              Corvane::Core::ConsoleSeverity::Error})
            for (const std::string& message : Messages(severity)) n += message.starts_with(start);
        return n;
    }
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::pair<Corvane::Core::ConsoleSeverity, std::string>> m_lines;
    Corvane::Core::Console::Sink m_previous;
};

}  // namespace AchievementsTest
