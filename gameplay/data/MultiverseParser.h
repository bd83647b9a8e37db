#pragma once
// Reads the level editor's multiverse file: the worlds and levels of one
// galaxy (each level from its own file under the authoring folder), the
// brick templates and the endless waves. Runs when content is rebuilt,
// never in play. A missing required value, one that does not read, an
// unknown galaxy or a level file outside the authoring folder throws
// Base::FormatException (Base::FileNotFoundException for a missing level
// file); nothing is returned then.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "gameplay/data/EntityResources.h"
#include "gameplay/data/WorldData.h"

namespace Vitrel::Gameplay::MultiverseParser {

// Level files are read under this folder of the content root.
constexpr const char* kAuthoringFolder = "Authoring";
constexpr const char* kLevelExtension = ".vitrel";

std::vector<std::shared_ptr<WorldData>> ParseMultiverse(std::string_view multiverseText, std::string_view galaxy);
std::vector<std::shared_ptr<WorldData>> ParseMultiverse(const pugi::xml_node& galaxy);

// The localisation key of a level's title by its 0-based world and level.
std::string GetLevelLocalKey(int world, int level);

// The brick templates in file order, each with the scene template of its
// name; templates with no scene template of their name are skipped. Making
// an entry sets up its template's body (BrickData::Fill). `galaxy` is not used.
std::vector<BrickData> ParseBricks(std::string_view multiverseText, const std::vector<EntityTemplate>& brickTemplates,
                                   std::string_view galaxy);
// The same values by template name, for callers that hold no scene templates.
std::vector<std::pair<std::string, BrickData::Tuning>> ParseBrickTunings(std::string_view multiverseText);

// The first "Object" whose "label" equals `label`, or an empty node.
pugi::xml_node FindAttribute(const std::vector<pugi::xml_node>& objects, std::string_view label);

std::vector<std::shared_ptr<EndlessWaveData>> ParseEndlessWaves(std::string_view multiverseText);

}  // namespace Vitrel::Gameplay::MultiverseParser
