#pragma once
// A view that shows one kind of data, fed by the information composite
// above it (AInformationComposite.h).
namespace Engine {
class GameObject;
}

namespace Corvane::UI {

template <typename T>
class IInformationView {
public:
    virtual ~IInformationView() = default;
    virtual void Show(const T& data) = 0;
    // The scene object that carries the view.
    virtual Engine::GameObject* ViewGameObject() const = 0;
};

}  // namespace Corvane::UI
