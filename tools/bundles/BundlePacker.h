#pragma once
// Packs the game's asset bundles from their sources, as listed in
// content/Bundles/bundles.json:
//   {"platform": "android", "managerBundle": "assetbundlemanager",
//    "managerDefinition": "assetbundlemanager-def",
//    "bundles": [{"name": "logos.lumora", "sources": ["logos.lumora"]}, ...]}
// A source is a file or a folder (every file in it, dot files left out)
// relative to the list's folder; an entry is named by its path inside its
// source folder, without extension ("LumoraLogo"). A .json file is a content
// entry, or a scene when its "$type" is "Scene"; any other file is a raw
// entry read by its extension's loader.
//
// The outputs, named like the files of the streaming-assets folder
// AssetBundles/: every bundle; the platform's manifest bundle (named after
// the platform) holding "AssetBundleManifest" with every bundle's hash and
// dependencies (the bundles its "$ref"s reach into); and the manager
// definition, a JSON object with "URL", "CRC" and "m_hash" of the manager
// bundle. Everything is in a fixed order, so packing the same sources twice
// gives the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VitrelTools {

struct PackedOutput {
    std::string name;  // file name in AssetBundles/
    std::vector<uint8_t> bytes;
};

// False with a readable reason (the list or a source is missing or broken).
bool PackBundles(const std::filesystem::path& bundleList, std::vector<PackedOutput>& outputs, std::string& error);

// Makes `folder` (which the packer owns) hold exactly the outputs: writes
// those that differ and removes files no output names (a bundle taken off
// the list). False with the reason.
bool WriteOutputs(const std::filesystem::path& folder, const std::vector<PackedOutput>& outputs, std::string& error);
// The names of the outputs that `folder` lacks or holds with other bytes,
// then of the files it holds that no output names.
std::vector<std::string> StaleOutputs(const std::filesystem::path& folder, const std::vector<PackedOutput>& outputs);

}  // namespace VitrelTools
