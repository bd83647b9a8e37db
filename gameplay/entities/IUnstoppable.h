#pragma once
// Marks the behaviour that makes a heavy ball go through bricks; a ball
// leaving the heavy type removes it by this mark.
namespace Vitrel::Gameplay {

class IUnstoppable {
public:
    virtual ~IUnstoppable() = default;
};

}  // namespace Vitrel::Gameplay
