/*
 * Loads assets by path through one cache. A path is normalised and looked up; on a miss its file
 * is read into a ResourceFile and built into an asset by its JSON "$type" or by the file loader of
 * its extension. Asynchronous requests queue while reader jobs do the reading, and the pump then
 * takes them in request order through the same load code, handing over the file already read.
 * References met while building re-enter that code, so it tracks the keys being built to stop
 * cycles.
 */
#include "engine/content/Resources.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/Assert.h"
#include "base/Format.h"
#include "engine/content/AsyncReader.h"
#include "engine/content/ContentLog.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ResourceFile.h"

namespace Engine {
namespace {

// One queued request. `pumps` dates it: a request made before the first pump has 0, and one made
// by a handler during pump 5 has 5, which lets a lockstep pump tell new requests from older ones.
struct Pending {
    std::shared_ptr<ResourceRequest> request;
    std::shared_ptr<AsyncReader::Job> job;  // null when nothing needs reading
    uint64_t pumps = 0;                     // pumps begun before it was requested
};

// What the calls share, with no lock: the main thread owns it, and reader jobs get copies of what
// they need.
struct State {
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
    std::set<std::string, std::less<>> loading;  // being built now (reference cycles)
    std::deque<Pending> pending;
    bool pumping = false;
    uint64_t pumps = 0;  // pumps begun
    std::vector<std::pair<std::string, FileLoader>> loaders;  // by extension, in registration order
    std::vector<IReferenceResolver*> resolvers;               // open reference scopes, innermost last
};

State& S() {
    static State s_state;
    return s_state;
}

// Text and typed loads of one path are different assets.
std::string CacheKey(const std::string& normal, bool text) { return (text ? "t:" : "o:") + normal; }

std::vector<std::string> LoaderExtensions() {
    std::vector<std::string> extensions;
    for (const auto& [extension, loader] : S().loaders) extensions.push_back(extension);
    return extensions;
}

const FileLoader* FindLoader(std::string_view extension) {
    for (const auto& [registered, loader] : S().loaders)
        if (registered == extension) return &loader;
    return nullptr;
}

// An asset is in use while anyone holds it or, for a wrapped engine object,
// the object.
bool HeldOnlyByCache(const std::shared_ptr<Asset>& asset) {
    // The cache itself counts as one owner, so 1 means no one else. For a wrapped object the
    // wrapper is the one expected holder, and a count of 0 is an empty wrapper.
    if (asset.use_count() > 1) return false;
    auto* wrapper = dynamic_cast<const ObjectAsset*>(asset.get());
    return !wrapper || wrapper->object().use_count() <= 1;
}

std::string Relative(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path rel = std::filesystem::relative(file, ContentPaths::Root(), ec);
    return ec || rel.empty() ? file.string() : rel.string();
}

// Where the bytes came from, for messages: the file under the content root,
// or the label of bytes read elsewhere (a bundle entry).
std::string Source(const ResourceFile& file) { return file.label.empty() ? Relative(file.file) : file.label; }

// Turns a file read from disk into an asset, logging every problem. Any
// error makes the load fail; warnings (unknown members) do not.
std::shared_ptr<Asset> Build(const std::string& path, ResourceFile& file, bool text, std::string& problem) {
    switch (file.status) {
        case ResourceFile::Status::Missing:
            problem = "it is missing";
            ContentLog::Error(Base::Format("Content '{0}' is missing: no file {1}", path, Source(file)));
            return nullptr;
        case ResourceFile::Status::Unreadable:
            problem = "it cannot be read";
            ContentLog::Error(Base::Format("Content '{0}': {1} cannot be read", path, Source(file)));
            return nullptr;
        case ResourceFile::Status::BadJson:
            problem = "it is not valid JSON";
            ContentLog::Error(
                Base::Format("Content '{0}': {1} is not valid JSON: {2}", path, Source(file), file.error));
            return nullptr;
        case ResourceFile::Status::Read: break;
    }
    std::shared_ptr<Asset> asset;
    if (text) {
        asset = std::make_shared<TextAsset>(std::move(file.text));
    } else if (!file.extension.empty()) {
        const FileLoader* loader = FindLoader(file.extension);
        std::string error;
        if (loader) asset = (*loader)(path, file.text, error);
        else error = "no loader reads " + file.extension + " files";
        if (!asset) {
            problem = "it cannot be loaded";
            ContentLog::Error(Base::Format("Content '{0}': {1} cannot be loaded: {2}", path, Source(file),
                                           error.empty() ? std::string("its loader gave nothing") : error));
            return nullptr;
        }
    } else {
        ContentReader reader(path);
        const ContentNode& root = file.root;
        std::string_view type = root.FindString("$type");
        const ContentTypeInfo* info = nullptr;
        if (!root.IsObject() || type.empty()) {
            reader.Error(Base::Format("{0} has no \"$type\"", Source(file)));
        } else if (!(info = ContentRegistry::FindByName(type))) {
            reader.Error(Base::Format("\"$type\" '{0}' is not a registered type", type));
        } else if (!info->create || !info->toObject) {
            reader.Error(Base::Format("'{0}' cannot be loaded by path", type));
        } else {
            // `made` keeps the object alive while its members are filled in through the raw
            // pointer. The cast gives null for a registered type that does not derive from Asset.
            std::shared_ptr<void> made = info->create();
            asset = std::dynamic_pointer_cast<Asset>(info->toObject(made));
            if (!asset) reader.Error(Base::Format("'{0}' is not an asset type", type));
            else if (info->readFile) info->readFile(made.get(), root, reader);
            else ContentRegistry::ReadMembers(*info, made.get(), root, reader);
        }
        // Only the errors reported to the reader decide: what readFile returns is not looked at,
        // and a partly filled asset is dropped here.
        if (reader.errorCount() > 0) {
            problem = "it has errors";
            return nullptr;
        }
    }
    size_t slash = path.rfind('/');
    asset->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    return asset;
}

}  // namespace

// Loads through the cache; logs every failure and says why in `problem`.
std::shared_ptr<Asset> Resources::LoadInternal(std::string_view path, bool text, std::string& problem,
                                           ResourceFile* alreadyRead) {
    std::string normal, reason;
    if (!ContentPaths::Normalise(path, normal, reason)) {
        problem = "the path is refused";
        ContentLog::Error(Base::Format("Content path '{0}' is refused: {1}", path, reason));
        return nullptr;
    }
    State& s = S();
    std::string key = CacheKey(normal, text);
    // A hit leaves `problem` alone and ignores a file read ahead, as when two queued requests name
    // one path and the first has already cached it.
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    // When A refers to B and B back to A, A's key is still here on the second visit. The inner
    // load answers null instead of recursing without end.
    if (s.loading.count(key)) {
        problem = "it refers back to itself";
        ContentLog::Error(Base::Format("Content '{0}' is part of a reference cycle", normal));
        return nullptr;
    }
    ResourceFile file =
        alreadyRead ? std::move(*alreadyRead) : ResourceFile::Read(ContentPaths::Root(), normal, text, LoaderExtensions());
    // Marked before building, because building loads the references, which can come back to this
    // key.
    s.loading.insert(key);
    std::shared_ptr<Asset> asset;
    {
        // A resource's own references never resolve into a bundle.
        ReferenceScope resourcesOnly(nullptr);
        asset = Build(normal, file, text, problem);
    }
    // Cleared after a failure as well, and failures are not cached, so a later load of the path
    // tries again.
    s.loading.erase(key);
    if (asset) {
        asset->m_resourcePath = normal;
        s.cache[key] = asset;
    }
    return asset;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, bool text) {
    std::string problem;
    return LoadInternal(path, text, problem, nullptr);
}

// The innermost resolver has three answers: an asset ends the search, a filled `problem` fails the
// reference, and null with no problem falls back to the resources. So `problem` must come in
// empty.
std::shared_ptr<Asset> Resources::LoadReferenced(std::string_view path, std::string& problem) {
    State& s = S();
    // A null entry on top hides the resolvers below it; they are not asked instead.
    if (!s.resolvers.empty() && s.resolvers.back()) {
        std::string normal, reason;
        if (ContentPaths::Normalise(path, normal, reason)) {
            if (auto asset = s.resolvers.back()->ResolveReference(normal, problem)) return asset;
            if (!problem.empty()) return nullptr;
        }
    }
    return LoadInternal(path, false, problem, nullptr);
}

Resources::ReferenceScope::ReferenceScope(IReferenceResolver* resolver) { S().resolvers.push_back(resolver); }

// Pops the last entry whichever it is, so scopes must close in the reverse order of opening.
Resources::ReferenceScope::~ReferenceScope() { S().resolvers.pop_back(); }

// Opens no ReferenceScope of its own, unlike LoadInternal, so references in the bytes go through
// the resolver the caller has open. Build does the logging, and `path` is taken as given, without
// normalising.
std::shared_ptr<Asset> Resources::BuildFromBytes(const std::string& path, const std::string& fileLabel,
                                                 std::string_view extension, std::string bytes, std::string& problem) {
    ResourceFile file;
    file.label = fileLabel;
    file.extension = std::string(extension);
    file.status = ResourceFile::Status::Read;
    if (extension.empty()) {
        if (!ParseContentText(bytes, file.root, file.error)) file.status = ResourceFile::Status::BadJson;
    } else {
        file.text = std::move(bytes);
    }
    return Build(path, file, false, problem);
}

void Resources::RegisterFileLoader(std::string_view extension, FileLoader loader) {
    if (!VITREL_CHECK(extension.size() > 1 && extension.front() == '.' && extension != ".json" && loader)) return;
    // A replaced loader keeps its place, so the order in which extensions are tried does not
    // change.
    for (auto& [registered, existing] : S().loaders) {
        if (registered == extension) {
            existing = std::move(loader);
            return;
        }
    }
    S().loaders.emplace_back(std::string(extension), std::move(loader));
}

std::shared_ptr<ResourceRequest> Resources::Request(std::string_view path, bool text,
                                                    bool (*accepts)(const std::shared_ptr<Asset>&)) {
    auto request = std::make_shared<ResourceRequest>();
    request->m_path = std::string(path);
    request->m_text = text;
    request->m_accepts = accepts;
    Pending p{request, nullptr, S().pumps};
    std::string normal, reason;
    // Refused paths and cached assets need no reading; they still complete
    // in their turn.
    if (ContentPaths::Normalise(path, normal, reason) && !S().cache.count(CacheKey(normal, text))) {
        p.job = std::make_shared<AsyncReader::Job>();
        p.job->root = ContentPaths::Root();
        p.job->path = normal;
        p.job->text = text;
        if (!text) p.job->loaderExtensions = LoaderExtensions();
        AsyncReader::Instance().Submit(p.job);
    }
    S().pending.push_back(std::move(p));
    return request;
}

// Completes requests from the front of the queue and stops at the first that is not due, so a
// finished read behind a slow one waits its turn.
void Resources::PumpAsyncLoads(bool lockstep) {
    State& s = S();
    if (s.pumping) return;  // a completion handler pumping again
    s.pumping = true;
    const uint64_t pump = ++s.pumps;
    while (!s.pending.empty()) {
        Pending& front = s.pending.front();
        if (lockstep) {
            // With pump 6 running, a request dated 5 is waited for and completed, while one dated
            // 6, made by a handler just now, stays for pump 7.
            if (front.pumps >= pump) break;  // requested during this pump
            if (front.job) AsyncReader::Instance().WaitFor(*front.job);
        } else if (front.job && !AsyncReader::Instance().IsReady(*front.job)) {
            break;
        }
        Pending p = std::move(front);
        s.pending.pop_front();
        std::string problem;
        // Without a job, the path was refused or already cached when requested. If the asset has
        // left the cache since, LoadInternal reads the file on this thread.
        std::shared_ptr<Asset> asset =
            LoadInternal(p.request->m_path, p.request->m_text, problem, p.job ? &p.job->result : nullptr);
        // An asset of the wrong type stays in the cache; only this request answers null.
        if (asset && !p.request->m_accepts(asset)) asset.reset();
        p.request->m_asset = std::move(asset);
        p.request->m_done = true;
        p.request->completed.Invoke(*p.request);
    }
    s.pumping = false;
}

void Resources::WaitForAsyncLoads() {
    State& s = S();
    if (s.pumping) return;  // called from a completion handler: the outer pump finishes
    // Waiting for the front job lets the pump complete at least that request each round. Requests
    // added by handlers on the way are drained too.
    while (!s.pending.empty()) {
        if (const auto& job = s.pending.front().job) AsyncReader::Instance().WaitFor(*job);
        PumpAsyncLoads();
    }
}

size_t Resources::pendingAsyncLoads() { return S().pending.size(); }

int Resources::UnloadUnusedAssets() {
    State& s = S();
    int released = 0;
    // Releasing one asset may leave others it held unreferenced: repeat.
    for (bool again = true; again;) {
        again = false;
        // If "UI/Menu" holds "Art/Brick", the first pass meets Brick while it is held and frees
        // Menu, the second frees Brick and the third finds nothing: the answer is 2.
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            if (HeldOnlyByCache(it->second)) {
                it = s.cache.erase(it);
                ++released;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return released;
}

// Clearing drops the cache's hold only: an asset someone else holds lives on, and the next load of
// its path builds a new one.
void Resources::UnloadAll() {
    WaitForAsyncLoads();
    S().cache.clear();
}

bool Resources::IsCached(std::string_view path) {
    std::string normal, reason;
    if (!ContentPaths::Normalise(path, normal, reason)) return false;
    return S().cache.count(CacheKey(normal, false)) || S().cache.count(CacheKey(normal, true));
}

}  // namespace Engine
