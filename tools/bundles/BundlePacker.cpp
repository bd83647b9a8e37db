/*
 * Reads a bundle list, packs each listed bundle in memory and brings an output folder in line with
 * the result. PackBundles gathers the source files of a bundle, turns them into entries while
 * noting their names and references, and resolves references between bundles once all of them are
 * loaded. Packing comes next, because the manifest and the manager definition quote hashes of
 * packed bundles. No output is written until WriteOutputs is called; it relies on StaleOutputs to
 * find what differs, and a caller can use StaleOutputs alone as a check. Failures come back as
 * false with a reason, and steps further out put the bundle's name in front of it.
 */
#include "tools/bundles/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/AssetBundleFormat.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentPaths.h"

namespace VitrelTools {
namespace {

using Engine::AssetBundleWriter;
using Engine::ContentNode;

// Name of the single content entry inside the platform's bundle.
constexpr const char* kManifestAsset = "AssetBundleManifest";

// Binary mode keeps the bytes as they are on disk, which both packing and the comparison in
// StaleOutputs need. An empty file is a success with empty text.
bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Changes ASCII letters only and ignores the locale, so "Logo.PNG" and "Logo.png" get the same
// extension on every machine.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Tests every part of the path, so "a/.cache/b.json" is hidden because of its folder. The path
// must be relative to the source: a dot folder above the source would otherwise hide everything in
// it.
bool Hidden(const std::filesystem::path& relative) {
    for (const auto& part : relative)
        if (!part.empty() && part.string()[0] == '.') return true;
    return false;
}

// Every "$ref" of a content tree, in normal form.
void CollectReferences(const ContentNode& node, std::set<std::string>& refs) {
    // A "$ref" that is not a string, or that Normalise refuses, is passed over without an error.
    // The normal form matters because references are later compared with entry names as plain
    // text.
    if (node.IsObject()) {
        const ContentNode* ref = node.Find("$ref");
        std::string normal, reason;
        if (ref && ref->IsString() && Engine::ContentPaths::Normalise(ref->AsString(), normal, reason))
            refs.insert(normal);
    }
    // Children are visited even when the node itself holds a reference, so nested ones are found
    // too.
    for (const ContentNode& item : node.Items()) CollectReferences(item, refs);
}

struct Source {
    std::filesystem::path file;
    std::string relative;  // inside its source folder, '/'-separated
};

// What is gathered about one bundle before packing. Scenes go into the writer but not into
// entryNames, so a "$ref" cannot make another bundle depend on this one through a scene.
struct Bundle {
    std::string name;
    // The empty name is a placeholder; PackBundles assigns a writer with the real name before the
    // first entry is added.
    AssetBundleWriter writer{""};
    std::set<std::string> entryNames;  // content and file entries
    std::set<std::string> references;
};

// Appends to `out`, source by source in the order of the list. A file reached through two sources
// is listed twice, since nothing here removes duplicates.
bool ListSources(const std::filesystem::path& base, const ContentNode& sources, std::vector<Source>& out,
                 std::string& error) {
    for (const ContentNode& s : sources.Items()) {
        if (!s.IsString()) {
            error = "a source is not a string";
            return false;
        }
        std::string normal, reason;
        if (!Engine::ContentPaths::Normalise(s.AsString(), normal, reason)) {
            error = Base::Format("source '{0}' is refused: {1}", s.AsString(), reason);
            return false;
        }
        std::filesystem::path path = base / normal;
        std::error_code ec;
        std::vector<Source> found;
        if (std::filesystem::is_directory(path, ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec)) {
                // The path below the source folder serves both the dot-file test and, later, the
                // entry name.
                std::filesystem::path relative = std::filesystem::relative(entry.path(), path, ec);
                if (entry.is_regular_file(ec) && !Hidden(relative))
                    found.push_back({entry.path(), relative.generic_string()});
            }
        } else if (std::filesystem::is_regular_file(path, ec)) {
            // A source that is a single file is known by its file name alone: "ui/Logo.png" gives
            // the entry "Logo", not "ui/Logo". The Hidden test applies only to files found in a
            // folder.
            found.push_back({path, path.filename().generic_string()});
        } else {
            error = Base::Format("source '{0}' does not exist", s.AsString());
            return false;
        }
        // Directory iteration has no set order, so sorting is what keeps the bundle bytes the same
        // from run to run and machine to machine.
        std::sort(found.begin(), found.end(), [](const Source& a, const Source& b) { return a.relative < b.relative; });
        out.insert(out.end(), found.begin(), found.end());
    }
    return true;
}

bool AddEntry(Bundle& bundle, const Source& source, std::string& error) {
    std::string bytes;
    if (!ReadFile(source.file, bytes)) {
        error = Base::Format("{0} cannot be read", source.file.string());
        return false;
    }
    std::filesystem::path rel(source.relative);
    std::string extension = Lower(rel.extension().string());
    // Only the last extension is dropped: "ui/Logo.big.png" becomes the name "ui/Logo.big" with
    // the extension ".png".
    std::string name = (rel.parent_path() / rel.stem()).generic_string();
    if (extension == ".json") {
        ContentNode root;
        std::string parseError;
        if (!Engine::ParseContentText(bytes, root, parseError)) {
            error = Base::Format("{0} is not valid JSON: {1}", source.file.string(), parseError);
            return false;
        }
        // Done before scenes and content part ways, so references made by a scene count towards
        // the bundle's dependencies as well.
        CollectReferences(root, bundle.references);
        if (root.FindString("$type") == "Scene") {
            // The text goes in as read, not written anew from the parsed tree; a change of
            // whitespace in a source therefore changes what is packed.
            bundle.writer.AddScene(name, std::move(bytes));
            return true;
        }
        bundle.writer.AddContent(name, std::move(bytes));
    } else {
        bundle.writer.AddFile(name, extension, std::move(bytes));
    }
    bundle.entryNames.insert(name);
    return true;
}

// The three vectors run in parallel: index i is the same bundle in each. Names are quoted without
// escaping, so only names that need none may get here.
std::string ManifestJson(const std::vector<Bundle>& bundles, const std::vector<AssetBundleWriter::Packed>& packed,
                         const std::vector<std::vector<std::string>>& dependencies) {
    std::string json = "{\n  \"$type\": \"AssetBundleManifest\",\n  \"bundles\": [";
    for (size_t i = 0; i < bundles.size(); ++i) {
        json += i ? ",\n    " : "\n    ";
        json += "{\"name\": \"" + bundles[i].name + "\", \"hash\": \"" + packed[i].hash.ToString() + "\", \"dependencies\": [";
        for (size_t d = 0; d < dependencies[i].size(); ++d) json += (d ? ", \"" : "\"") + dependencies[i][d] + "\"";
        json += "]}";
    }
    return json + "\n  ]\n}\n";
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Files of the output folder that no output names, sorted.
std::vector<std::string> Extras(const std::filesystem::path& folder, const std::vector<PackedOutput>& outputs) {
    std::vector<std::string> extras;
    std::error_code ec;
    // Looks at the top level only, and a subfolder counts as an extra like any file. If the folder
    // cannot be opened, as when it does not exist yet, the loop does not run and the list is
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        bool produced = std::any_of(outputs.begin(), outputs.end(), [&](const PackedOutput& o) { return o.name == name; });
        if (!produced) extras.push_back(name);
    }
    std::sort(extras.begin(), extras.end());
    return extras;
}

}  // namespace

