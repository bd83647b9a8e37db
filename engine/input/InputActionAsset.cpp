/*
 * Owns an asset's maps and finds maps, actions and schemes by linear search, so the first added
 * wins when names repeat. Maps point back to the asset with a raw pointer, so they are disabled
 * before the asset lets go of them.
 */
#include "engine/input/InputActionAsset.h"

namespace Engine {

InputActionAsset::~InputActionAsset() { Disable(); }

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    m_maps.push_back(std::make_shared<InputActionMap>(this, std::move(name)));
    return *m_maps.back();
}

void InputActionAsset::RemoveAllActionMaps() {
    Disable();
    m_maps.clear();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& m : m_maps)
        if (m->name() == name) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrMapAndName) const {
    size_t slash = nameOrMapAndName.find('/');
    if (slash != std::string_view::npos) {
        // "UI/Submit" splits at the first slash into map "UI" and action "Submit". A missing map
        // gives null, without falling back to the search through all maps.
        InputActionMap* map = FindActionMap(nameOrMapAndName.substr(0, slash));
        return map ? map->FindAction(nameOrMapAndName.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : m_maps)
        if (InputAction* a = m->FindAction(nameOrMapAndName)) return a;
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& s : m_schemes)
        if (s.name == name) return &s;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& m : m_maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : m_maps) m->Disable();
}

std::shared_ptr<InputActionAsset> InputActionAsset::Clone() const {
    auto copy = std::make_shared<InputActionAsset>();
    copy->SetName(name());
    copy->m_schemes = m_schemes;
    // Each cloned map is given the copy as its asset, so it follows the copy's devices and mask.
    for (const auto& m : m_maps) copy->m_maps.push_back(m->CloneInto(copy.get()));
    return copy;
}

}  // namespace Engine
