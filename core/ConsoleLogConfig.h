/*
 * Holds the settings a logger is set up from. The log hub reads them through ILogConfig, while a
 * console logger needs the concrete ConsoleLogConfig for its colour and timestamp flag. The data
 * members are public because the content registration binds to them by member pointer.
 */
#pragma once
#include <memory>
#include <string>

#include "core/LogLevel.h"

namespace Corvane::Core {

struct LogColour {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const LogColour&, const LogColour&) = default;
};

// The numbers index ConsoleLogConfig::ColourMap, so a new colour needs an entry there and a wider
// range check wherever the index is tested against 9.
enum class ColourEnum : int32_t { Black = 0, Blue = 1, Cyan = 2, Green = 3, Grey = 4, Magenta = 5, Red = 6, White = 7, Yellow = 8 };

class ILogConfig {
public:
    virtual ~ILogConfig() = default;
    virtual const std::string& CategoryName() const = 0;
    virtual LogLevel EnabledLogLevels() const = 0;
    virtual bool PlaceHolder() const = 0;
    // Copies the config with its concrete type, so the hub can keep one after the caller's object
    // is gone.
    virtual std::unique_ptr<ILogConfig> Clone() const = 0;
};

// One category's console settings; also the element of the authored list of
// log settings, so its fields keep their authored names and order.
class ConsoleLogConfig : public ILogConfig {
public:
    static const LogColour Black, Blue, Cyan, Green, Grey, Magenta, Red, White, Yellow;
    static const LogColour ColourMap[9];

    ConsoleLogConfig() = default;
    ConsoleLogConfig(std::string categoryName, bool includeTimestamp, LogLevel logLevel, bool placeHolder);
    ConsoleLogConfig(std::string categoryName, bool includeTimestamp, LogLevel logLevel, LogColour colour,
                     bool placeHolder);
    ConsoleLogConfig(std::string categoryName, bool includeTimestamp, LogLevel logLevel, ColourEnum colour,
                     bool placeHolder);
    ConsoleLogConfig(const ConsoleLogConfig&) = default;
    ConsoleLogConfig& operator=(const ConsoleLogConfig&) = default;

    const std::string& CategoryName() const override { return m_categoryName; }
    LogLevel EnabledLogLevels() const override { return m_enabledLogLevels; }
    bool PlaceHolder() const override { return m_placeHolder; }
    std::unique_ptr<ILogConfig> Clone() const override { return std::make_unique<ConsoleLogConfig>(*this); }
    bool IncludeTimestamp() const { return m_includeTimestamp; }
    const LogColour& RenderColor() const { return m_color; }

    // Authored fields (read by the content loader).
    std::string m_categoryName;
    bool m_includeTimestamp = true;
    // NoVerbose is 30, so a logger tests Verbose as 1 & 30 = 0 and declines it.
    LogLevel m_enabledLogLevels = LogLevel::NoVerbose;
    LogColour m_color;
    // False marks the config as authored, which lets it take over placeholder loggers of its
    // category.
    bool m_placeHolder = false;
};

}  // namespace Corvane::Core
