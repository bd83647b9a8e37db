#pragma once
// The authored credits list: titles, names, texts, pictures, the place of
// the game's logo and the place of the line with the player's backend id,
// in the order the credits screen shows them.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"

namespace Vitrel {

class CreditsData : public Engine::DataAsset {
public:
    // Marks the entry kinds below; the screen picks a template by kind.
    class ICreditsItem : public Engine::ContentObject {};

    enum class ImageSize : int { Large = 0, Small = 1 };

    class CreditsImage : public ICreditsItem {
    public:
        std::shared_ptr<Engine::Sprite> Image;
        ImageSize Size = ImageSize::Small;
    };

    class CreditsVitrelLogo : public ICreditsItem {};

    class ACreditsText : public ICreditsItem {
    public:
        std::string Text;
        // Whether Text is a localisation key rather than what is shown.
        virtual bool Localise() const = 0;
    };

    class CreditsTitle : public ACreditsText {
    public:
        bool Localise() const override { return true; }
    };

    // A person's or a project's name, shown as written in every language.
    class CreditsName : public ACreditsText {
    public:
        bool Localise() const override { return false; }
    };

    class CreditsText : public ACreditsText {
    public:
        bool Localise() const override { return true; }
    };

    class CreditsZephronID : public ICreditsItem {};

    using Entries = std::vector<std::shared_ptr<ICreditsItem>>;

    // In authored order; an entry the content could not read is absent.
    const Entries& Credits() const { return m_credits; }
    void SetCredits(Entries credits) { m_credits = std::move(credits); }

    static void RegisterContentType();

private:
    Entries m_credits;
};

}  // namespace Vitrel
