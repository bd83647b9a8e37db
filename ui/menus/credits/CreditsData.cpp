/*
 * Describes the credits list to the engine's content system, so that authored entries can be read
 * into the right classes. Each base is registered before the types that name it, and the list
 * itself comes last. The strings are the names content refers to, so changing one breaks content
 * that still uses the old name.
 */
#include "ui/menus/credits/CreditsData.h"

#include <algorithm>

#include "engine/content/ContentType.h"

namespace Vitrel {

void CreditsData::RegisterContentType() {
    using Engine::ContentType;
    Engine::ContentEnum<ImageSize>("Vitrel.CreditsData.ImageSize",
                                   {{"Large", ImageSize::Large}, {"Small", ImageSize::Small}});
    ContentType<ICreditsItem>("Vitrel.CreditsData.ICreditsItem");
    ContentType<CreditsImage>("Vitrel.CreditsData.CreditsImage")
        .Base<ICreditsItem>()
        .Field("Image", &CreditsImage::Image)
        .Field("Size", &CreditsImage::Size);
    ContentType<CreditsVitrelLogo>("Vitrel.CreditsData.CreditsVitrelLogo").Base<ICreditsItem>();
    // Text is registered once, on the abstract base; the title, name and text kinds add no fields
    // and differ only in Localise.
    ContentType<ACreditsText>("Vitrel.CreditsData.ACreditsText").Base<ICreditsItem>().Field("Text", &ACreditsText::Text);
    ContentType<CreditsTitle>("Vitrel.CreditsData.CreditsTitle").Base<ACreditsText>();
    ContentType<CreditsName>("Vitrel.CreditsData.CreditsName").Base<ACreditsText>();
    ContentType<CreditsText>("Vitrel.CreditsData.CreditsText").Base<ACreditsText>();
    ContentType<CreditsZephronID>("Vitrel.CreditsData.CreditsZephronID").Base<ICreditsItem>();
    ContentType<CreditsData>("Vitrel.CreditsData")
        .Field("m_credits", &CreditsData::m_credits)
        // A null entry (written as null) would only be skipped by every reader.
        .AfterRead([](CreditsData& data, Engine::ContentReader&) {
            // Keeps the order of the rest: title, null, name becomes title, name. A list passed to
            // SetCredits does not go through this step.
            std::erase(data.m_credits, nullptr);
        });
}

}  // namespace Vitrel
