/*
 * Makes the .json entries of the Scenes folder loadable by name and, on load, reads, parses and
 * builds them into the scene. Attach is the entry point: it installs the per-frame pump and
 * registers the scenes, whose callbacks later run Build, which passes the text to BuildFromText.
 * Failures are logged, not returned, so a scene that cannot be read or parsed gets no objects from
 * here.
 */
#include "engine/content/ContentScenes.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "base/Format.h"
#include "engine/content/AssetBundleRequest.h"
#include "engine/content/ContentLog.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentTree.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameSystem.h"

namespace Engine::ContentScenes {
namespace {

bool ReadWhole(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = std::move(buffer).str();
    // An empty file counts as read and is left for the parser to judge.
    return !in.bad();
}

void Build(Scene& scene, const std::string& name) {
    std::filesystem::path file = ContentPaths::Root() / "Scenes" / (name + ".json");
    std::string label = "Scenes/" + name + ".json";
    std::string text;
    std::error_code ec;
    // Checked before opening, as some platforms let a stream open a folder. The error_code
    // overloads keep a file system error from throwing.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        ContentLog::Error(Base::Format("Scene '{0}' cannot be read: {1} is not a file", name, label));
        return;
    }
    if (!ReadWhole(file, text)) {
        ContentLog::Error(Base::Format("Scene '{0}' is missing: no file {1}", name, label));
        return;
    }
    BuildFromText(scene, text, name, label);
}

// Completes asynchronous loads and bundle requests before the frame's
// callbacks run; in lockstep with the frames under a simulated clock.
class AsyncPump final : public IFrameSystem {
public:
    void PollEvents() override {
        const Application* app = Application::Current();
        Resources::PumpAsyncLoads(app && app->simulatedClock());
        AssetBundleRequest::PumpAll();
    }
};

}  // namespace

void BuildFromText(Scene& scene, std::string_view text, const std::string& name, const std::string& label) {
    ContentNode root;
    std::string error;
    if (!ParseContentText(text, root, error)) {
        ContentLog::Error(Base::Format("Scene '{0}': {1} is not valid JSON: {2}", name, label, error));
        return;
    }
    ContentReader reader(label);
    // A wrong type stops the build; unknown members only warn, and a file without "objects" is
    // accepted and adds nothing.
    if (root.FindString("$type") != "Scene") {
        reader.Error("a scene file needs \"$type\": \"Scene\"");
        return;
    }
    for (const std::string& member : root.MemberNames())
        if (member != "$type" && member != "objects")
            reader.Warning("unknown member '" + member + "' of a scene is ignored");
    if (const ContentNode* objects = root.Find("objects")) ContentTree::BuildScene(*objects, scene, reader);
}

void Register(SceneManager& scenes, const std::string& name) {
    // The name is captured by value because the callback runs after this call has returned, and
    // again at each load.
    scenes.RegisterScene(name, [name](Scene& scene) { Build(scene, name); });
}

int RegisterAll(SceneManager& scenes) {
    std::error_code ec;
    int count = 0;
    // With ec, a missing folder yields no entries instead of an exception, so the count is 0.
    // "Menu.json" registers as "Menu"; subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(ContentPaths::Root() / "Scenes", ec)) {
        // Anything named like a scene file is a scene, so that one that is
        // not a file (a folder, say) says so when loaded rather than
        // leaving its name free for a silent stand-in.
        if (entry.path().extension() != ".json") continue;
        Register(scenes, entry.path().stem().string());
        ++count;
    }
    return count;
}

void Attach(Application& app) {
    // Static, because the application is given its address and uses it after Attach returns.
    static AsyncPump s_pump;
    app.AddFrameSystem(&s_pump, -1000);
    RegisterAll(app.scenes());
}

}  // namespace Engine::ContentScenes
