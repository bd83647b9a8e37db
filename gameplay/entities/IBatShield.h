#pragma once
// The bat's shield as entities see it: the shield behaviour implements it, so
// a brick can ask whether the bat that killed it was shielded.
namespace Vitrel::Gameplay {

class IBatShield {
public:
    virtual ~IBatShield() = default;
    virtual bool IsShielded() const = 0;
};

}  // namespace Vitrel::Gameplay
