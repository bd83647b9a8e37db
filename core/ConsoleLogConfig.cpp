/*
 * Defines the named log colours, the table that turns a ColourEnum into one, and the constructors
 * that fill a console log config. Each constructor just stores its arguments; the enum form looks
 * its colour up and hands over to the LogColour form.
 */
#include "core/ConsoleLogConfig.h"

namespace Corvane::Core {

const LogColour ConsoleLogConfig::Black{0, 0, 0, 1};
const LogColour ConsoleLogConfig::Blue{0, 0, 1, 1};
const LogColour ConsoleLogConfig::Cyan{0, 1, 1, 1};
const LogColour ConsoleLogConfig::Green{0, 1, 0, 1};
const LogColour ConsoleLogConfig::Grey{0.5f, 0.5f, 0.5f, 1};
const LogColour ConsoleLogConfig::Magenta{1, 0, 1, 1};
const LogColour ConsoleLogConfig::Red{1, 0, 0, 1};
const LogColour ConsoleLogConfig::White{1, 1, 1, 1};
const LogColour ConsoleLogConfig::Yellow{1, 0.92156863f, 0.015686275f, 1};
// Indexed by ColourEnum's numeric value, so the order must follow that enum: Red is 6, and entry 6
// is {1, 0, 0, 1}.
const LogColour ConsoleLogConfig::ColourMap[9] = {
    {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1},
    {1, 0, 1, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}};

// m_color keeps its in-class default, opaque white.
ConsoleLogConfig::ConsoleLogConfig(std::string categoryName, bool includeTimestamp, LogLevel logLevel, bool placeHolder)
    : m_categoryName(std::move(categoryName)),
      m_includeTimestamp(includeTimestamp),
      m_enabledLogLevels(logLevel),
      m_placeHolder(placeHolder) {}

ConsoleLogConfig::ConsoleLogConfig(std::string categoryName, bool includeTimestamp, LogLevel logLevel,
                                   LogColour colour, bool placeHolder)
    : m_categoryName(std::move(categoryName)),
      m_includeTimestamp(includeTimestamp),
      m_enabledLogLevels(logLevel),
      m_color(colour),
      m_placeHolder(placeHolder) {}

// A value outside 0 to 8, such as 12 cast to ColourEnum, falls back to entry 7, White, instead of
// reading past the table.
ConsoleLogConfig::ConsoleLogConfig(std::string categoryName, bool includeTimestamp, LogLevel logLevel,
                                   ColourEnum colour, bool placeHolder)
    : ConsoleLogConfig(std::move(categoryName), includeTimestamp, logLevel,
                       ColourMap[static_cast<int>(colour) >= 0 && static_cast<int>(colour) < 9 ? static_cast<int>(colour) : 7],
                       placeHolder) {}

}  // namespace Corvane::Core
