#pragma once
// What the constructions read from a call: the entity as the kind a
// behaviour needs and the values of the arguments list. A wrong entity kind
// or a missing or wrongly typed argument is the caller's mistake and is
// refused by name instead of being read as something else.
#include <any>
#include <memory>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "gameplay/entities/EntityBehaviourType.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Levels::Construct {

// The entity as an E (Bat, Ball, Brick, Pit, Wall). Throws
// Base::ArgumentException("Behaviour type {0} needs {1}") otherwise.
template <class E>
std::shared_ptr<E> EntityAs(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type, const char* kind) {
    std::shared_ptr<E> typed = std::dynamic_pointer_cast<E>(entity);
    if (!typed) throw Base::ArgumentException(Base::Format("Behaviour type {0} needs {1}", ToString(type), kind));
    return typed;
}

// args[index] as exactly a V. Throws Base::ArgumentException naming the
// type, the position and what it should be when it is missing or another
// kind of value.
template <class V>
V Argument(const std::vector<std::any>& args, size_t index, EntityBehaviourType type, const char* what) {
    if (index >= args.size())
        throw Base::ArgumentException(Base::Format("Behaviour type {0} needs argument {1}: {2}", ToString(type),
                                                   static_cast<int>(index), what));
    if (const V* value = std::any_cast<V>(&args[index])) return *value;
    throw Base::ArgumentException(Base::Format("Behaviour type {0} argument {1} is not {2}", ToString(type),
                                               static_cast<int>(index), what));
}

}  // namespace Vitrel::Gameplay::Levels::Construct
