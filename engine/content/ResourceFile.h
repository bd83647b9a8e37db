#pragma once
// Reading one resource file from disk and parsing it: the part of a load
// that touches no shared state, so asynchronous loads run it on a worker.
#include <filesystem>
#include <string>

#include "engine/content/ContentNode.h"

namespace Engine {

struct ResourceFile {
    enum class Status { Read, Missing, Unreadable, BadJson };
    Status status = Status::Missing;
    std::filesystem::path file;  // the file read, or the one expected
    std::string text;            // text assets
    ContentNode root;            // typed assets
    std::string error;           // what went wrong (bad JSON: line and column)

    // Reads `normalPath` under `root`/Resources: typed assets from .json,
    // text assets from .txt, .json, .xml or .bytes.
    static ResourceFile Read(const std::filesystem::path& root, const std::string& normalPath, bool text);
};

}  // namespace Engine
