#!/usr/bin/env python3
"""Writes the options list under content/Resources/UI/Screens/Options: the
header above a vertical list built from three row templates (volume slider
with its mute button, option with arrows, push button), the content with its
rows (music and sound volumes, vibration, quality and score display options,
buttons to the languages, controls, how-to-play and credits screens), the
option actions, the screen data the main menu's "Settings" pushes (also its
node in the deep-link tree) and the action that pushes it. Run from
anywhere."""
from menu_parts import FILL, WHITE, colour, text, vertical_scroll_view, row_backing, selected_frame
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
RESOURCES = {"$ref": "UI/Data/UIResourcesProvider"}
AUDIO = {"$ref": "Audio/AudioControllerProvider"}
FOLDER = "Screens/Options/"
ROWS = "UI/" + FOLDER + "Rows/"
ACTIONS = "UI/" + FOLDER + "Actions/"
LIST_WIDTH = 760
ROW_HEIGHT = 72


def super_button(name, ident, r, label=None, raycast=True):
    contents = [{"$type": "Corvane.UI.SuperButtonText", "Text": label}] if label else []
    return {"name": name, "rectTransform": r,
            "components": [
                {"$type": "Image", "$id": ident, "color": colour(0.3, 0.36, 0.62), "raycastTarget": raycast,
                 "sprite": {"$ref": "Placeholder/RoundedRect"}},
                {"$type": "Corvane.UI.SuperButton", "$id": ident + 1, "targetGraphic": {"$local": ident},
                 "navigation": {"mode": "None"}, "m_config": {"$ref": "UI/SuperButtonConfig"}, "m_type": 0,
                 "m_contents": contents}]}


def row(name, ident, row_component, children):
    return {"name": name, "$id": ident, "active": False,
            "rectTransform": rect((0, 1), (0, 1), (0, 1), (0, 0), (LIST_WIDTH, ROW_HEIGHT)),
            "components": [{"$type": "Image", "color": colour(0, 0, 0, 0)},
                           row_component | {"HorizontalAnchor": "ExpandSize"}],
            "children": children}


def button_row():
    return row("ButtonTemplate", 600, {"$type": "Vitrel.UI.CommonMenuButton", "$id": 601,
                                       "m_superButton": {"$local": 611}},
               [super_button("Button", 610, rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-8, -8)), raycast=False)])


def option_row():
    arrow = lambda name, ident, x, anchor, label: super_button(
        name, ident, rect((anchor, 0.5), (anchor, 0.5), (anchor, 0.5), (x, 0), (56, 56)), label)
    return row("OptionTemplate", 620, {"$type": "Vitrel.UI.CommonMenuOption", "$id": 621,
                                       "m_selectedState": {"$local": 622}, "m_label": {"$local": 631},
                                       "m_value": {"$local": 641}, "m_leftButton": {"$local": 651},
                                       "m_rightButton": {"$local": 661}},
               [selected_frame(622), row_backing(),
                text("Label", 630, rect((0, 0), (0.5, 1), (0, 0.5), (20, 0), (-20, 0)), 26, "MiddleLeft",
                     binding_id=631),
                arrow("Left", 650, 0, 0.5, "<"),
                text("Value", 640, rect((0.5, 0), (1, 1), (0.5, 0.5), (0, 0), (-190, 0)), 26, "MiddleCenter",
                     colour(1, 0.85, 0.45), binding_id=641),
                arrow("Right", 660, -12, 1, ">")])


