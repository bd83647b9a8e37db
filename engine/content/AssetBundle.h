#pragma once
// An asset bundle: content files, raw files (images, sounds) and scenes
// packed into one file (AssetBundleFormat.h), opened from a file or from
// memory. Its entries are read by the same content reader and file loaders
// as Engine::Resources; a "$ref" inside an entry names another entry of the
// bundle first and a resource otherwise. Its scenes are registered with the
// scene manager when it opens and load like any scene, single or additive.
//
//   auto open = Engine::AssetBundle::LoadFromFileAsync(path, crc);   // crc 0: no check
//   open->completed += [](Engine::AssetBundleRequest& r) {
//       auto bundle = static_cast<Engine::AssetBundleCreateRequest&>(r).assetBundle();
//       auto load = bundle->LoadAssetAsync<Engine::Sprite>("LumoraLogo");
//   };
//
// A bundle that cannot be opened (missing, truncated, damaged, CRC
// mismatch, a bundle of the same name already open) fails its request with
// a readable error; nothing is logged by the bundle itself. An entry that
// cannot be built is logged naming the bundle and the entry, as resources
// are. Main thread only, except where noted.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetBundleFormat.h"
#include "engine/content/AssetBundleRequest.h"
#include "engine/content/Resources.h"

namespace Engine {

class Scene;

class AssetBundle final : public std::enable_shared_from_this<AssetBundle>, private IReferenceResolver {
public:
    ~AssetBundle() override;

    // The file is read and checked on a worker thread.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path,
                                                                       uint32_t crc = 0);
    // The bundle at the start of `bytes` (which may be a longer buffer, such
    // as a shared read buffer); the bundle's bytes are copied before this
    // returns, so the buffer may be reused at once.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(const uint8_t* bytes, size_t length,
                                                                         uint32_t crc = 0);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<uint8_t> bytes, uint32_t crc = 0);
    // The same, at once (the bundle cache, tools). Null with the reason.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, uint32_t crc,
                                                     std::string& error);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, uint32_t crc, std::string& error);

    // The bundles open now, and the one of a name (null when none).
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static std::shared_ptr<AssetBundle> Find(std::string_view name);
    // Unloads every open bundle (shutdown, tests).
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    const std::string& name() const { return m_name; }
    bool isLoaded() const { return m_data != nullptr; }

    // The asset of that name: the entry of that name when it is a T, else an
    // object of that name made with it (a sprite of a sheet of that name).
    template <typename T = Asset>
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetAsync(std::string_view name) {
        return StartLoad(name, AssetBundleLoadRequest::Mode::One, &Accepts<T>);
    }
    // The asset and the named objects made with it (allAssets()).
    template <typename T = Asset>
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetWithSubAssetsAsync(std::string_view name) {
        return StartLoad(name, AssetBundleLoadRequest::Mode::WithSubAssets, &Accepts<T>);
    }
    // Every asset that is a T (allAssets()), in bundle order.
    template <typename T = Asset>
    std::shared_ptr<AssetBundleLoadRequest> LoadAllAssetsAsync() {
        return StartLoad("", AssetBundleLoadRequest::Mode::All, &Accepts<T>);
    }

    // The names of the bundle's assets (content and file entries), sorted.
    std::vector<std::string> GetAllAssetNames() const;
    // The names of the scenes it holds, sorted.
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view name) const;

    // Closes the bundle: its bytes and its own references to what it made
    // are released, its name may be opened again, and loads not yet complete
    // fail. With `unloadAllLoadedObjects` the engine objects it made
    // (textures, sprites) are destroyed too, wherever they are still held;
    // otherwise they live on while held.
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class AssetBundleLoadRequest;
    friend class BundleOpenRequest;

    AssetBundle() = default;
    // Opens checked bytes: registers the name and the scenes. Null with the
    // reason when a bundle of that name is already open.
    static std::shared_ptr<AssetBundle> Open(std::shared_ptr<const std::vector<uint8_t>> data,
                                             AssetBundleTable table, std::string& error);

    template <typename T>
    static bool Accepts(const std::shared_ptr<Asset>& asset) {
        return AssetAs<T>(asset) != nullptr;
    }
    std::shared_ptr<AssetBundleLoadRequest> StartLoad(std::string_view name, AssetBundleLoadRequest::Mode mode,
                                                      AssetBundleLoadRequest::Accepts accepts);

    const AssetBundleEntry* FindEntry(std::string_view name, bool scene) const;
    // The entry's asset, built on first use; null (logged) when it cannot be built.
    std::shared_ptr<Asset> Build(const AssetBundleEntry& entry, std::string& problem);
    std::string EntryBytes(const AssetBundleEntry& entry) const;
    void BuildScene(Scene& scene, const std::string& sceneName);
    void RegisterScenes();

    std::shared_ptr<Asset> ResolveReference(const std::string& normalPath, std::string& problem) override;

    std::string m_name;
    std::shared_ptr<const std::vector<uint8_t>> m_data;
    std::vector<AssetBundleEntry> m_entries;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_built;  // by entry name
    std::set<std::string, std::less<>> m_building;                         // reference cycles
};

}  // namespace Engine
