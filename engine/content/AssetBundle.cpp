/*
 * Opens asset bundles from files or memory, keeps the open ones in a table by name, and builds
 * their assets and scenes on request. Reading and checking keep to local data, so the async loads
 * run them on a worker; Open then enters the bundle in the table and registers its scenes. Build
 * makes an asset once and caches it in m_built, with references going first to the same bundle
 * through ResolveReference. Unload drops the bytes and the cache and takes the bundle out of the
 * table.
 */
#include "engine/content/AssetBundle.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <system_error>
#include <utility>

#include "base/Format.h"
#include "engine/content/ContentLog.h"
#include "engine/content/ContentScenes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SceneManager.h"

namespace Engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Open bundles stay open until unloaded, as the bundles of a running game do.
std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> s_loaded;
    return s_loaded;
}

// What a worker makes of the bytes: the checked table, or why not.
struct Checked {
    std::shared_ptr<const Bytes> data;
    AssetBundleTable table;
    std::string error;
};

// Exactly one of data and error is set on return: the bytes are handed on only after the table has
// been read, and callers test error to tell the two cases apart.
Checked Check(std::shared_ptr<const Bytes> data, uint32_t crc, const std::string& source) {
    Checked result;
    std::string reason;
    if (!AssetBundleFormat::Read(*data, crc, result.table, reason)) {
        result.error = "Cannot open asset bundle " + source + ": " + reason;
        return result;
    }
    result.data = std::move(data);
    return result;
}

Checked ReadAndCheck(const std::filesystem::path& path, uint32_t crc) {
    const std::string source = "'" + path.string() + "'";
    Checked result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        result.error = "Cannot open asset bundle " + source + ": there is no such file";
        return result;
    }
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > AssetBundleFormat::kMaxBundleBytes) {
        result.error = "Cannot open asset bundle " + source + ": " +
                       (ec ? std::string("its size cannot be read") : std::string("it is larger than 1 GiB"));
        return result;
    }
    auto data = std::make_shared<Bytes>(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // A read that comes up short, as when the file shrinks after its size was taken, fails here
    // rather than leaving zeros at the end of the buffer.
    if (!in || !in.read(reinterpret_cast<char*>(data->data()), static_cast<std::streamsize>(data->size()))) {
        result.error = "Cannot open asset bundle " + source + ": it cannot be read";
        return result;
    }
    return Check(std::move(data), crc, source);
}

// How many bytes of a buffer the bundle at its start claims (all of a
// buffer that does not start with a usable header, so the check explains).
size_t ClaimedLength(const uint8_t* bytes, size_t length) {
    if (length < AssetBundleFormat::kHeaderSize) return length;
    uint64_t declared = 0;
    // The claimed length is a little-endian 64-bit number at bytes 16 to 23: 00 01 followed by six
    // zero bytes gives 256. A claim beyond the buffer is cut to the buffer's length.
    for (size_t i = 0; i < 8; ++i) declared |= static_cast<uint64_t>(bytes[16 + i]) << (8 * i);
    return declared < length ? static_cast<size_t>(declared) : length;
}

}  // namespace

class BundleOpenRequest final : public AssetBundleCreateRequest {
public:
    explicit BundleOpenRequest(std::future<Checked> work) : m_work(std::move(work)) {}

