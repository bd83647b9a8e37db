#pragma once
// The authored form of an asset's action maps. Live maps, actions and
// bindings point at each other, so content is read into these plain records
// and the maps are built from them. A composite is written with its parts
// inside it rather than as the flat run of bindings the live action keeps:
//   {"path": "<Keyboard>/space", "groups": "PC-Player2", "interaction": "Press"}
//   {"path": "<Mouse>/delta", "groups": "PC-Player1", "scale": {"x": 0.5, "y": 0.5}}
//   {"composite": "2DVector", "groups": "PC-Player1",
//    "parts": [{"name": "up", "path": "<Keyboard>/upArrow"}, ...]}
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace Engine {

class InputActionAsset;

struct InputBindingPartRecord {
    std::string name;  // "up", "negative", ...
    std::string path;
};

struct InputBindingRecord {
    std::string path;       // a control path, for a plain binding
    std::string composite;  // "2DVector" or "1DAxis", for a composite
    std::vector<InputBindingPartRecord> parts;
    std::string groups;     // on a composite, the groups of its parts
    InputInteraction interaction = InputInteraction::Default;
    Vector2 scale{1.0f, 1.0f};  // a plain binding's value scale
};

struct InputActionRecord {
    std::string name;
    InputActionType type = InputActionType::Button;
    std::vector<InputBindingRecord> bindings;
};

struct InputActionMapRecord {
    std::string name;
    std::vector<InputActionRecord> actions;
};

// Why the binding cannot be built (no path or composite, a path that is not
// "<Layout>/control", an unknown composite or part); empty when it can. A
// well-formed path naming a control no layout has is accepted: the action
// warns about it when enabled.
std::string CheckBindingRecord(const InputBindingRecord& binding);

// Replaces the asset's maps with maps built from the records (checked ones).
void BuildActionMaps(InputActionAsset& asset, const std::vector<InputActionMapRecord>& maps);

}  // namespace Engine
