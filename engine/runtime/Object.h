#pragma once
// The root of every engine object (scene objects and their components).
// Each has a unique 32-bit instance id and a lifetime token: once the
// object is destroyed, every Engine::Ref to it reads null.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "engine/runtime/CloneMap.h"
#include "engine/runtime/HideFlags.h"
#include "engine/runtime/Quaternion.h"

namespace Engine {

class GameObject;
class Transform;

class Object : public Base::Lifetime {
public:
    virtual ~Object() = default;

    int32_t GetInstanceID() const { return m_instanceId; }
    virtual const std::string& name() const = 0;

    // True once the object is gone (its memory may still be held by the
    // engine while it finishes tearing down).
    bool IsDestroyed() const { return LifetimeEnded(); }
    // True from Destroy() until the deferred destroy at the end of the frame.
    bool IsMarkedForDestroy() const { return m_markedForDestroy; }

    // Kept by copies of the object.
    HideFlags hideFlags() const { return m_hideFlags; }
    void SetHideFlags(HideFlags flags) { m_hideFlags = flags; }

    // Destroys at the end of the current frame. Null and already destroyed
    // objects are ignored.
    static void Destroy(Object* obj);
    // Destroys now: hooks run and every Ref reads null on return.
    static void DestroyImmediate(Object* obj);
    // Keeps the object's root across single scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Clones an object tree under `parent` keeping its local values (a
    // null parent makes a root in the active scene). References inside the
    // copied tree that name objects or components of the original tree are
    // re-pointed at their copies before the copy's hooks run; references to
    // anything outside the tree are kept.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Clones an object tree and places its root at a world pose.
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // The content layer's re-pointing of registered fields (one hook; null
    // removes it).
    static void SetCloneReferenceHook(CloneReferenceHook hook);

protected:
    Object();
    Object(const Object&);  // a copy is a new object with a new id
    Object& operator=(const Object&) = delete;

    // Tear-down entry points used by Destroy/DestroyImmediate.
    virtual void DestroyNow() = 0;

    void MarkForDestroy() { m_markedForDestroy = true; }
    void EndObjectLifetime() { EndLifetime(); }

private:
    int32_t m_instanceId;
    bool m_markedForDestroy = false;
    HideFlags m_hideFlags = HideFlags::None;

    friend class Application;
};

}  // namespace Engine
