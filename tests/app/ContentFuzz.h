#pragma once
// Content files under fuzz, with every type the game registers: one input is
// parsed, loaded as a resource file and loaded as a scene (whose objects then
// live one frame). Whatever the bytes, nothing may raise, crash or trip a
// sanitizer: problems are logged and the load answers null or builds what it
// can. Shared by the mutation test and the libFuzzer entry point.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "core/Console.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace ContentFuzz {

inline std::filesystem::path ShippedContent() {
    const char* dir = std::getenv("VITREL_CONTENT_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(VITREL_TEST_SOURCE_DIR) / "content";
}

// A value for the n-th field of a generated seed: every kind in turn, and
// the two kinds of reference.
inline std::string FieldValue(size_t n) {
    static const char* const values[] = {"1",    "\"a\"", "[]",  "{}",    "true",
                                         "null", "1.5",   "-1", "{\"$ref\": \"Placeholder/Circle\"}",
                                         "{\"$local\": 1}"};
    return values[n % std::size(values)];
}

// The seeds: every shipped JSON file of Resources and Scenes, then, for each
// registered type, a file of that type with each of its fields set, or for a
// component a scene whose one object carries it.
inline std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"Resources", "Scenes"}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedContent() / folder, error))
            if (entry.path().extension() == ".json" && entry.path().stem() != "UnicodeData") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const Engine::ContentTypeInfo* info : Engine::ContentRegistry::All()) {
        std::string object = "{\"$type\": \"" + info->name + "\", \"$id\": 1";
        size_t n = 0;
        for (const Engine::ContentTypeInfo* i = info; i != nullptr; i = Engine::ContentRegistry::BaseOf(*i))
            for (const Engine::ContentField& field : i->fields) object += ", \"" + field.name + "\": " + FieldValue(n++);
        object += "}";
        if (info->isComponent) {
            seeds.push_back("{\"$type\": \"Scene\", \"objects\": [{\"name\": \"Fuzz\", \"$id\": 2, \"components\": [" + object +
                            "]}]}");
        } else {
            seeds.push_back(object);
        }
    }
    return seeds;
}

// A content root of its own: the shipped folders linked in, so references
// resolve, beside the input written as Resources/FuzzInput.json and
// Scenes/FuzzInput.json.
class Rig {
public:
    Rig() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-content-fuzz-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        std::error_code error;
        for (const auto& top : std::filesystem::directory_iterator(ShippedContent(), error)) {
            const std::string name = top.path().filename().string();
            if (name != "Resources" && name != "Scenes") {
                std::filesystem::create_symlink(top.path(), m_root / name);
                continue;
            }
            std::filesystem::create_directories(m_root / name);
            for (const auto& entry : std::filesystem::directory_iterator(top.path(), error))
                std::filesystem::create_symlink(entry.path(), m_root / name / entry.path().filename());
        }
        Engine::ContentPaths::SetRootOverride(m_root);
        m_engineSink = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
        m_consoleSink = Corvane::Core::Console::SetSink([](Corvane::Core::ConsoleSeverity, const std::string&) {});
        RegisterGameContent();
        Engine::ContentScenes::Attach(m_app);
        Engine::ContentScenes::Register(m_app.scenes(), "FuzzInput");
        m_app.scenes().RegisterScene("FuzzEmpty", [](Engine::Scene&) {});
    }
    ~Rig() {
        m_app.scenes().LoadScene("FuzzEmpty");
        m_app.Frame(0.0);
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        Engine::Debug::SetSink(std::move(m_engineSink));
        Corvane::Core::Console::SetSink(m_consoleSink);
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Empty when the input passed; otherwise what went wrong.
    std::string Check(std::span<const uint8_t> input) {
        const std::string text(input.begin(), input.end());
        try {
            Engine::ContentNode node;
            std::string error;
            Engine::ParseContentText(text, node, error);

            Write(m_root / "Resources" / "FuzzInput.json", text);
            Engine::Resources::Load<Engine::Asset>("FuzzInput");
            Engine::Resources::UnloadAll();

            Write(m_root / "Scenes" / "FuzzInput.json", text);
            m_app.scenes().LoadScene("FuzzInput");
            m_app.Frame(0.02);  // loads it
            m_app.Frame(0.02);  // its objects wake, start and update
            if (Engine::GameObject::Find("Fuzz") != nullptr) ++m_objectsBuilt;
            m_app.scenes().LoadScene("FuzzEmpty");
            m_app.Frame(0.02);
            Engine::Resources::UnloadAll();
        } catch (const std::exception& e) {
            return std::string("raised: ") + e.what();
        }
        return {};
    }

    // How many inputs built the seeds' object named "Fuzz" in their scene.
    int ObjectsBuilt() const { return m_objectsBuilt; }

private:
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path m_root;
    Engine::Debug::Sink m_engineSink;
    Corvane::Core::Console::Sink m_consoleSink;
    Engine::Application m_app;
    int m_objectsBuilt = 0;
};

}  // namespace ContentFuzz
