// Every sound the game plays is in the shipped audio library with a clip:
// each id or event named in the game's code (`AudioId::…`,
// `AudioEventId::…`) or in its content files (a string that is an id's or
// an event's name), once the library has matched the clips of its two
// bundle folders. A sound added to code or content without an entry and a
// placeholder (tools/audio/make_placeholder_sounds.py) fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/audio/AudioLibrary.h"

using namespace Vitrel::Audio;
namespace fs = std::filesystem;

namespace {

// Where each name was met: the first file is enough to find it again.
using Uses = std::map<std::string, std::string>;

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name that starts at `at`, up to the first character a name cannot hold.
std::string NameAt(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    return text.substr(at, end - at);
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path SourceRoot() {
    const char* root = std::getenv("VITREL_SOURCE_DIR");
    return root ? fs::path(root) : fs::path();
}

// The game's own source folders: not its tests, benchmarks, tools, content
// or build trees.
bool IsGameFolder(const std::string& top) {
    static const std::set<std::string> skipped = {"tests", "bench", "tools", "content", "cmake"};
    return !skipped.count(top) && top[0] != '.' && top.rfind("build", 0) != 0;
}

// The two vocabularies name every member; nobody plays them there.
bool IsVocabulary(const fs::path& relative) {
    const std::string name = relative.filename().string();
    return relative.parent_path() == fs::path("shell/audio") &&
           (name.rfind("AudioId.", 0) == 0 || name.rfind("AudioEventId.", 0) == 0);
}

void CodeUses(Uses& ids, Uses& events) {
    const fs::path root = SourceRoot();
    for (const auto& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || !IsGameFolder(top.path().filename().string())) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const fs::path relative = fs::relative(entry.path(), root);
            const std::string ext = relative.extension().string();
            if ((ext != ".h" && ext != ".cpp") || IsVocabulary(relative)) continue;
            const std::string text = Read(entry.path());
            for (auto [prefix, uses] : {std::pair<std::string, Uses*>{"AudioId::", &ids}, {"AudioEventId::", &events}})
                for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
                    if (at > 0 && IsNameChar(text[at - 1])) continue;
                    const std::string name = NameAt(text, at + prefix.size());
                    if (!name.empty() && name != "None") uses->emplace(name, relative.string());
                }
        }
    }
}

void ContentUses(const std::map<std::string, AudioId>& idNames, const std::map<std::string, AudioEventId>& eventNames,
                 Uses& ids, Uses& events) {
    const fs::path root = SourceRoot() / "content";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const fs::path relative = fs::relative(entry.path(), SourceRoot());
        if (relative == fs::path("content/Resources/Audio/AudioLibrary.json")) continue;
        const std::string text = Read(entry.path());
        for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
            const std::string name = NameAt(text, at + 1);
            if (name.empty() || name == "None" || text.compare(at + 1 + name.size(), 1, "\"") != 0) continue;
            if (idNames.count(name)) ids.emplace(name, relative.string());
            else if (eventNames.count(name)) events.emplace(name, relative.string());
            at += name.size() + 1;  // past the closing quote
        }
    }
}

TEST(AudioLibraryCoverage, EverySoundThatCodeAndContentPlayHasAnEntryWithAClip) {
    ASSERT_FALSE(SourceRoot().empty()) << "VITREL_SOURCE_DIR is not set";
    std::map<std::string, AudioId> idNames;
    for (AudioId id : kAudioIdMembers) idNames.emplace(ToString(id), id);
    std::map<std::string, AudioEventId> eventNames;
    for (AudioEventId id : kAudioEventIdMembers) eventNames.emplace(ToString(id), id);

    Uses ids, events;
    CodeUses(ids, events);
    ContentUses(idNames, eventNames, ids, events);
    ASSERT_GT(ids.size(), 20u) << "the scan found too little: is VITREL_SOURCE_DIR the repository?";
    ASSERT_GT(events.size(), 3u);

    RegisterContentTypes();
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    Engine::AudioEngine audio(app, {.openDevice = false});
    auto library = Engine::Resources::Load<AudioLibrary>("Audio/AudioLibrary");
    ASSERT_NE(library, nullptr);
    library->LoadAssetBundles();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!library->AreAudiosLoaded() && std::chrono::steady_clock::now() < deadline) {
        app.RunFrames(1, 0.02);
        std::this_thread::yield();
    }
    ASSERT_TRUE(library->AreAudiosLoaded());

    auto hasClip = [&](AudioId id) {
        AudioElement* element = library->GetAudio(id);
        return element && element->Clip;
    };
    std::string missing;
    for (const auto& [name, where] : ids) {
        auto id = idNames.find(name);
        if (id == idNames.end()) missing += "\n  " + name + " (" + where + "): not an AudioId";
        else if (!hasClip(id->second)) missing += "\n  sound " + name + " (" + where + "): no entry with a clip";
    }
    for (const auto& [name, where] : events) {
        auto id = eventNames.find(name);
        AudioEvent* audioEvent = id == eventNames.end() ? nullptr : library->GetAudioEvent(id->second);
        if (!audioEvent || audioEvent->IDs().empty()) {
            missing += "\n  event " + name + " (" + where + "): not in the library";
            continue;
        }
        for (AudioId member : audioEvent->IDs())
            if (!hasClip(member))
                missing += "\n  event " + name + " (" + where + "): its " + ToString(member) + " has no clip";
    }
    EXPECT_TRUE(missing.empty()) << "played but not in the audio library:" << missing;
    library->Dispose();
}

}  // namespace
