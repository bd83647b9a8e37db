#pragma once
// Reading one resource file from disk and parsing it: the part of a load
// that touches no shared state, so asynchronous loads run it on a worker.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"

namespace Engine {

struct ResourceFile {
    enum class Status { Read, Missing, Unreadable, BadJson };
    Status status = Status::Missing;
    std::filesystem::path file;  // the file read, or the one expected
    std::string text;            // text assets and files for a file loader: the bytes
    ContentNode root;            // typed assets read from JSON
    std::string extension;       // the file loader's extension; empty for JSON
    std::string error;           // what went wrong (bad JSON: line and column)
    std::string label;           // names bytes that were not read from `file` (a bundle entry)

    // Reads `normalPath` under `root`/Resources: typed assets from .json,
    // else from the first of `loaderExtensions` (".png") with a file, left
    // unparsed; text assets from .txt, .json, .xml or .bytes.
    static ResourceFile Read(const std::filesystem::path& root, const std::string& normalPath, bool text,
                             const std::vector<std::string>& loaderExtensions = {});
};

}  // namespace Engine
