#pragma once
// Typed content of a SuperButton: small value records compared by exact
// type, so a button holds at most one value of each kind (a label, an
// image, or a record the game defines). Values are treated as immutable:
// to change one, set a new value of the same type.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {
class Sprite;
}

namespace Corvane::UI {

class ISuperButtonContent : public Engine::ContentObject {};

using SuperButtonContents = std::vector<std::shared_ptr<ISuperButtonContent>>;

class SuperButtonText : public ISuperButtonContent {
public:
    SuperButtonText() = default;
    explicit SuperButtonText(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

class SuperButtonImage : public ISuperButtonContent {
public:
    SuperButtonImage() = default;
    explicit SuperButtonImage(std::shared_ptr<Engine::Sprite> image) : Image(std::move(image)) {}
    std::shared_ptr<Engine::Sprite> Image;
};

// Button types: plain integers, so the game can add its own. A type's mask
// bit is 1 << type (types 0 to 31).
struct SuperButtonType {
    static constexpr int Default = 0;
    static constexpr int CTA = 1;
    static constexpr int CTS = 2;
    static constexpr int Loading = 3;
    static constexpr int Social = 4;
    static constexpr int Subscription = 5;

    static constexpr int MaskBit(int type) { return type >= 0 && type < 32 ? static_cast<int>(1u << type) : 0; }
};

}  // namespace Corvane::UI
