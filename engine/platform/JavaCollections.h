#pragma once
// Stand-ins of the standard Java classes that answers are made of: String
// objects, lists and maps, as the code reading an answer walks them (list
// "size" and "get"; map "entrySet", then "iterator" with "hasNext" and
// "next", and the entries' "getKey" and "getValue"). Maps keep their entries
// in the order given. Every object answers "toString" (the bridge does that
// for every class).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace Engine::JavaCollections {

inline constexpr const char* StringClass = "java.lang.String";
inline constexpr const char* ListClass = "java.util.ArrayList";
inline constexpr const char* MapClass = "java.util.LinkedHashMap";

// A java.lang.String object; its "toString" is the text.
JavaObject NewString(std::string text);
// The text of a String object; nullopt for any other object.
std::optional<std::string> StringOf(const JavaObject& object);

JavaObject NewList(std::vector<JavaValue> elements);
JavaObject NewMap(std::vector<std::pair<JavaValue, JavaValue>> entries);

}  // namespace Engine::JavaCollections
