#pragma once
// How the self-destruct components give their object back: to the generic
// scope (-1) of the object pool. Without a pool in play the object is
// destroyed instead, as the pool itself does with a return that finds no home.
namespace Engine {
class GameObject;
}

namespace Vitrel {

void ReturnToGenericPool(Engine::GameObject* object);
void ReturnToGenericPoolAfter(Engine::GameObject* object, float seconds);

}  // namespace Vitrel
