/*
 * Turns the text of the multiverse file into worlds, brick tunings and endless waves. For worlds
 * it finds one galaxy, walks its World and Level elements in document order, and for each level
 * opens a separate file and hands its text to LevelParser; the running indexes choose the level's
 * localisation key. Brick tunings are read from templates outside the galaxies and then paired by
 * name with entity templates the caller supplies. The functions that take text parse the document
 * afresh, and their results hold no XML nodes.
 */
#include "gameplay/data/MultiverseParser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/ImportText.h"
#include "gameplay/data/LevelParser.h"

namespace Vitrel::Gameplay::MultiverseParser {

namespace {

using namespace ImportText;

// Every leading and trailing "[" and "]" removed.
std::string TrimBrackets(std::string_view text) {
    auto bracket = [](char c) { return c == '[' || c == ']'; };
    while (!text.empty() && bracket(text.front())) text.remove_prefix(1);
    while (!text.empty() && bracket(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string RemoveAll(std::string text, std::string_view what) {
    // The search resumes where the match was cut out, so "ID_ID_X" becomes "X". The text to remove
    // must not be empty: find would match at the same place each time and the loop would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
    return text;
}

// The level file a "filename" names: under the authoring folder, cut before
// its first "." and given the level extension. A name that could leave the
// folder is refused before it is cut, so "../x" cannot become ".vitrel".
std::filesystem::path LevelFilePath(std::string_view filename) {
    std::string normal;
    std::string reason;
    if (!Engine::ContentPaths::Normalise(filename, normal, reason))
        throw Base::FormatException(Base::Format("level file \"{0}\" is refused: {1}", std::string(filename), reason));
    // "a/b.lvl" keeps "a/b" before the extension is added. A name with no "." is kept whole, as
    // npos makes substr take everything.
    normal = normal.substr(0, normal.find('.')) + kLevelExtension;
    return Engine::ContentPaths::Root() / kAuthoringFolder / normal;
}

std::string ReadLevelFile(const std::filesystem::path& path) {
    // Binary mode passes the bytes on unchanged, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Base::FileNotFoundException("level file " + path.string() + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<LevelData> ReadLevel(const pugi::xml_node& level, int worldIndex, int levelIndex) {
    std::string name(RequiredAttribute(level, "name"));
    std::string label = RemoveAll(TrimBrackets(RequiredAttribute(level, "label")), "ID_");
    const std::filesystem::path file = LevelFilePath(RequiredAttribute(level, "filename"));
    // Read outside the try block because its exception already names the path; parse errors do
    // not, so the handler adds it.
    const std::string text = ReadLevelFile(file);
    try {
        return LevelParser::ParseLevel(std::move(name), std::move(label), GetLevelLocalKey(worldIndex, levelIndex),
                                       text);
    } catch (const Base::FormatException& e) {
        throw Base::FormatException(file.string() + ": " + e.what());
    }
}

// Root-level "Template" elements, that is those outside every galaxy.
std::vector<pugi::xml_node> BrickTemplateNodes(const pugi::xml_document& document) {
    std::vector<pugi::xml_node> templates;
    for (const pugi::xml_node& node : Descendants(document, "Template")) {
        bool inGalaxy = false;
        // Climbs through the ancestors, so the depth inside a galaxy does not matter; the
        // document's parent is a null node, which ends the loop.
        for (pugi::xml_node up = node.parent(); up && !inGalaxy; up = up.parent())
            inGalaxy = std::string_view(up.name()) == "Galaxy";
        if (!inGalaxy) templates.push_back(node);
    }
    return templates;
}

// A value that is missing or does not read becomes 0 or false, so a template with no Attributes
// still gives a tuning. An Object without a label throws.
BrickData::Tuning ReadTuning(const pugi::xml_node& brickTemplate) {
    std::vector<pugi::xml_node> objects;
    if (const pugi::xml_node attributes = brickTemplate.child("Attributes")) {
        objects = Descendants(attributes, "Object");
        // Called for its check alone; the returned text is dropped.
        for (const pugi::xml_node& object : objects) RequiredAttribute(object, "label");
    }
    auto text = [&](const char* label) -> std::string_view {
        const pugi::xml_node object = FindAttribute(objects, label);
        return object ? object.child_value() : "";
    };
    // child() looks at direct children, unlike the labelled objects, which may lie at any depth
    // under Attributes.
    auto element = [&](const char* name) -> std::string_view { return brickTemplate.child(name).child_value(); };
    auto integer = [](std::string_view t) { return TryInt(t).value_or(0); };
    auto decimal = [](std::string_view t) { return TryFloat(t).value_or(0.0f); };
    BrickData::Tuning tuning;
    tuning.initialHp = integer(text("health"));
    tuning.fragmentsCount = integer(text("num_fragments"));
    tuning.points = integer(text("points"));
    tuning.particlesType = static_cast<ParticlesType>(integer(text("particle_type")));
    tuning.damageModifierBall = decimal(text("ball_damage_modifier"));
    tuning.damageModifierShard = decimal(text("shard_damage_modifier"));
    tuning.damageModifierShardstorm = decimal(text("shardstorm_damage_modifier"));
    tuning.damageModifierShockwave = decimal(text("shockwave_damage_modifier"));
    tuning.damageModifierPaddle = decimal(text("paddle_damage_modifier"));
    tuning.damageAmount = integer(text("damage"));
    tuning.gravityMagnitude = integer(text("gravity_force_magnitude"));
    tuning.vortexModifier = decimal(text("vortex_modifier"));
    tuning.gustModifier = decimal(text("gust_modifier"));
    tuning.isLevelObjective = TryBool(text("level_objective")).value_or(false);
    tuning.mass = decimal(element("density"));
    tuning.linearDrag = decimal(element("linear_damping"));
    tuning.angularDrag = decimal(element("angular_damping"));
    return tuning;
}

}  // namespace

std::vector<std::shared_ptr<WorldData>> ParseMultiverse(std::string_view multiverseText, std::string_view galaxy) {
    pugi::xml_document document;
    LoadDocument(document, multiverseText, "the multiverse file");
    // Looks at Galaxy elements directly under Universe, and the first of that name wins. A missing
    // Universe gives a null node with no children, which ends in the exception below.
    for (const pugi::xml_node& node : document.document_element().child("Universe").children("Galaxy"))
        if (std::string_view(node.attribute("name").value()) == galaxy) return ParseMultiverse(node);
    throw Base::FormatException(Base::Format("the multiverse file has no galaxy \"{0}\"", std::string(galaxy)));
}

std::vector<std::shared_ptr<WorldData>> ParseMultiverse(const pugi::xml_node& galaxy) {
    std::vector<std::shared_ptr<WorldData>> worlds;
    int worldIndex = 0;
    for (const pugi::xml_node& world : Descendants(galaxy, "World")) {
        std::string title = TrimBrackets(RequiredAttribute(world, "label"));
        Engine::Debug::Log(Base::Format("Parsing world {0} name {1}", worldIndex, title));
        WorldData::LevelList levels;
        int levelIndex = 0;
        // levelIndex restarts at 0 for each world. A level that fails to read ends the whole
        // parse, since nothing here catches its exception.
        for (const pugi::xml_node& level : Descendants(world, "Level"))
            levels.push_back(ReadLevel(level, worldIndex, levelIndex++));
        auto data = std::make_shared<WorldData>();
        data->Fill(std::move(title), std::move(levels));
        worlds.push_back(std::move(data));
        ++worldIndex;
    }
    return worlds;
}

// Both indexes count from 0. Level 0 gives LEVEL_001_NAME in every world, as the world number is
// not part of a level key. World 0 has BOSS_01_NAME at level 7 and the bonus at level 8; world 9
// has LEVEL_008_NAME at level 7 and BOSS_10_NAME at level 8.
std::string GetLevelLocalKey(int world, int level) {
    if (world <= 8 && level == 8) return "WORLD_CLEAR_BONUS";
    char key[32];
    if ((world <= 8 && level == 7) || (world >= 9 && level == 8))
        std::snprintf(key, sizeof key, "BOSS_%02d_NAME", world + 1);
    else
        std::snprintf(key, sizeof key, "LEVEL_%03d_NAME", level + 1);
    return key;
}

std::vector<std::pair<std::string, BrickData::Tuning>> ParseBrickTunings(std::string_view multiverseText) {
    pugi::xml_document document;
    LoadDocument(document, multiverseText, "the multiverse file");
    std::vector<std::pair<std::string, BrickData::Tuning>> tunings;
    // Document order and repeated names are kept; a template without a name element throws.
    for (const pugi::xml_node& node : BrickTemplateNodes(document))
        tunings.emplace_back(RequiredDescendant(node, "name").child_value(), ReadTuning(node));
    return tunings;
}

std::vector<BrickData> ParseBricks(std::string_view multiverseText, const std::vector<EntityTemplate>& brickTemplates,
                                   std::string_view /*galaxy*/) {
    std::vector<BrickData> bricks;
    for (auto& [name, tuning] : ParseBrickTunings(multiverseText)) {
        for (const EntityTemplate& candidate : brickTemplates) {
            // Null templates and those without a root are skipped before the name is read. The
            // first match ends the search, and a tuning without a match yields no brick.
            if (!candidate || !candidate->root() || candidate->root()->name() != name) continue;
            tuning.gameEntityMono = candidate;
            bricks.emplace_back(tuning);
            break;
        }
    }
    return bricks;
}

pugi::xml_node FindAttribute(const std::vector<pugi::xml_node>& objects, std::string_view label) {
    for (const pugi::xml_node& object : objects)
        if (std::string_view(object.attribute("label").value()) == label) return object;
    // A null node says that no label matched; ReadTuning tests for it and reads "" instead.
    return {};
}

std::vector<std::shared_ptr<EndlessWaveData>> ParseEndlessWaves(std::string_view multiverseText) {
    pugi::xml_document document;
    LoadDocument(document, multiverseText, "the multiverse file");
    std::vector<std::shared_ptr<EndlessWaveData>> waves;
    for (const pugi::xml_node& wave : Descendants(document, "EndlessWave")) {
        std::string name(RequiredAttribute(wave, "name"));
        std::string levelLabel(RequiredAttribute(wave, "level_label"));
        // These three attributes must be present, but unreadable text falls back to 0 or false,
        // while one bad number in brick_sets throws.
        const int32_t length = TryInt(RequiredAttribute(wave, "wave_length")).value_or(0);
        const int32_t minBricks = TryInt(RequiredAttribute(wave, "min_brick_number")).value_or(0);
        const bool timeoutSets = TryBool(RequiredAttribute(wave, "time_out_sets")).value_or(false);
        // The error text needs name here, so it is moved away only in the next statement.
        std::vector<int32_t> sets = RequiredInts(RequiredAttribute(wave, "brick_sets"), "brick_sets of " + name);
        waves.push_back(std::make_shared<EndlessWaveData>(std::move(name), std::move(levelLabel), length, minBricks,
                                                          timeoutSets, std::move(sets)));
    }
    return waves;
}

}  // namespace Vitrel::Gameplay::MultiverseParser
