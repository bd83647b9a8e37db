#pragma once
// Pieces of the private user state suites: a program-wide save over a real
// file in a temporary folder, a local-data handler that records what it is
// handed (and keeps it in that save through the generic handler), and a
// backend user state answered from what the fake server holds.
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/GenericPrivateUserStateLocalDataHandler.h"
#include "core/json/JSON.h"
#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "support/FakeBackend.h"

namespace Vitrel::Tests {

// The program-wide save over <folder>/profile.sav; Reopen reads the file
// again, as the next start would.
class TemporarySave {
public:
    explicit TemporarySave(const std::string& tag) {
        m_folder = std::filesystem::temp_directory_path() /
                   ("vitrel-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++));
        std::filesystem::create_directories(m_folder);
        Reopen();
    }
    ~TemporarySave() {
        // The instance is left over an empty store, so later tests write nowhere near this folder.
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>("profile", m_folder / "gone"));
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    void Reopen() {
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>("profile", m_folder));
    }
    Corvane::Core::KVS::DefaultSave& Save() { return Corvane::Core::KVS::DefaultSave::Instance(); }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    static inline int s_count = 0;
    std::filesystem::path m_folder;
};

// One SaveLocalData call; the data as compact JSON text, none for null.
struct HandedState {
    std::optional<std::string> version;
    bool writtenToServer = false;
    std::optional<std::string> data;
    friend bool operator==(const HandedState&, const HandedState&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const HandedState& h) {
    return out << "(" << h.version.value_or("<none>") << ", " << h.writtenToServer << ", " << h.data.value_or("null")
               << ")";
}

class RecordingHandler : public Corvane::Zephron::Services::IPrivateUserStateLocalDataHandler {
public:
    Corvane::Zephron::Services::StoredUserState LoadLocalData() override { return m_inner.LoadLocalData(); }
    void SaveLocalData(const std::optional<std::string>& version, bool writtenToServer,
                       const Corvane::Core::JSONObject* data) override {
        std::optional<std::string> text;
        if (data != nullptr) text = Corvane::Core::JSON::Serialise(Corvane::Core::JSONValue(*data));
        saves.push_back({version, writtenToServer, text});
        m_inner.SaveLocalData(version, writtenToServer, data);
    }
    std::vector<HandedState> saves;

private:
    Corvane::Zephron::Services::GenericPrivateUserStateLocalDataHandler m_inner;
};

// The backend's private user state: a load answers the held copy ({} when
// there is none); an update or resolve naming the held version (or any,
// while none is held) is accepted under a new version, others get the
// held copy as a conflict.
class StateServer {
public:
    void Install(FakeBackend& backend) {
        backend.Handle("/user/state/load", [this](const FakeBackendRequest&) {
            std::lock_guard lock(m_mutex);
            if (!m_version) return FakeBackendAnswer{200, "{}"};
            return FakeBackendAnswer{200, nlohmann::json{{"state", {{"version", *m_version}, {"data", m_data}}}}.dump()};
        });
        for (const char* path : {"/user/state/update", "/user/state/resolve"})
            backend.Handle(path, [this](const FakeBackendRequest& request) { return Write(request); });
    }
    void Hold(const std::string& version, nlohmann::json data) {
        std::lock_guard lock(m_mutex);
        m_version = version;
        m_data = std::move(data);
    }
    std::optional<std::string> Version() {
        std::lock_guard lock(m_mutex);
        return m_version;
    }
    nlohmann::json Data() {
        std::lock_guard lock(m_mutex);
        return m_data;
    }

private:
    FakeBackendAnswer Write(const FakeBackendRequest& request) {
        std::lock_guard lock(m_mutex);
        const nlohmann::json& sent = request.msg["state"];
        if (m_version && sent["version"] != *m_version)
            return {200, nlohmann::json{{"conflict", {{"version", *m_version}, {"data", m_data}}}}.dump()};
        m_version = "v" + std::to_string(++m_issued + 100);
        m_data = sent["data"];
        return {200, nlohmann::json{{"state", {{"version", *m_version}}}}.dump()};
    }

    std::mutex m_mutex;
    std::optional<std::string> m_version;
    nlohmann::json m_data = nlohmann::json::object();
    int m_issued = 0;
};

}  // namespace Vitrel::Tests