def slider_row():
    slider = {"name": "Slider", "rectTransform": rect((0, 0.5), (1, 0.5), (0.5, 0.5), (50, 0), (-160, 20)),
              "components": [{"$type": "Slider", "$id": 700, "minValue": 0, "maxValue": 10, "wholeNumbers": True,
                              "value": 10, "fillRect": {"$local": 711}, "handleRect": {"$local": 721},
                              "targetGraphic": {"$local": 722}, "direction": "LeftToRight",
                              "navigation": {"mode": "None"}}],
              "children": [
                  {"name": "Track", "rectTransform": rect((0, 0.25), (1, 0.75), (0.5, 0.5), (0, 0), (0, 0)),
                   "components": [{"$type": "Image", "raycastTarget": False, "color": colour(0.3, 0.33, 0.45)}]},
                  {"name": "FakeFill", "rectTransform": rect((0, 0.25), (1, 0.75), (0.5, 0.5), (0, 0), (0, 0)),
                   "components": [{"$type": "CanvasGroup", "$id": 730},
                                  {"$type": "Image", "raycastTarget": False, "color": colour(0.4, 0.45, 0.7, 0.5)}]},
                  {"name": "FillArea", "rectTransform": rect((0, 0.25), (1, 0.75), (0.5, 0.5), (0, 0), (0, 0)),
                   "components": [{"$type": "CanvasGroup", "$id": 712}],
                   "children": [{"name": "Fill", "rectTransform": rect((0, 0), (0, 1), (0.5, 0.5), (0, 0), (0, 0))
                                 | {"$id": 711},
                                 "components": [{"$type": "Image", "raycastTarget": False,
                                                 "color": colour(0.55, 0.75, 1)}]}]},
                  {"name": "HandleArea", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-20, 0)),
                   "children": [{"name": "Handle", "rectTransform": rect((0, 0), (0, 1), (0.5, 0.5), (0, 0), (28, 12))
                                 | {"$id": 721},
                                 "components": [{"$type": "Image", "$id": 722, "color": WHITE,
                                                 "sprite": {"$ref": "Placeholder/Circle"}}],
                                 # Over the thumb, so it sits where the volume is.
                                 "children": [{"name": "ThumbDisabled", "$id": 740, "active": False,
                                               "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0),
                                                                     (30, 30)),
                                               "components": [{"$type": "Image", "raycastTarget": False,
                                                               "color": colour(0.45, 0.45, 0.5),
                                                               "sprite": {"$ref": "Placeholder/Circle"}}]}]}]}]}
    return row("SliderTemplate", 680, {"$type": "Vitrel.UI.CommonMenuSlider", "$id": 681,
                                       "m_selectedState": {"$local": 682}, "m_muteButton": {"$local": 691},
                                       "m_volumeSlider": {"$local": 700}, "m_sliderThumbDisabled": {"$local": 740},
                                       "m_sliderFill": {"$local": 712}, "m_fakeSliderFill": {"$local": 730}},
               [selected_frame(682), row_backing(),
                super_button("Mute", 690, rect((0, 0.5), (0, 0.5), (0, 0.5), (12, 0), (56, 56))), slider])


def template():
    screen = {"$type": "Vitrel.UI.CommonMenuScreen", "m_selectionHandler": {"$local": 540},
              "m_flipInputForRTLLanguage": True, "m_headerText": {"$local": 101}, "m_menuScrollGrid": {"$local": 540}}
    return {"$type": "Template", "root": {
        "name": "Options", "rectTransform": FILL,
        "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"$type": "GraphicRaycaster"}, screen],
        "children": [
            text("Header", 100, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -24), (700, 60)), 40, "MiddleCenter",
                 binding_id=101),
            {"name": "List", "rectTransform": rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -30), (LIST_WIDTH, 560)),
             "children": [
                 vertical_scroll_view(501, {"m_cellSpacing": {"x": 0, "y": 8}},
                                      {"$type": "Vitrel.UI.CommonMenuScrollGrid", "$id": 540,
                                       "m_scrollGrid": {"$local": 521}, "m_buttonPrefab": {"$local": 601},
                                       "m_sliderPrefab": {"$local": 681}, "m_optionPrefab": {"$local": 621}})]},
            button_row(), option_row(), slider_row(),
        ]}}


def action(kind, **fields):
    return {"$type": "Vitrel.UI.Actions." + kind, "_context": CONTEXT, **fields}


def option(label, actions):
    return {"$type": "Vitrel.UI.Data.UIOptionData", "_uiContext": CONTEXT, "_label": label,
            "_actions": [{"$ref": ACTIONS + a} for a in actions]}


def item(kind, label, **fields):
    return {"$type": "Vitrel.UI.Data." + kind, "_uiContext": CONTEXT, "_uiResources": RESOURCES, "_label": label,
            **fields}


VIBRATION = [("Off", "SETTINGS_OFF"), ("Low", "SETTINGS_LOW"), ("Medium", "SETTINGS_MEDIUM"), ("High", "SETTINGS_HIGH")]
PUSHED = ["Languages", "PlayerControls"]
# The how-to-play pages and the credits open through their own screens'
# actions, which carry the view data those screens are shown with.
OWN_ACTIONS = {"HowToPlay": "UI/Actions/ShowHowToPlay", "Credits": "UI/Actions/ShowCredits"}
QUALITY = [("Low", "SETTINGS_LOW"), ("Medium", "SETTINGS_MEDIUM"), ("High", "SETTINGS_HIGH")]