// Fills `outputs` in a fixed order: the bundles as listed, the platform's manifest, then the
// manager definition. Use `outputs` only when the answer is true; a late failure can leave part of
// it filled.
bool PackBundles(const std::filesystem::path& bundleList, std::vector<PackedOutput>& outputs, std::string& error) {
    std::string text;
    if (!ReadFile(bundleList, text)) {
        error = Base::Format("the bundle list {0} cannot be read", bundleList.string());
        return false;
    }
    ContentNode list;
    if (!Engine::ParseContentText(text, list, error)) {
        error = Base::Format("the bundle list {0} is not valid JSON: {1}", bundleList.string(), error);
        return false;
    }
    const std::string platform(list.FindString("platform"));
    const std::string managerBundle(list.FindString("managerBundle"));
    const std::string definition(list.FindString("managerDefinition"));
    const ContentNode* entries = list.Find("bundles");
    if (!Engine::AssetBundleFormat::IsValidBundleName(platform) || !entries || !entries->IsArray() ||
        !Engine::AssetBundleFormat::IsValidBundleName(definition)) {
        error = "the bundle list needs a \"platform\", a \"managerDefinition\" and a \"bundles\" list";
        return false;
    }
    const std::filesystem::path base = bundleList.parent_path();
    std::vector<Bundle> bundles;
    // The platform and the definition name output files in the same folder, so they are taken from
    // the start and a bundle using either name is refused as a duplicate.
    std::set<std::string> names{platform, definition};
    for (const ContentNode& item : entries->Items()) {
        Bundle bundle;
        bundle.name = std::string(item.FindString("name"));
        const ContentNode* sources = item.Find("sources");
        if (!Engine::AssetBundleFormat::IsValidBundleName(bundle.name) || !sources || !sources->IsArray()) {
            error = Base::Format("bundle '{0}' needs a valid name and a \"sources\" list", bundle.name);
            return false;
        }
        if (!names.insert(bundle.name).second) {
            error = Base::Format("the name '{0}' is used twice", bundle.name);
            return false;
        }
        bundle.writer = AssetBundleWriter(bundle.name);
        std::vector<Source> files;
        if (!ListSources(base, *sources, files, error)) {
            error = Base::Format("bundle '{0}': {1}", bundle.name, error);
            return false;
        }
        for (const Source& source : files)
            if (!AddEntry(bundle, source, error)) {
                error = Base::Format("bundle '{0}': {1}", bundle.name, error);
                return false;
            }
        bundles.push_back(std::move(bundle));
    }

    // A reference a bundle cannot answer itself makes it depend on the
    // bundle that can; one no bundle answers is a resource.
    std::vector<std::vector<std::string>> dependencies(bundles.size());
    // Needs every bundle loaded first, since a reference may point to a bundle further down the
    // list.
    for (size_t i = 0; i < bundles.size(); ++i) {
        std::set<std::string> deps;
        for (const std::string& ref : bundles[i].references) {
            // A bundle's own entry wins, even when other bundles hold the same name, so the clash
            // below is reported only for names the bundle lacks itself.
            if (bundles[i].entryNames.count(ref)) continue;
            std::vector<std::string> owners;
            for (const Bundle& other : bundles)
                if (other.entryNames.count(ref)) owners.push_back(other.name);
            if (owners.size() > 1) {
                error = Base::Format("bundle '{0}' refers to '{1}', which the bundles '{2}' and '{3}' both hold",
                                     bundles[i].name, ref, owners[0], owners[1]);
                return false;
            }
            if (owners.size() == 1) deps.insert(owners[0]);
        }
        // The set has removed duplicates and sorted the names, so several references into one
        // bundle give one dependency and the manifest text stays stable.
        dependencies[i].assign(deps.begin(), deps.end());
    }

    std::vector<AssetBundleWriter::Packed> packed;
    const AssetBundleWriter::Packed* manager = nullptr;
    outputs.clear();
    try {
        // One push per bundle keeps packed[i] in step with bundles[i], which ManifestJson and the
        // manager search rely on. The bytes are copied into `outputs` because `packed` is still
        // read afterwards.
        for (const Bundle& bundle : bundles) {
            packed.push_back(bundle.writer.Pack());
            outputs.push_back({bundle.name, packed.back().bytes});
        }
        AssetBundleWriter manifest(platform);
        manifest.AddContent(kManifestAsset, ManifestJson(bundles, packed, dependencies));
        outputs.push_back({platform, manifest.Pack().bytes});
    } catch (const Base::ArgumentException& e) {
        error = e.what();
        return false;
    }
    // The pointer into `packed` is taken only now that the vector has stopped growing; an earlier
    // one could dangle after a push_back. A wrong or absent "managerBundle" is noticed here, not
    // where the list is first checked.
    for (size_t i = 0; i < bundles.size(); ++i)
        if (bundles[i].name == managerBundle) manager = &packed[i];
    if (!manager) {
        error = Base::Format("the manager bundle '{0}' is not in the list", managerBundle);
        return false;
    }
    outputs.push_back({definition, Bytes(Base::Format("{{\n  \"URL\": \"\",\n  \"CRC\": {0},\n  \"m_hash\": \"{1}\"\n}}\n",
                                                       manager->crc, manager->hash.ToString()))});
    return true;
}

