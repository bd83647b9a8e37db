#pragma once
// Annotations on fields of authored data that only steer how the editor
// shows and edits them. The running game never reads them; they are kept as
// plain types with their settings so that authored types can still say how
// they are edited.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"

namespace Corvane::Core {

struct ExposePropertyAttribute {
    ExposePropertyAttribute() = default;
    explicit ExposePropertyAttribute(std::string toolTip) : ToolTip(std::move(toolTip)) {}
    std::string ToolTip;
};

struct BetterEnumAttribute {
    explicit BetterEnumAttribute(bool searchable = false) : Searchable(searchable) {}
    bool Searchable;
};

// Shows a warning, or hides the field, unless the field `dependsOn` equals
// (or, with mustBeEqual false, differs from) `value`.
struct DependantPropertyAttribute {
    DependantPropertyAttribute(std::string dependsOn, std::any value, bool mustBeEqual, std::string warning = {})
        : DependsOn(std::move(dependsOn)),
          Value(std::move(value)),
          MustBeEqual(mustBeEqual),
          Warning(std::move(warning)) {}
    std::string DependsOn;
    std::any Value;
    bool MustBeEqual;
    std::string Warning;
};

struct EnumFlagsAttribute {};
struct EnumMaskAttribute {};

struct FieldInfoTextAttribute {
    explicit FieldInfoTextAttribute(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

// Notes the index an array's labels count from: "(1-indexed)".
struct StartIndexAttribute : FieldInfoTextAttribute {
    explicit StartIndexAttribute(int startIndex) : FieldInfoTextAttribute(Base::Format("({0}-indexed)", startIndex)) {}
};

// Labels array elements after other fields: one field's values, or a format
// filled from several fields.
struct NamedArrayAttribute {
    explicit NamedArrayAttribute(std::string nameSource) : NameSource{std::move(nameSource)} {}
    NamedArrayAttribute(std::string formatLine, std::vector<std::string> nameSource)
        : NameSource(std::move(nameSource)), FormatLine(std::move(formatLine)) {}
    std::vector<std::string> NameSource;
    std::optional<std::string> FormatLine;
};

struct NonGradualSliderAttribute {
    NonGradualSliderAttribute() = default;
    NonGradualSliderAttribute(float step, float minValue, float maxValue)
        : Step(step), MinValue(minValue), MaxValue(maxValue) {}
    float Step = 0.1f;
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
};

struct ReadOnlyAttribute {
    explicit ReadOnlyAttribute(bool runtimeOnly = false) : RuntimeOnly(runtimeOnly) {}
    bool RuntimeOnly;
};

enum class EditorFormatType : int32_t { Locale = 0 };

struct EditorFormatAttribute {
    explicit EditorFormatAttribute(EditorFormatType type) : Type(type) {}
    EditorFormatType Type;
};

struct LocaleTextAttribute {};

}  // namespace Corvane::Core
