#pragma once
// Placeholders of a developer profile picker: a button per profile with its
// backend id and GUID, a popup to type a GUID, the menu and the picker.
// They hold their scene references only; nothing drives them yet.
#include "core/BaseSingleton.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "ui/framework/input/SmartTextInputField.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/widgets/SuperButton.h"

namespace Vitrel::UI {

class FakeProfileButton final : public Engine::Cloneable<FakeProfileButton, Engine::Behaviour> {
public:
    Engine::Ref<Corvane::UI::SmartText> _zephronIdText;
    Engine::Ref<Corvane::UI::SmartText> _guidText;
};

class FakeProfileGUIDPopup final : public Engine::Cloneable<FakeProfileGUIDPopup, Engine::Behaviour> {
public:
    Engine::Ref<Corvane::UI::SmartTextInputField> _inputField;
    Engine::Ref<Corvane::UI::SuperButton> _submitButton;
};

class FakeProfileMenu final : public Corvane::Core::SceneSingleton<FakeProfileMenu> {};

class FakeProfilePicker final : public Corvane::Core::SceneSingleton<FakeProfilePicker> {
public:
    Engine::Ref<FakeProfileButton> _buttonTemplate;
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<FakeProfileGUIDPopup> _guidPopup;
};

}  // namespace Vitrel::UI
