#pragma once
// Shared by the platform bridge tests: a temporary data folder, scoped
// environment variables, and a proxy that records what the Java side tells it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/JavaProxy.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace Engine::Testing {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-platform-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
        m_folder = pattern;
        Storage::SetDataFolderOverride(m_folder);
    }
    ~TempDataFolder() {
        Storage::SetDataFolderOverride({});
        std::filesystem::remove_all(m_folder);
    }
    // What a new run of the application on the same folder sees.
    void Restart() { Storage::SetDataFolderOverride(m_folder); }
    const std::filesystem::path& Path() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1);
        else unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// One call the Java side made on a proxy.
struct Heard {
    std::string interfaceName;
    std::string method;
    JavaArgs arguments;
    std::thread::id thread;
};

// Proxies sharing one log, so the order across proxies shows.
class HeardLog {
public:
    std::shared_ptr<JavaProxy> Proxy(const std::string& interfaceName) {
        return std::make_shared<FunctionJavaProxy>(
            interfaceName, [this, interfaceName](const std::string& method, const JavaArgs& arguments) {
                std::lock_guard lock(m_mutex);
                m_heard.push_back(Heard{interfaceName, method, arguments, std::this_thread::get_id()});
                return JavaValue();
            });
    }
    std::vector<Heard> Take() {
        std::lock_guard lock(m_mutex);
        std::vector<Heard> heard;
        heard.swap(m_heard);
        return heard;
    }

private:
    std::mutex m_mutex;
    std::vector<Heard> m_heard;
};

}  // namespace Engine::Testing