std::vector<std::string> StaleOutputs(const std::filesystem::path& folder, const std::vector<PackedOutput>& outputs) {
    std::vector<std::string> stale;
    for (const PackedOutput& output : outputs) {
        std::string existing;
        // The size test must come before std::equal, which is given no end for the second range
        // and would read past a shorter file.
        if (!ReadFile(folder / output.name, existing) || existing.size() != output.bytes.size() ||
            !std::equal(output.bytes.begin(), output.bytes.end(), reinterpret_cast<const uint8_t*>(existing.data())))
            stale.push_back(output.name);
    }
    for (const std::string& extra : Extras(folder, outputs)) stale.push_back(extra);
    return stale;
}

// Writes first and removes last, so a failed write leaves the files no output names where they
// were.
bool WriteOutputs(const std::filesystem::path& folder, const std::vector<PackedOutput>& outputs, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Taken once, before any write. The list also holds extras, but the loop looks up output names
    // only; outputs already up to date are skipped and keep their timestamps.
    std::vector<std::string> stale = StaleOutputs(folder, outputs);
    for (const PackedOutput& output : outputs) {
        if (std::find(stale.begin(), stale.end(), output.name) == stale.end()) continue;
        std::filesystem::path file = folder / output.name;
        std::filesystem::path temp = file;
        // The temporary file sits beside its target, so the rename stays within one folder and the
        // old file keeps its bytes until that moment.
        temp += ".tmp";
        {
            // The inner block closes the stream before the rename, which would otherwise move a
            // file with data still in the buffer.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(output.bytes.data()), static_cast<std::streamsize>(output.bytes.size()));
            if (!out) {
                error = Base::Format("{0} cannot be written", temp.string());
                return false;
            }
        }
        std::filesystem::rename(temp, file, ec);
        if (ec) {
            error = Base::Format("{0} cannot be replaced: {1}", file.string(), ec.message());
            return false;
        }
    }
    // The folder is listed again after the writes, so a ".tmp" file left by an earlier failed run
    // is removed here too, as no output has that name.
    for (const std::string& extra : Extras(folder, outputs)) {
        // An extra may be a whole folder, hence remove_all. It returns how many items it removed,
        // so zero means the extra had already gone and is reported as a failure too.
        if (!std::filesystem::remove_all(folder / extra, ec) || ec) {
            error = Base::Format("{0} cannot be removed: {1}", (folder / extra).string(), ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace VitrelTools