    static std::shared_ptr<AssetBundleCreateRequest> Start(std::future<Checked> work) {
        auto request = std::make_shared<BundleOpenRequest>(std::move(work));
        request->Enqueue();
        return request;
    }

private:
    bool Ready() override { return m_work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void WaitUntilReady() override { m_work.wait(); }
    void Complete() override {
        // Taking the result empties the future, so Complete can run only once per request.
        Checked checked = m_work.get();
        if (!checked.error.empty()) {
            m_error = std::move(checked.error);
            return;
        }
        m_bundle = AssetBundle::Open(std::move(checked.data), std::move(checked.table), m_error);
    }

    // A future from std::async waits in its destructor, so dropping an unfinished request blocks
    // until the worker is done.
    std::future<Checked> m_work;
};

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path,
                                                                         uint32_t crc) {
    return BundleOpenRequest::Start(std::async(std::launch::async, ReadAndCheck, path, crc));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(const uint8_t* bytes, size_t length,
                                                                           uint32_t crc) {
    // A null pointer is treated as an empty buffer. Only the claimed bytes are copied, and the
    // copy is made before returning, so the caller may free its buffer at once.
    if (!bytes) length = 0;
    size_t claimed = ClaimedLength(bytes, length);
    return LoadFromMemoryAsync(Bytes(bytes, bytes + claimed), crc);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes, uint32_t crc) {
    auto data = std::make_shared<const Bytes>(std::move(bytes));
    return BundleOpenRequest::Start(
        std::async(std::launch::async, [data, crc] { return Check(data, crc, "from memory"); }));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, uint32_t crc,
                                                       std::string& error) {
    Checked checked = ReadAndCheck(path, crc);
    if (!checked.error.empty()) {
        error = std::move(checked.error);
        return nullptr;
    }
    return Open(std::move(checked.data), std::move(checked.table), error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, uint32_t crc,
                                                         std::string& error) {
    Checked checked = Check(std::make_shared<const Bytes>(std::move(bytes)), crc, "from memory");
    if (!checked.error.empty()) {
        error = std::move(checked.error);
        return nullptr;
    }
    return Open(std::move(checked.data), std::move(checked.table), error);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<const std::vector<uint8_t>> data,
                                               AssetBundleTable table, std::string& error) {
    // Names are compared when a bundle opens, not when its load starts: of two loads of the same
    // name under way together, the second to get here fails.
    if (Loaded().count(table.name)) {
        error = Base::Format("Cannot open asset bundle '{0}': a bundle of that name is already open", table.name);
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_name = table.name;
    bundle->m_data = std::move(data);
    bundle->m_entries = std::move(table.entries);
    Loaded()[bundle->m_name] = bundle;
    // Scene registration takes a weak pointer to the bundle, so it has to come after a shared_ptr
    // owns it.
    bundle->RegisterScenes();
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& [name, bundle] : Loaded()) out.push_back(bundle);
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::Find(std::string_view name) {
    auto it = Loaded().find(name);
    return it == Loaded().end() ? nullptr : it->second;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Goes over a copied list, since Unload erases from the table and would break a loop running
    // over it.
    for (const auto& bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& e : m_entries)
        if (e.kind != AssetBundleEntryKind::Scene) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const auto& e : m_entries)
        if (e.kind == AssetBundleEntryKind::Scene) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

bool AssetBundle::Contains(std::string_view name) const { return FindEntry(name, false) != nullptr; }

// A content entry wins wherever it stands, so the scan goes on after a raw file is found and
// returns the first such file only at the end. The result points into m_entries, which Unload
// leaves in place.
const AssetBundleEntry* AssetBundle::FindEntry(std::string_view name, bool scene) const {
    // As for resources: a content file before a raw file of the same name.
    const AssetBundleEntry* file = nullptr;
    for (const auto& e : m_entries) {
        if (e.name != name) continue;
        if (scene) {
            if (e.kind == AssetBundleEntryKind::Scene) return &e;
        } else if (e.kind == AssetBundleEntryKind::Content) {
            return &e;
        } else if (e.kind == AssetBundleEntryKind::File && !file) {
            file = &e;
        }
    }
    return file;
}

// Copies the bytes out, using offset and length as the table gives them. m_data must still be set,
// which Build checks first.
std::string AssetBundle::EntryBytes(const AssetBundleEntry& entry) const {
    const auto* begin = reinterpret_cast<const char*>(m_data->data()) + entry.offset;
    return std::string(begin, static_cast<size_t>(entry.length));
}

std::shared_ptr<Asset> AssetBundle::Build(const AssetBundleEntry& entry, std::string& problem) {
    if (!m_data) {
        problem = "the bundle is unloaded";
        return nullptr;
    }
    // The extension keeps a raw file apart from a content entry of the same name: 'hero' as
    // content and 'hero' with '.png' become two keys.
    std::string key = entry.name + (entry.kind == AssetBundleEntryKind::File ? entry.extension : "");
    if (auto it = m_built.find(key); it != m_built.end()) return it->second;
    // Building an asset can lead back here through its references. If A refers to B and B to A,
    // the second call for A finds its key in m_building and fails instead of recursing without
    // end.
    if (m_building.count(key)) {
        problem = "it refers back to itself";
        ContentLog::Error(Base::Format("Content '{0}/{1}' is part of a reference cycle", m_name, entry.name));
        return nullptr;
    }
    m_building.insert(key);
    std::shared_ptr<Asset> asset;
    {
        Resources::ReferenceScope scope(this);
        asset = Resources::BuildFromBytes(m_name + "/" + entry.name,
                                          "bundle " + m_name + ": " + entry.name + (entry.extension.empty() ? ".json" : entry.extension),
                                          entry.extension, EntryBytes(entry), problem);
    }
    // The key is removed on failure too, and a failure is not cached, so a later request tries
    // again.
    m_building.erase(key);
    if (asset) m_built[key] = asset;
    return asset;
}

// Null with an empty problem means the bundle has no such entry; null with a problem means it has
// one that failed. That is why a failed build always gets a text.
std::shared_ptr<Asset> AssetBundle::ResolveReference(const std::string& normalPath, std::string& problem) {
    const AssetBundleEntry* entry = FindEntry(normalPath, false);
    if (!entry) return nullptr;  // not ours: the resources answer
    std::shared_ptr<Asset> asset = Build(*entry, problem);
    if (!asset && problem.empty()) problem = "it cannot be built";
    return asset;
}

std::shared_ptr<AssetBundleLoadRequest> AssetBundle::StartLoad(std::string_view name,
                                                               AssetBundleLoadRequest::Mode mode,
                                                               AssetBundleLoadRequest::Accepts accepts) {
    std::shared_ptr<AssetBundleLoadRequest> request(
        new AssetBundleLoadRequest(shared_from_this(), std::string(name), mode, accepts));
    request->Enqueue();
    return request;
}

void AssetBundle::RegisterScenes() {
    if (!Application::Current()) return;  // no scenes to load them into
    // The weak pointer lets the registered function outlive the bundle without keeping it alive.
    // Unload does not withdraw the registration, so the function checks on each call and reports
    // the missing bundle.
    std::weak_ptr<AssetBundle> weak = weak_from_this();
    for (const auto& e : m_entries) {
        if (e.kind != AssetBundleEntryKind::Scene) continue;
        std::string sceneName = e.name;
        std::string bundleName = m_name;
        SceneManager::Current().RegisterScene(sceneName, [weak, sceneName, bundleName](Scene& scene) {
            auto bundle = weak.lock();
            if (!bundle || !bundle->isLoaded()) {
                ContentLog::Error(Base::Format("Scene '{0}' comes from the asset bundle '{1}', which is unloaded",
                                               sceneName, bundleName));
                return;
            }
            bundle->BuildScene(scene, sceneName);
        });
    }
}

void AssetBundle::BuildScene(Scene& scene, const std::string& sceneName) {
    const AssetBundleEntry* entry = FindEntry(sceneName, true);
    if (!entry) return;
    Resources::ReferenceScope scope(this);
    ContentScenes::BuildFromText(scene, EntryBytes(*entry), sceneName, "bundle " + m_name + ": " + sceneName + ".json");
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!m_data) return;
    // Destroys the engine objects of every asset built so far and of their sub-assets. Without the
    // flag, assets still held elsewhere live on and only the bundle's own hold on them goes.
    if (unloadAllLoadedObjects) {
        for (const auto& [key, asset] : m_built) {
            std::vector<std::shared_ptr<Asset>> made{asset};
            asset->CollectSubAssets(made);
            for (const auto& a : made)
                if (auto object = a ? a->engineObject() : nullptr) Object::DestroyImmediate(object.get());
        }
    }
    m_built.clear();
    m_data.reset();
    // Comes last, since m_name is needed for the lookup and no member may be used once the last
    // holder is gone.
    auto it = Loaded().find(m_name);
    if (it != Loaded().end() && it->second.get() == this) Loaded().erase(it);  // may drop the last holder
}

}  // namespace Engine
