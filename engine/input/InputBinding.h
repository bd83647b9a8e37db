#pragma once
// One binding of an action to a control path, or a composite that builds a
// value from the bindings that follow it ("2DVector" with the parts "up",
// "down", "left", "right"; "1DAxis" with "negative" and "positive").
// Bindings belong to control-scheme groups, written "PC-Player1;Gamepad".
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Vector2.h"

namespace Engine {

// When a button action fires for a binding: on press (the default for
// buttons), on release, or on both.
enum class InputInteraction { Default = 0, Press = 1, Release = 2, PressAndRelease = 3 };

struct InputBinding {
    std::string name;          // the part name inside a composite ("up")
    std::string path;          // a control path, or the composite kind
    std::string overridePath;  // replaces `path` when set
    std::string groups;
    std::string action;        // the name of the action it belongs to
    InputInteraction interaction = InputInteraction::Default;
    bool isComposite = false;
    bool isPartOfComposite = false;
    // Multiplies what a plain binding's control reports, as a scale
    // processor does: a mouse's delta comes in pixels.
    Vector2 scale{1.0f, 1.0f};

    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
    bool HasGroup(std::string_view group) const;
    std::vector<std::string> GroupList() const;
    // The readable name of the bound control ("Left Control", "Space").
    std::string ToDisplayString() const;
};

// Selects bindings by group. The empty mask selects every binding; a mask of
// groups selects the bindings that belong to any of them.
struct InputBindingMask {
    std::string groups;

    static InputBindingMask MaskByGroup(std::string group) { return {std::move(group)}; }
    static InputBindingMask MaskByGroups(const std::vector<std::string>& groups);
    bool IsEmpty() const { return groups.empty(); }
    bool Matches(const InputBinding& binding) const;
};

// Splits "a;b" into its non-empty parts.
std::vector<std::string> SplitGroups(std::string_view groups);

}  // namespace Engine
