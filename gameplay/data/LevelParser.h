#pragma once
// Reads one level file of the level editor into a LevelData: the root's
// four settings, the placed instances (pit, wall, bricks, bonus balls,
// classified by template name) and the hinge and link joints. Runs when
// content is rebuilt, never in play. Throws Base::FormatException for a
// missing required value or one that does not read; nothing is returned then.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/runtime/Vector3.h"
#include "gameplay/data/LevelData.h"

namespace Vitrel::Gameplay::LevelParser {

struct Transform {
    Engine::Vector3 position;  // playfield coordinates
    Engine::Vector3 rotation;  // degrees about z
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

std::shared_ptr<LevelData> ParseLevel(std::string name, std::string label, std::string localKey,
                                      std::string_view levelText);
std::shared_ptr<LevelData> ParseLevel(std::string name, std::string label, std::string localKey,
                                      const pugi::xml_node& root);
// A "transform" element: its translation (editor coordinates, converted),
// rotation and uniform scale.
Transform ParseTransform(const pugi::xml_node& transform);

}  // namespace Vitrel::Gameplay::LevelParser
