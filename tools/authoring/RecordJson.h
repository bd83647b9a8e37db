#pragma once
// The level records as JSON in the layout the content types read: fields
// by their member names, vectors as {"x", "y", "z"}, enumerations by name.
#include "core/json/JSONValue.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "input/RumbleResources.h"

namespace Vitrel::Tools::RecordJson {

Corvane::Core::JSONValue Level(const Gameplay::LevelData& level);
Corvane::Core::JSONValue Wave(const Gameplay::EndlessWaveData& wave);
// Sets the imported tuning fields on a brick entry, keeping the others.
void SetBrickTuning(Corvane::Core::JSONObject& entry, const Gameplay::BrickData::Tuning& tuning);

// The rumble table as the rumble asset's "m_rumbles" member.
Corvane::Core::JSONValue RumbleTable(const Input::Rumbles& rumbles);

}  // namespace Vitrel::Tools::RecordJson
