#pragma once
// Resources by path. "Gameplay/GameplayResources" is the file
// Resources/Gameplay/GameplayResources.json under the content root; a text
// asset may also be .txt, .xml or .bytes. Files that are not JSON (images,
// sounds, fonts) keep their own extension and are read by the file loader
// registered for it, when the path has no .json file.
//
//   auto config = Engine::Resources::Load<ProjectConfig>("ProjectConfig");   // null when absent
//   auto brick = Engine::Resources::Load<Texture2D>("Art/Brick");             // Art/Brick.png
//   auto request = Engine::Resources::LoadAsync<UIData>("UI/Data/UIData");
//   request->completed += [](Engine::ResourceRequest& r) { auto data = r.Get<UIData>(); };
//   auto data = co_await Engine::Resources::LoadAsTask<UIData>("UI/Data/UIData");   // in a task
//
// Loaded assets are cached by path until no one holds them and
// UnloadUnusedAssets runs. An asset of another type than the one asked for
// counts as absent. Engine objects a file loader makes (textures) are asked
// for by their own type and cached wrapped in an ObjectAsset. Every failure
// (missing file, bad JSON, unknown "$type", unresolved reference, a file its
// loader cannot read, path leaving the content root) is logged as an error
// naming the file, and the load answers null.
//
// Asynchronous loads read and parse on worker threads and complete on the
// main thread, in the order they were requested, when the frame calls
// PumpAsyncLoads. Main thread only, except where noted.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "engine/content/FileLoader.h"
#include "engine/content/ObjectAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/runtime/OperationTask.h"

namespace Engine {

struct ResourceFile;

// Resolves content references before the resources do, while a
// Resources::ReferenceScope holding it is open (an asset bundle resolving
// "$ref"s to its own entries first). Null when it has no such asset; set
// `problem` to fail the reference instead of falling back.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;
    virtual std::shared_ptr<Asset> ResolveReference(const std::string& normalPath, std::string& problem) = 0;
};

class ResourceRequest {
public:
    bool isDone() const { return m_done; }
    // The loaded asset once done; null when it failed or has another type.
    const std::shared_ptr<Asset>& asset() const { return m_asset; }
    template <typename T>
    std::shared_ptr<T> Get() const {
        return AssetAs<T>(m_asset);
    }
    const std::string& path() const { return m_path; }
    // Raised once, on the main thread, when the request completes.
    Base::Event<ResourceRequest&> completed;

private:
    friend class Resources;
    std::string m_path;
    bool m_text = false;
    bool (*m_accepts)(const std::shared_ptr<Asset>&) = nullptr;
    bool m_done = false;
    std::shared_ptr<Asset> m_asset;
};

class Resources {
public:
    // T is an asset type or an engine object type a file loader makes.
    template <typename T = Asset>
    static std::shared_ptr<T> Load(std::string_view path) {
        return AssetAs<T>(LoadAsset(path, std::is_base_of_v<TextAsset, T>));
    }

    template <typename T = Asset>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return Request(path, std::is_base_of_v<TextAsset, T>,
                       [](const std::shared_ptr<Asset>& a) { return AssetAs<T>(a) != nullptr; });
    }

    // An asynchronous load as a task continued on the main loop, in the
    // frame the load completes: the asset as T, null when it failed.
    template <typename T = Asset>
    static Base::Task<std::shared_ptr<T>> LoadAsTask(std::string path) {
        std::shared_ptr<ResourceRequest> request = LoadAsync<T>(path);
        Base::Task<std::shared_ptr<ResourceRequest>> loading = ToTask(request);
        std::shared_ptr<ResourceRequest> done = co_await loading;
        co_return done->Get<T>();
    }

    // Reads typed loads of files with `extension` (".png") through `loader`
    // when the path has no .json file; extensions are tried in the order
    // registered. Registering an extension again replaces its loader.
    static void RegisterFileLoader(std::string_view extension, FileLoader loader);

    // Completes the asynchronous requests whose files have been read, in
    // request order, stopping at the first still being read. The frame
    // calls it once per frame. In lockstep (the frame under a simulated
    // clock) it completes every request made in an earlier frame, waiting
    // for its reader if need be, and none made in this one: the frame a load
    // ends in then follows from the frames alone, not from how fast the
    // reader threads ran, as a simulated run must.
    static void PumpAsyncLoads(bool lockstep = false);
    // Completes every pending asynchronous request, waiting for the readers
    // (loading screens, shutdown, tests).
    static void WaitForAsyncLoads();
    static size_t pendingAsyncLoads();

    // Releases every cached asset that nothing outside the cache holds
    // (assets held only by other released assets go too). Returns how many.
    static int UnloadUnusedAssets();
    // Completes pending requests, then drops the whole cache.
    static void UnloadAll();
    static bool IsCached(std::string_view path);

    // The asset a content reference names (non-text), for content readers;
    // null with the reason when it does not resolve. The innermost open
    // ReferenceScope is asked first.
    static std::shared_ptr<Asset> LoadReferenced(std::string_view path, std::string& problem);

    // While it lives, references resolve through `resolver` first (null:
    // through the resources only, as while a resource itself is built).
    // Main thread only; scopes nest.
    class ReferenceScope {
    public:
        explicit ReferenceScope(IReferenceResolver* resolver);
        ~ReferenceScope();
        ReferenceScope(const ReferenceScope&) = delete;
        ReferenceScope& operator=(const ReferenceScope&) = delete;
    };

    // Builds an asset from the bytes of a content file read elsewhere (an
    // asset bundle's entry) exactly as a load by path would: JSON when
    // `extension` is empty, else through the file loader registered for it.
    // `path` is what its loader and messages call it (its name is the last
    // segment), `fileLabel` where the bytes came from; nothing is cached.
    // Logs every failure and answers null with the reason.
    static std::shared_ptr<Asset> BuildFromBytes(const std::string& path, const std::string& fileLabel,
                                                 std::string_view extension, std::string bytes, std::string& problem);

private:
    static std::shared_ptr<Asset> LoadAsset(std::string_view path, bool text);
    static std::shared_ptr<Asset> LoadInternal(std::string_view path, bool text, std::string& problem,
                                               ResourceFile* alreadyRead);
    static std::shared_ptr<ResourceRequest> Request(std::string_view path, bool text,
                                                    bool (*accepts)(const std::shared_ptr<Asset>&));
};

}  // namespace Engine
