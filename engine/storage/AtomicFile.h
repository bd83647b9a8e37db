#pragma once
// Files replaced atomically: the new bytes go to name + ".tmp", are flushed
// to disk, and the temporary file is renamed over the file, keeping the
// previous version as name + ".bak". At every moment the file holds either
// the old or the new bytes, never a part of them.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::AtomicFile {

std::filesystem::path TempPath(const std::filesystem::path& file);
std::filesystem::path BackupPath(const std::filesystem::path& file);

// False with the reason when the file could not be replaced (the old file
// is then untouched).
bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The whole file; false when it is missing or cannot be read.
bool Read(const std::filesystem::path& file, std::string& bytes);

}  // namespace Engine::AtomicFile
