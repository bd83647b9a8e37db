/*
 * Turns an accepted log call into one text line and sends it to the console, then to the engine's
 * log event. Log builds the line in a member buffer as prefix, message and suffix, and Output
 * picks the severity. The buffer is reused between calls, so calls on one logger must not overlap;
 * the hub keeps threads apart by calling under its lock.
 */
#include "core/Logger.h"

#include <chrono>
#include <ctime>

#include "core/Console.h"
#include "engine/runtime/Debug.h"

namespace Corvane::Core {
namespace {

unsigned char ToByte(float channel) {
    float v = channel * 255.0f;
    // Written as a negated test so that NaN also gives 0. The two clamps keep the cast in range;
    // 0.5 gives 127.5, which is cut to 127.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<unsigned char>(v);
}

// Local wall-clock time as "HH:mm:ss.fff".
std::string Timestamp() {
    // One clock reading serves both parts, so the milliseconds belong to the printed second.
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return buf;
}

}  // namespace

void ConsoleLogger::Initialize(const ILogConfig& config) {
    // Must run first: it checks the config's type and stores the copy that the colour is read
    // from. A colour of {0, 0.5, 1, 1} becomes the hex digits 007FFFFF.
    TLogger::Initialize(config);
    const LogColour& c = Config().RenderColor();
    m_colorString = Base::Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>", ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    // Sampled here, so SetColourize affects a logger only when it is next initialised.
    m_shouldColourize = s_colourize;
}

void ConsoleLogger::AppendPrefix() {
    if (m_shouldColourize) m_sharedStringBuilder += m_colorString;
    m_sharedStringBuilder += "[";
    m_sharedStringBuilder += Config().CategoryName();
    m_sharedStringBuilder += "]";
    if (Config().IncludeTimestamp()) {
        m_sharedStringBuilder += "<";
        m_sharedStringBuilder += Timestamp();
        m_sharedStringBuilder += ">";
    }
    m_sharedStringBuilder += " ";
}

void ConsoleLogger::AppendSuffix() {
    if (m_shouldColourize) m_sharedStringBuilder += "</color>";
}

void ConsoleLogger::Log(LogLevel level, const void* context, std::string_view message, const Base::FormatArg* args,
                        size_t count) {
    m_sharedStringBuilder.clear();
    AppendPrefix();
    // Without arguments, braces in the message are kept as plain text.
    if (count == 0) m_sharedStringBuilder += message;
    else Base::AppendFormatArray(m_sharedStringBuilder, message, args, count);
    AppendSuffix();
    Output(level, context);
}

void ConsoleLogger::Output(LogLevel level, const void*) {
    Engine::LogType type;
    switch (level) {
        case LogLevel::Verbose:
        case LogLevel::Info:
            Console::Write(ConsoleSeverity::Info, m_sharedStringBuilder);
            type = Engine::LogType::Log;
            break;
        case LogLevel::Warning:
            Console::Write(ConsoleSeverity::Warning, m_sharedStringBuilder);
            type = Engine::LogType::Warning;
            break;
        case LogLevel::Error:
            Console::Write(ConsoleSeverity::Error, m_sharedStringBuilder);
            type = Engine::LogType::Error;
            break;
        case LogLevel::Exception:
            Console::Write(ConsoleSeverity::Error, m_sharedStringBuilder);
            type = Engine::LogType::Exception;
            break;
        default:
            // A combined mask such as Info | Warning matches none of the cases, so nothing is
            // written and the event is not raised with an unset type.
            return;
    }
    // Debug consoles and crash reporting listen to the engine's log event.
    Engine::Debug::RaiseLogMessage(type, m_sharedStringBuilder);
}

}  // namespace Corvane::Core