def rows():
    volume = lambda label, kind, muted, unmuted: item(
        "UIVolumeItemData", label, m_audioProvider=AUDIO, m_audioType=kind,
        m_muteSprite={"$ref": muted}, m_unmuteSprite={"$ref": unmuted},
        Actions=[{"$ref": "UI/Actions/SaveSettings"}])
    push = lambda label, screen: item("UIItemData", label,
                                      Actions=[{"$ref": OWN_ACTIONS.get(screen, ACTIONS + "Show" + screen)}])
    return {
        "Music": volume("SETTINGS_MUSIC", "Music", "Placeholder/Ring", "Placeholder/Circle"),
        "Sound": volume("SETTINGS_SOUND", "Effect", "Placeholder/Ring", "Placeholder/Circle"),
        "Vibration": item("UISelectItemData", "SETTINGS_VIBRATION",
                          _valueInitializer={"$ref": ACTIONS + "InitialiseVibration"},
                          _options=[option(key, ["Vibration" + name]) for name, key in VIBRATION]),
        "Quality": item("UISelectItemData", "SETTINGS_QUALITY",
                        _valueInitializer={"$ref": ACTIONS + "InitialiseQuality"},
                        _options=[option(key, ["Quality" + name]) for name, key in QUALITY]),
        "ScoreMode": item("UISelectItemData", "SETTINGS_SCORE_MODE",
                          _valueInitializer={"$ref": ACTIONS + "InitialiseScoreMode"},
                          _options=[option("SETTINGS_SCORE_WORLD", []), option("SETTINGS_SCORE_MODE_TOTAL", [])]),
        "Languages": push("SETTINGS_LANGUAGE", "Languages"),
        "Controls": push("SETTINGS_CONTROLS", "PlayerControls"),
        "HowToPlay": push("SETTINGS_HOW_TO_PLAY", "HowToPlay"),
        "Credits": push("SETTINGS_CREDITS", "Credits"),
    }


def option_actions():
    actions = {"InitialiseVibration": action("InitializeRumbleAction"),
               "InitialiseQuality": action("InitializeQualityAction"),
               "InitialiseScoreMode": action("InitialiseScoreModeAction")}
    for name, _ in VIBRATION:
        actions["Vibration" + name] = action("SetVibrationAction", m_strength=name)
    for name, _ in QUALITY:
        actions["Quality" + name] = action("SetQualityAction", m_quality=name)
    # The screens the buttons open by id; each screen brings its own content.
    for screen in PUSHED:
        actions["Show" + screen] = action("ShowDatadScreenAction", _screenUI=screen)
    actions["ShowLanguages"]["_data"] = {"$ref": "UI/Screens/Languages/LanguagesView"}
    actions["ShowPlayerControls"]["_data"] = {"$ref": "UI/Screens/Controls/ControlsView"}
    return actions


def content():
    return {"$type": "Vitrel.UI.Data.Content.MenuContentData", "_uiContext": CONTEXT,
            "_header": {"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "MAIN_MENU_SETTINGS",
                        "_uiContext": CONTEXT},
            "_buttons": [{"$ref": ROWS + name} for name in rows()],
            "_leftHint": {"$ref": "UI/Items/HintBack"},
            # Leaving writes the controls too: the vibration lives there.
            "BackButtonActions": [{"$ref": "UI/Actions/SaveSettings"}, {"$ref": "UI/Actions/SaveControls"},
                                  {"$ref": "UI/Actions/BackScreen"}],
            "CancelActions": [{"$ref": "UI/Actions/SaveSettings"}, {"$ref": "UI/Actions/SaveControls"},
                              {"$ref": "UI/Actions/BackScreen"}]}


def show(screen, view):
    return action("ShowDatadScreenAction", _screenUI=screen, _data={"$ref": view})


if __name__ == "__main__":
    write(FOLDER + "Options.json", template())
    write(FOLDER + "OptionsContent.json", content())
    write(FOLDER + "OptionsView.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                        "_content": {"$ref": "UI/" + FOLDER + "OptionsContent"}})
    for name, value in rows().items():
        write(FOLDER + "Rows/" + name + ".json", value)
    for name, value in option_actions().items():
        write(FOLDER + "Actions/" + name + ".json", value)
    write("Actions/SaveSettings.json", action("SaveSettingsAction"))
    write("Actions/SaveControls.json", action("SaveControlsAction"))
    write("Actions/ShowOptions.json", show("Settings", "UI/" + FOLDER + "OptionsView"))
