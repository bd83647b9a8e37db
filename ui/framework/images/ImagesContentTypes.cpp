/*
 * Ties the names used in authored content to the enum values and members of three image graphics
 * and a content fitter. The enums are registered first, so a field such as m_FillDirection is
 * added when the names of its values are already in place. The fields are bound to the members
 * themselves, not to setters such as SetFillAmount. Two of the graphics then run
 * OnAfterDeserialize from an AfterRead step.
 */
#include "ui/framework/images/ImagesContentTypes.h"

#include "engine/content/ContentType.h"
#include "engine/ui/MaskableGraphic.h"
#include "ui/framework/images/ImageContentFitter.h"
#include "ui/framework/images/ImageRotated.h"
#include "ui/framework/images/ImageSlicedExtended.h"
#include "ui/framework/images/ImageSlicedFilled.h"

namespace Corvane::UI {

namespace {

// Each enum has its own table of names; a new enumerator needs an entry here before content can
// name it.
void RegisterEnums() {
    using Engine::ContentEnum;
    using R = ImageRotated;
    ContentEnum<R::Type>("Corvane.UI.ImageRotated.Type", {{"Simple", R::Type::Simple},
                                                          {"Sliced", R::Type::Sliced},
                                                          {"Tiled", R::Type::Tiled},
                                                          {"Filled", R::Type::Filled}});
    ContentEnum<R::FillMethod>("Corvane.UI.ImageRotated.FillMethod", {{"Horizontal", R::FillMethod::Horizontal},
                                                                      {"Vertical", R::FillMethod::Vertical},
                                                                      {"Radial90", R::FillMethod::Radial90},
                                                                      {"Radial180", R::FillMethod::Radial180},
                                                                      {"Radial360", R::FillMethod::Radial360}});
    using F = ImageSlicedFilled::FillDirection;
    // The names say which way the fill grows, not where it starts: Right begins at the left edge.
    ContentEnum<F>("Corvane.UI.ImageSlicedFilled.FillDirection",
                   {{"Right", F::Right}, {"Left", F::Left}, {"Up", F::Up}, {"Down", F::Down}});
    using E = ImageSlicedExtended;
    ContentEnum<E::Type>("Corvane.UI.ImageSlicedExtended.Type", {{"Simple", E::Type::Simple}, {"Sliced", E::Type::Sliced}});
    // KeepBoth is the horizontal and vertical flags joined with a bitwise or, so one authored name
    // sets both.
    ContentEnum<E::SlicedKeepCenterSize>(
        "Corvane.UI.ImageSlicedExtended.SlicedKeepCenterSize",
        {{"None", E::SlicedKeepCenterSize::None},
         {"KeepHorizontal", E::SlicedKeepCenterSize::KeepHorizontal},
         {"KeepVertical", E::SlicedKeepCenterSize::KeepVertical},
         {"KeepBoth", E::SlicedKeepCenterSize::KeepHorizontal | E::SlicedKeepCenterSize::KeepVertical}});
    using M = ImageContentFitter::FitMode;
    ContentEnum<M>("Corvane.UI.ImageContentFitter.FitMode", {{"None", M::None},
                                                              {"FitHeight", M::FitHeight},
                                                              {"FitWidth", M::FitWidth},
                                                              {"Shrink", M::Shrink},
                                                              {"Expand", M::Expand}});
}

}  // namespace

// ImageSlicedFilled names this function a friend, which is what lets it take pointers to private
// members such as m_Sprite. Moving that class's Field calls into a helper would lose the access,
// while RegisterEnums needs only the public FillDirection.
void RegisterImagesContentTypes() {
    using Engine::ContentType;
    RegisterEnums();
    // The keys are plain strings, apart from the member names. A member can be renamed here
    // without touching its key, but a changed key no longer matches content that was saved with
    // the old one.
    ContentType<ImageRotated>("Corvane.UI.ImageRotated")
        .Base<Engine::MaskableGraphic>()
        .Field("m_Sprite", &ImageRotated::m_Sprite)
        .Field("m_OverrideSprite", &ImageRotated::m_OverrideSprite)
        .Field("m_Type", &ImageRotated::m_Type)
        .Field("m_PreserveAspect", &ImageRotated::m_PreserveAspect)
        .Field("m_FillCenter", &ImageRotated::m_FillCenter)
        .Field("m_FillMethod", &ImageRotated::m_FillMethod)
        .Field("m_FillAmount", &ImageRotated::m_FillAmount)
        .Field("m_FillClockwise", &ImageRotated::m_FillClockwise)
        .Field("m_FillOrigin", &ImageRotated::m_FillOrigin)
        .Field("m_AlphaHitTestMinimumThreshold", &ImageRotated::m_AlphaHitTestMinimumThreshold)
        .Field("m_UseSpriteMesh", &ImageRotated::m_UseSpriteMesh)
        .Field("m_PixelsPerUnitMultiplier", &ImageRotated::m_PixelsPerUnitMultiplier)
        .AfterRead([](ImageRotated& image, Engine::ContentReader&) { image.OnAfterDeserialize(); });
    // The hit-test threshold's key has no m_ prefix here, unlike in the other two graphics, so
    // that key cannot be carried over between them unchanged.
    ContentType<ImageSlicedFilled>("Corvane.UI.ImageSlicedFilled")
        .Base<Engine::MaskableGraphic>()
        .Field("m_Sprite", &ImageSlicedFilled::m_Sprite)
        .Field("m_FillDirection", &ImageSlicedFilled::m_FillDirection)
        .Field("m_FillAmount", &ImageSlicedFilled::m_FillAmount)
        .Field("m_FillCenter", &ImageSlicedFilled::m_FillCenter)
        .Field("m_PixelsPerUnitMultiplier", &ImageSlicedFilled::m_PixelsPerUnitMultiplier)
        .Field("m_OverrideSprite", &ImageSlicedFilled::m_OverrideSprite)
        .Field("alphaHitTestMinimumThreshold", &ImageSlicedFilled::alphaHitTestMinimumThreshold)
        .AfterRead([](ImageSlicedFilled& image, Engine::ContentReader&) { image.OnAfterDeserialize(); });
    // No AfterRead step is registered for this type, so a rule that ties its fields together after
    // reading would need one added here.
    ContentType<ImageSlicedExtended>("Corvane.UI.ImageSlicedExtended")
        .Base<Engine::MaskableGraphic>()
        .Field("m_Sprite", &ImageSlicedExtended::m_Sprite)
        .Field("m_OverrideSprite", &ImageSlicedExtended::m_OverrideSprite)
        .Field("m_Type", &ImageSlicedExtended::m_Type)
        .Field("m_PreserveAspect", &ImageSlicedExtended::m_PreserveAspect)
        .Field("m_FillCenter", &ImageSlicedExtended::m_FillCenter)
        .Field("m_keepCenterSize", &ImageSlicedExtended::m_keepCenterSize)
        .Field("m_keepCenterPositionX", &ImageSlicedExtended::m_keepCenterPositionX)
        .Field("m_keepCenterPositionY", &ImageSlicedExtended::m_keepCenterPositionY)
        .Field("m_AlphaHitTestMinimumThreshold", &ImageSlicedExtended::m_AlphaHitTestMinimumThreshold);
    // Registered without a Base, so only its own two fields are tied to content here.
    ContentType<ImageContentFitter>("Corvane.UI.ImageContentFitter")
        .Field("m_fitMode", &ImageContentFitter::m_fitMode)
        .Field("m_contentRect", &ImageContentFitter::m_contentRect);
}

}  // namespace Corvane::UI
