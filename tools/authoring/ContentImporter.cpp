/*
 * Turns the authored XML files into the JSON resources the game loads. The import reads an
 * existing JSON file as a shell, replaces certain members with parsed data and keeps the others,
 * and collects the resulting text by relative path without touching the disk. Writing the
 * collected files out and comparing them with a folder are separate steps. Problems are thrown as
 * exceptions, which ImportInto() turns into a false result and a message.
 */
#include "tools/authoring/ContentImporter.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "base/Exceptions.h"
#include "core/json/JSON.h"
#include "engine/content/ContentPaths.h"
#include "gameplay/data/MultiverseParser.h"
#include "input/RumbleParser.h"
#include "tools/authoring/RecordJson.h"

namespace Vitrel::Tools {

namespace {

using Corvane::Core::JSON;
using Corvane::Core::JSONArray;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;
namespace Multiverse = Gameplay::MultiverseParser;

constexpr const char* kMultiverseFile = "Multiverse.xml";
constexpr const char* kRumbleFile = "Rumble.xml";
// Asset paths like this one are relative to the resources folder. They find the shell to read and
// are also the key under which the result is collected.
constexpr const char* kRumbleAsset = "Gameplay/RumbleResources.json";
constexpr const char* kGameGalaxy = "Vitrel";
// The game galaxy's worlds in file order: the ten story worlds, then the
// mode worlds.
const std::vector<std::string> kGameWorldFiles = {
    "World00", "World01", "World02", "World03", "World04", "World05", "World06", "World07",
    "World08", "World09", "Bonus",   "Endless", "EndlessCoop", "TimeAttack", "TimeAttackCoop", "BossRush"};
constexpr const char* kWorldsFolder = "Gameplay/Worlds/";
constexpr const char* kWavesFile = "Gameplay/Worlds/EndlessWaves.json";
constexpr const char* kBricksFile = "Gameplay/Resources/Bricks.json";

// Opened as binary so that the bytes come through unchanged on Windows too. An empty file gives an
// empty string and is not an error here.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Base::FileNotFoundException(path.string() + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shell has to exist already, since an import fills files in and does not create them. It is
// read from the content root's own Resources folder, even when the results are written to another
// folder.
JSONObject ReadShell(const std::string& resourcePath) {
    const std::filesystem::path path = Engine::ContentPaths::Root() / "Resources" / resourcePath;
    JSONValue shell = JSON::Deserialise(ReadFile(path));
    if (!shell.IsObject()) throw Base::FormatException(path.string() + " is not a JSON object");
    return std::move(shell.AsObject());
}

// ChangedFiles() compares exact bytes, so a change to this layout or to the final line break makes
// the imported files count as changed.
std::string Text(JSONObject object) { return JSON::Serialise(JSONValue(std::move(object)), true) + "\n"; }

// Worlds and file names are paired by position alone. The counts are compared first, as one world
// more or less would otherwise go unnoticed or be read past the end of the names.
void ImportWorlds(std::string_view multiverse, const char* galaxy, const std::vector<std::string>& names,
                  ImportedFiles& files) {
    const auto worlds = Multiverse::ParseMultiverse(multiverse, galaxy);
    if (worlds.size() != names.size())
        throw Base::FormatException("galaxy \"" + std::string(galaxy) + "\" has " + std::to_string(worlds.size()) +
                                    " worlds, " + std::to_string(names.size()) + " expected");
    for (size_t i = 0; i < worlds.size(); ++i) {
        const std::string path = kWorldsFolder + names[i] + ".json";
        JSONObject shell = ReadShell(path);
        JSONArray levels;
        for (const auto& level : worlds[i]->Levels()) levels.push_back(RecordJson::Level(*level));
        // Just the title and the levels are replaced; the shell's other members pass through as
        // they were read.
        shell.Set("_title", worlds[i]->TitleKey());
        shell.Set("_levelDatas", std::move(levels));
        files[path] = Text(std::move(shell));
    }
}

void ImportWaves(std::string_view multiverse, ImportedFiles& files) {
    JSONObject shell = ReadShell(kWavesFile);
    JSONArray waves;
    for (const auto& wave : Multiverse::ParseEndlessWaves(multiverse)) waves.push_back(RecordJson::Wave(*wave));
    shell.Set("_waves", std::move(waves));
    files[kWavesFile] = Text(std::move(shell));
}

// The table's entries are keyed by brick kind, which is also the name of
// each entry's template: a brick template of the file fills the entry of
// its name, one with no entry is skipped.
void ImportBricks(std::string_view multiverse, ImportedFiles& files) {
    // The pointers below lead into this object, so it must stay in place until the loop is done
    // and is moved out only in the last line.
    JSONObject shell = ReadShell(kBricksFile);
    JSONValue* table = shell.Find("_bricks");
    const JSONValue* keys = table ? table->Find("keys") : nullptr;
    JSONValue* values = table && table->IsObject() ? table->AsObject().Find("values") : nullptr;
    // The two arrays are parallel: the key at index i names the value at index i, so lengths that
    // differ would make the lookup below unsound.
    if (!keys || !keys->IsArray() || !values || !values->IsArray() || keys->AsArray().size() != values->AsArray().size())
        throw Base::FormatException(std::string(kBricksFile) + " has no {keys, values} table of bricks");
    for (const auto& [name, tuning] : Multiverse::ParseBrickTunings(multiverse)) {
        for (size_t i = 0; i < keys->AsArray().size(); ++i) {
            if (keys->AsArray()[i].GetString("") != name) continue;
            JSONValue& entry = values->AsArray()[i];
            if (!entry.IsObject()) throw Base::FormatException("brick entry " + name + " is not an object");
            RecordJson::SetBrickTuning(entry.AsObject(), tuning);
            // The first matching key takes the tuning, and a later duplicate of that key would
            // keep its old values.
            break;
        }
    }
    files[kBricksFile] = Text(std::move(shell));
}

// The strength the controls start at and the asset's other members stay.
void ImportRumbles(const std::string& rumbleText, ImportedFiles& files) {
    JSONObject shell = ReadShell(kRumbleAsset);
    shell.Set("m_rumbles", RecordJson::RumbleTable(Input::RumbleParser::ParseRumbles(rumbleText)));
    files[kRumbleAsset] = Text(std::move(shell));
}

}  // namespace

// The multiverse text is read once and parsed separately for worlds, waves and bricks. Any failure
// leaves by exception, so a caller gets either the full set or nothing.
ImportedFiles ImportAuthoredContent() {
    const std::filesystem::path authoring = Engine::ContentPaths::Root() / Multiverse::kAuthoringFolder;
    const std::string multiverse = ReadFile(authoring / kMultiverseFile);
    ImportedFiles files;
    ImportWorlds(multiverse, kGameGalaxy, kGameWorldFiles, files);
    ImportWaves(multiverse, files);
    ImportBricks(multiverse, files);
    ImportRumbles(ReadFile(authoring / kRumbleFile), files);
    return files;
}

// Creates missing folders and replaces existing files whole. It stops at the first file that
// fails, and those written before it stay written.
void WriteImportedFiles(const ImportedFiles& files, const std::filesystem::path& resourcesFolder) {
    for (const auto& [path, text] : files) {
        const std::filesystem::path full = resourcesFolder / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw Base::IOException(full.string() + " cannot be written");
    }
}

// All content is imported before the first write, so an import that fails leaves the folder as it
// was, while a failed write can leave it partly updated. The error text is set only when the
// result is false.
bool ImportInto(const std::filesystem::path& resourcesFolder, std::string& error) {
    ImportedFiles files;
    try {
        files = ImportAuthoredContent();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    try {
        WriteImportedFiles(files, resourcesFolder);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

// An empty result means that the folder is up to date. Files in the folder that the import does
// not produce are not looked at.
std::map<std::string, std::string> ChangedFiles(const ImportedFiles& files,
                                                const std::filesystem::path& resourcesFolder) {
    std::map<std::string, std::string> changed;
    for (const auto& [path, text] : files) {
        std::ifstream in(resourcesFolder / path, std::ios::binary);
        std::ostringstream current;
        if (in) current << in.rdbuf();
        // The stream's state tells the two cases apart: a file that cannot be opened "is missing",
        // while an existing empty file still opens and so "differs".
        if (!in || current.str() != text) changed[path] = in ? "differs" : "is missing";
    }
    return changed;
}

}  // namespace Vitrel::Tools
