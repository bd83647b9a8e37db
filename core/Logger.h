#pragma once
// Loggers that the hub fans a call out to: the console logger and the empty
// stand-in for unregistered categories.
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/ConsoleLogConfig.h"

namespace Corvane::Core {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Initialize(const ILogConfig& config) = 0;
    virtual bool CanLog(LogLevel level) const = 0;
    virtual bool IsPlaceHolder() const = 0;
    // One form for every argument count: `args` holds `count` values; with
    // none the message is written verbatim. `context` is an engine object the
    // console may link the line to; the hub always passes none.
    virtual void Log(LogLevel level, const void* context, std::string_view message, const Base::FormatArg* args,
                     size_t count) = 0;
};

template <typename T>
class TLogger : public ILogger {
public:
    const T& Config() const { return m_config; }

    // Accepts any level with one of its bits enabled.
    bool CanLog(LogLevel level) const final { return Any(level & m_config.EnabledLogLevels()); }

    void Initialize(const ILogConfig& config) override {
        const T* typed = dynamic_cast<const T*>(&config);
        if (!typed) throw Base::InvalidCastException();
        m_config = *typed;
    }

protected:
    T m_config;
};

class EmptyLogger final : public ILogger {
public:
    void Initialize(const ILogConfig&) override {}
    bool CanLog(LogLevel) const override { return false; }
    bool IsPlaceHolder() const override { return false; }
    void Log(LogLevel, const void*, std::string_view, const Base::FormatArg*, size_t) override {}
};

class ConsoleLogger final : public TLogger<ConsoleLogConfig> {
public:
    void Initialize(const ILogConfig& config) override;
    bool IsPlaceHolder() const override { return Config().PlaceHolder(); }
    void Log(LogLevel level, const void* context, std::string_view message, const Base::FormatArg* args,
             size_t count) override;

    // Colour markup is only produced inside an editor-like host; never here
    // unless a test asks for it.
    static void SetColourize(bool colourize) { s_colourize = colourize; }

private:
    void AppendPrefix();
    void AppendSuffix();
    void Output(LogLevel level, const void* context);

    inline static bool s_colourize = false;
    std::string m_colorString;
    bool m_shouldColourize = false;
    std::string m_sharedStringBuilder;
};

}  // namespace Corvane::Core
