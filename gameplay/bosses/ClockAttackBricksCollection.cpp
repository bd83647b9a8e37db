/*
 * Keeps a fixed ring of slots in step with the life of the bricks in them. A brick's Destroyed
 * event reaches its CollItem, which raises BrickDestroyed with its index, and the collection
 * answers by calling Remove. Taking a brick out by hand uses the same Remove, so both paths end
 * with the slot empty and the handlers gone.
 */
#include "gameplay/bosses/ClockAttackBricksCollection.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "gameplay/bosses/EntityBehaviourClockAttackBrick.h"
#include "gameplay/entities/Brick.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;
using SlotHandler = Base::Delegate<void(int)>;

}  // namespace

ClockAttackBricksCollection::CollItem::CollItem(std::shared_ptr<Brick> brick, int index)
    : _index(index), _brick(std::move(brick)) {
    // Without a brick _listening stays false, so Detach never touches the null pointer.
    if (!_brick) return;
    _brickBeh = _brick->GetBehaviour<EntityBehaviourClockAttackBrick>();
    _brick->Destroyed.Add(DestroyHandler(this, &CollItem::OnBrickDestroyed));
    _listening = true;
}

ClockAttackBricksCollection::CollItem::~CollItem() { Detach(); }

void ClockAttackBricksCollection::CollItem::Detach() {
    if (!_listening) return;
    _listening = false;
    _brick->Destroyed.Remove(DestroyHandler(this, &CollItem::OnBrickDestroyed));
}

// The collection's handler drops the slot's reference during Invoke, so the local one keeps this
// item alive until the call returns. Detaching first makes the later Detach in Remove a no-op.
void ClockAttackBricksCollection::CollItem::OnBrickDestroyed(IDestroyable*, bool) {
    // The collection drops this item from inside the event it raises.
    const std::shared_ptr<CollItem> keep = shared_from_this();
    Detach();
    BrickDestroyed.Invoke(_index);
}

ClockAttackBricksCollection::ClockAttackBricksCollection(int capacity) : _items(capacity > 0 ? capacity : 0) {}

ClockAttackBricksCollection::~ClockAttackBricksCollection() { Destroy(); }

// Null can also mean a brick without the attack behaviour, so use IsTaken to test for a free slot.
EntityBehaviourClockAttackBrick* ClockAttackBricksCollection::operator[](int index) const {
    return IsTaken(index) ? _items[index]->BrickBeh().get() : nullptr;
}

bool ClockAttackBricksCollection::IsTaken(int index) const { return InRange(index) && _items[index] != nullptr; }

void ClockAttackBricksCollection::AddTo(int index, std::shared_ptr<Brick> brick) {
    if (!InRange(index)) {
        Engine::Debug::LogError(Base::Format("Slot {0} is off the ring of {1}", index, Length()));
        return;
    }
    if (_items[index]) {
        Engine::Debug::LogError("Trying to set to nonvacant place");
        return;
    }
    // The item must be owned by a shared_ptr, since OnBrickDestroyed calls shared_from_this.
    auto item = std::make_shared<CollItem>(std::move(brick), index);
    item->BrickDestroyed.Add(SlotHandler(this, &ClockAttackBricksCollection::OnItemBrickDestroyed));
    _items[index] = std::move(item);
}

void ClockAttackBricksCollection::Remove(int index) {
    if (!IsTaken(index)) return;
    // The local reference keeps the item valid for the two calls after its slot is cleared.
    const std::shared_ptr<CollItem> item = std::move(_items[index]);
    _items[index] = nullptr;
    item->BrickDestroyed.Remove(SlotHandler(this, &ClockAttackBricksCollection::OnItemBrickDestroyed));
    item->Detach();
}

void ClockAttackBricksCollection::OnItemBrickDestroyed(int index) { Remove(index); }

void ClockAttackBricksCollection::Destroy() {
    // Remove ignores empty slots, so the destructor may run this again after an explicit Destroy.
    for (int i = 0; i < Length(); ++i) Remove(i);
}

}  // namespace Vitrel::Gameplay::Behaviours
