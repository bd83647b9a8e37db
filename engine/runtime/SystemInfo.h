#pragma once
// Facts about the device the game runs on. On this desktop build the model
// is "Desktop " followed by the machine's architecture (for example
// "Desktop x86_64"), so it never matches a phone or headset model.
#include <string>

namespace Engine {

class SystemInfo {
public:
    static const std::string& deviceModel();
};

}  // namespace Engine
