#!/usr/bin/env python3
"""Writes the languages screen under content/Resources/UI/Screens/Languages:
a header above a grid of toggles, one per supported language, each
labelled with the language's own name; the toggle's button config (the
shared background and highlight, an "on" fill and a rich-text label that
takes the language's font); the fonts of the scripts the default font
family does not lead with (the shipped Noto Arabic and Thai, under Fonts);
the content
and the screen data the options list pushes. Run from anywhere."""
from menu_parts import FILL, colour, text, vertical_scroll_view
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Screens/Languages/"
ITEM = (280, 64)
GRID_WIDTH = 3 * ITEM[0] + 2 * 12


def label_visual():
    return {"$type": "Template", "root": {
        "name": "LanguageLabel", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-16, -8)),
        "components": [
            {"$type": "Corvane.UI.SmartText", "$id": 1, "raycastTarget": False, "color": colour(1, 1, 1),
             "m_fontData": {"m_FontSize": 26, "m_Alignment": "MiddleCenter"}},
            {"$type": "Corvane.UI.SuperButtonVisual", "m_buttonTypeMask": -1},
            {"$type": "Vitrel.UI.SuperButtonIconTextHandler", "m_smartText": {"$local": 1}},
            {"$type": "Vitrel.UI.SuperButtonTextFontHandler", "m_text": {"$local": 1}}]}}


def on_visual():
    """A gold fill while the toggle is on (state flag 32)."""
    return {"$type": "Template", "root": {
        "name": "LanguageToggleOn", "rectTransform": FILL,
        "components": [{"$type": "Corvane.UI.SuperButtonVisual", "m_buttonTypeMask": -1},
                       {"$type": "Corvane.UI.SuperButtonVisuals.ButtonStateToggleVisual",
                        "m_toggleStateSet": [{"State": 32, "ExplicitOff": 0, "Target": {"$local": 10}}]}],
        "children": [{"name": "On", "$id": 10, "active": False, "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5),
                                                                                    (0, 0), (-6, -6)),
                      "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.85, 0.62, 0.2),
                                      "sprite": {"$ref": "Placeholder/RoundedRect"}}]}]}}


def config():
    return {"$type": "Corvane.UI.SuperButtonConfig", "m_sortedVisuals": [
        {"$ref": "UI/Buttons/ButtonBackground"}, {"$ref": "UI/" + FOLDER + "LanguageToggleOn"},
        {"$ref": "UI/Buttons/ButtonHighlight"}, {"$ref": "UI/" + FOLDER + "LanguageLabel"}]}


# The scripts' ranges, as the default font list names them.
RANGES = {"NotoSansArabic": [["U+0600", "U+06FF"], ["U+0750", "U+077F"], ["U+08A0", "U+08FF"], ["U+FB50", "U+FDFF"],
                             ["U+FE70", "U+FEFF"]],
          "NotoSansThai": [["U+0E00", "U+0E7F"], ["U+F700", "U+F71A"]]}


def font(family):
    """Latin first (the list's lead face sets the metrics), then the
    script's own face for its ranges."""
    return {"$type": "Font", "fontSize": 16, "families": [
        {"normal": "Fonts/DejaVuSans", "bold": "Fonts/DejaVuSans-Bold", "italic": "Fonts/DejaVuSans-Oblique"},
        {"normal": "Fonts/" + family + "-Regular", "bold": "Fonts/" + family + "-Bold",
         "preferredRanges": RANGES[family]}]}


def item_template():
    return {"name": "LanguageTemplate", "active": False,
            "rectTransform": rect((0, 1), (0, 1), (0.5, 0.5), (0, 0), ITEM),
            "components": [
                {"$type": "Image", "color": colour(0, 0, 0, 0)},
                {"$type": "Vitrel.Audio.ButtonAudioComponent", "$id": 310,
                 "m_audioControllerProvider": {"$ref": "Audio/AudioControllerProvider"}},
                {"$type": "Vitrel.UI.LanguageItem", "$id": 300, "HorizontalAnchor": "ExpandSize", "m_toggle": {"$local": 321},
                 "m_buttonAudio": {"$local": 310}}],
            "children": [{"name": "Toggle", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-8, -8)),
                          "components": [
                              {"$type": "Image", "$id": 320, "color": colour(0, 0, 0, 0), "raycastTarget": False},
                              {"$type": "Corvane.UI.SuperToggle", "$id": 321, "targetGraphic": {"$local": 320},
                               "navigation": {"mode": "None"},
                               "m_config": {"$ref": "UI/" + FOLDER + "LanguageToggleConfig"}, "m_type": 0}]}]}


def template():
    screen = {"$type": "Vitrel.UI.LanguagesScreen", "m_selectionHandler": {"$local": 240},
              "m_flipInputForRTLLanguage": True, "m_languageScrollGrid": {"$local": 240}}
    grid = {"$type": "Vitrel.UI.LanguageScrollGrid", "$id": 240, "m_scrollGrid": {"$local": 231},
            "m_itemPrefab": {"$local": 300}, "m_defaultFont": {"$ref": "Fonts/DefaultFonts"},
            "m_fontMap": [{"Language": "arabic", "Font": {"$ref": "Fonts/ArabicFont"}},
                          {"Language": "thai", "Font": {"$ref": "Fonts/ThaiFont"}}]}
    return {"$type": "Template", "root": {
        "name": "Languages", "rectTransform": FILL,
        "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}, screen],
        "children": [
            text("Header", 100, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -24), (700, 60)), 40, "MiddleCenter",
                 key="SETTINGS_LANGUAGE"),
            {"name": "Grid", "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -30), (GRID_WIDTH, 560)),
             "children": [
                 vertical_scroll_view(211, {"m_cellSpacing": {"x": 12, "y": 10},
                                            "m_columnProfiles": [{"WidthGreaterThan": 0, "ColumnPreferences":
                                                                  [{"Width": 1}, {"Width": 1}, {"Width": 1}]}]},
                                      grid)]},
            item_template(),
        ]}}


def content():
    back = [{"$ref": "UI/Actions/BackScreen"}]
    return {"$type": "Vitrel.UI.Data.Content.GenericContentData", "_uiContext": CONTEXT,
            "_leftHint": {"$ref": "UI/Items/HintBack"}, "BackButtonActions": back, "CancelActions": back}


if __name__ == "__main__":
    write(FOLDER + "Languages.json", template())
    write(FOLDER + "LanguagesContent.json", content())
    write(FOLDER + "LanguagesView.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                          "_content": {"$ref": "UI/" + FOLDER + "LanguagesContent"}})
    write(FOLDER + "LanguageLabel.json", label_visual())
    write(FOLDER + "LanguageToggleOn.json", on_visual())
    write(FOLDER + "LanguageToggleConfig.json", config())
    # Beside the font files, which a font asset names from its own folder.
    write("../Fonts/ArabicFont.json", font("NotoSansArabic"))
    write("../Fonts/ThaiFont.json", font("NotoSansThai"))
