#pragma once
// Turns the level editor's sources under content/Authoring into the shipped
// files under content/Resources: the worlds' titles and levels, the endless
// waves, the brick tuning and the rumble table. The shipped files are the shells: every field
// the sources do not carry (world names, music, visuals, brick templates
// and sounds, the warm-up count) is kept as it stands.
#include <filesystem>
#include <map>
#include <string>

namespace Vitrel::Tools {

// Resource path (under Resources, with ".json") -> the file's new text.
using ImportedFiles = std::map<std::string, std::string>;

// Everything is read relative to the content root (Authoring/ and the
// shells in Resources/). Throws Base::Exception with the cause on the first
// fault; nothing is answered then.
ImportedFiles ImportAuthoredContent();

// Writes every file under resourcesFolder (missing folders made).
void WriteImportedFiles(const ImportedFiles& files, const std::filesystem::path& resourcesFolder);

// Imports and writes every file, or on the first fault none at all; false
// with the cause in `error` then.
bool ImportInto(const std::filesystem::path& resourcesFolder, std::string& error);

// The resource paths whose text under resourcesFolder differs from the
// imported one (missing files included).
std::map<std::string, std::string> ChangedFiles(const ImportedFiles& files,
                                                const std::filesystem::path& resourcesFolder);

}  // namespace Vitrel::Tools
