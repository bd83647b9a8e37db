#pragma once
// Marks an interface element that tutorial steps and views can point at by
// tag: while enabled it sits in a program-wide registry, as the one single
// target of its tag or as the next element of its tag's array.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Component.h"

namespace Corvane::Tutorial {

// Which hole the darkenator cuts around the target.
enum class TargetShape : int32_t { Box = 0, Circle = 1, Box2 = 2 };

class TutorialTarget : public Engine::Cloneable<TutorialTarget> {
public:
    // Index below 0: the single target of the tag; 0 and above: that
    // element of the tag's array. Null when nothing is registered there,
    // with an error logged unless `isNullOk`.
    static TutorialTarget* GetTarget(const std::string& targetId, int targetIndex, bool isNullOk);

    const std::string& TargetTag() const { return m_targetTag; }
    bool IsArrayElement() const { return m_isArrayElement; }
    TargetShape Shape() const { return m_shape; }
    // Whether `object` is this target's own object.
    bool HandlesInput(const Engine::GameObject* object) const { return object == gameObject(); }

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterContentType();

    std::string m_targetTag;
    bool m_isArrayElement = false;
    TargetShape m_shape = TargetShape::Box;

private:
    static std::unordered_map<std::string, TutorialTarget*> s_activeTargets;
    static std::unordered_map<std::string, std::shared_ptr<std::vector<TutorialTarget*>>> s_activeArrayTargets;
};

}  // namespace Corvane::Tutorial
