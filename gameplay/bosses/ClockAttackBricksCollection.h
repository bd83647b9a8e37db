#pragma once
// The clock's ring of attack bricks: one slot per place on the ring, each
// empty or holding one brick. A brick destroyed in its slot empties it; a
// brick taken out (fired) leaves its slot at once and is no longer watched,
// so its later destruction reaches nothing of the ring.
#include <memory>
#include <vector>

#include "base/Event.h"

namespace Vitrel::Gameplay {
class Brick;
class IDestroyable;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourClockAttackBrick;

class ClockAttackBricksCollection {
public:
    // One occupied slot: raises BrickDestroyed(its index) when its brick is
    // destroyed, once, and from then on listens no more.
    class CollItem : public std::enable_shared_from_this<CollItem> {
    public:
        CollItem(std::shared_ptr<Brick> brick, int index);
        ~CollItem();
        CollItem(const CollItem&) = delete;
        CollItem& operator=(const CollItem&) = delete;

        // Stops listening to the brick.
        void Detach();

        Base::Event<int> BrickDestroyed;
        // The brick's attack behaviour; null when it has none.
        const std::shared_ptr<EntityBehaviourClockAttackBrick>& BrickBeh() const { return _brickBeh; }
        const std::shared_ptr<Brick>& GetBrick() const { return _brick; }

    private:
        void OnBrickDestroyed(IDestroyable* destroyable, bool isIngame);

        int _index;
        std::shared_ptr<Brick> _brick;
        std::shared_ptr<EntityBehaviourClockAttackBrick> _brickBeh;
        bool _listening = false;
    };

    explicit ClockAttackBricksCollection(int capacity);
    ~ClockAttackBricksCollection();
    ClockAttackBricksCollection(const ClockAttackBricksCollection&) = delete;
    ClockAttackBricksCollection& operator=(const ClockAttackBricksCollection&) = delete;

    int Length() const { return static_cast<int>(_items.size()); }
    // The attack behaviour of the brick in slot `index`; null for an empty
    // slot or an index off the ring.
    EntityBehaviourClockAttackBrick* operator[](int index) const;
    // Whether slot `index` holds a brick.
    bool IsTaken(int index) const;
    // Puts `brick` in slot `index`. A taken slot keeps its brick and logs
    // "Trying to set to nonvacant place"; an index off the ring is logged too.
    void AddTo(int index, std::shared_ptr<Brick> brick);
    // Empties the slot and stops watching its brick.
    void Remove(int index);
    // Empties every slot and stops watching every brick.
    void Destroy();

private:
    void OnItemBrickDestroyed(int index);
    bool InRange(int index) const { return index >= 0 && index < Length(); }

    std::vector<std::shared_ptr<CollItem>> _items;
};

}  // namespace Vitrel::Gameplay::Behaviours
