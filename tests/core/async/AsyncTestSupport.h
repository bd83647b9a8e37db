#pragma once
// Helpers for the async tests: a component to run routines on, a probe that
// tells when a routine's locals are destroyed, and the core library's log
// lines, Verbose included.
#include <memory>
#include <string>
#include <vector>

#include "core/Console.h"
#include "core/ConsoleLogConfig.h"
#include "core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace AsyncTests {

struct Host : Engine::Behaviour {};

inline Host* MakeHost(const char* name = "host") { return Engine::GameObject::Create(name)->AddComponent<Host>(); }

// Alive while a routine's local (or parameter) holding it is.
struct Probe {
    std::weak_ptr<int> watch;
    std::shared_ptr<int> Make() {
        auto token = std::make_shared<int>(0);
        watch = token;
        return token;
    }
    bool Alive() const { return !watch.expired(); }
};

// Lines of the core library's category while it lives, with Verbose on and
// without timestamps ("[Core] text").
class CoreLines {
public:
    CoreLines() {
        static const bool s_authored = [] {
            using namespace Corvane::Core;
            LogID::CORE();  // the code-made placeholder first, which the authored config takes over
            Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(ConsoleLogConfig("Core", false, LogLevel::All, false));
            return true;
        }();
        (void)s_authored;
        m_previous = Corvane::Core::Console::SetSink(
            [this](Corvane::Core::ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    }
    ~CoreLines() { Corvane::Core::Console::SetSink(std::move(m_previous)); }
    CoreLines(const CoreLines&) = delete;
    CoreLines& operator=(const CoreLines&) = delete;

    std::vector<std::string> lines;

private:
    Corvane::Core::Console::Sink m_previous;
};

}  // namespace AsyncTests
