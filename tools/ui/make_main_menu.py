#!/usr/bin/env python3
"""Writes the main menu under content/Resources/UI/Screens/MainMenu: a
column of buttons (play, settings, leaderboards, go online and the exit
button the menu always hides) over the animated background, the user-name
field at the top left, and the content with one action set per button.
Run from anywhere."""
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}
SCREEN_TYPE = "Vitrel.UI.MainMenuScreen"

# (object name, submit name, text key, button field)
BUTTONS = [
    ("PlayButton", "Play", "MAIN_MENU_PLAY", "m_playButton"),
    ("SettingsButton", "Settings", "MAIN_MENU_SETTINGS", "m_settingsButton"),
    ("LeaderboardsButton", "Leaderboard", "MAIN_MENU_LEADERBOARDS", "m_leaderboardsButton"),
    ("GoOnlineButton", "GoOnline", "MAIN_MENU_GO_ONLINE", "m_goOnlineButton"),
    ("ExitButton", "Exit", "MAIN_MENU_EXIT", "m_exitButton"),
]


def button(name, submit, key, first_id):
    image_id, button_id, widget_id = first_id, first_id + 1, first_id + 2
    return {
        "name": name,
        "rectTransform": {},
        "components": [
            {"$type": "Image", "$id": image_id, "color": {"r": 1, "g": 1, "b": 1, "a": 0}},
            {"$type": "LayoutElement", "preferredHeight": 64},
            {"$type": "Corvane.UI.SuperButton", "$id": button_id, "targetGraphic": {"$local": image_id},
             "navigation": {"mode": "None"}, "m_config": {"$ref": "UI/SuperButtonConfig"}, "m_type": 0},
            {"$type": "Vitrel.UI.VitrelLocaliseSuperButtonText", "m_key": key},
            {"$type": "Vitrel.UI.SelectableWidget", "$id": widget_id,
             "m_navigation": {"Mode": "Vertical", "WrapAround": True},
             "m_selectable": {"$local": button_id}, "m_submitAction": submit},
        ],
    }


def user_name_field():
    return {
        "name": "UserNameField",
        "rectTransform": rect((0, 1), (0, 1), (0, 1), (24, -24), (360, 56)),
        "components": [{"$type": "Vitrel.UI.UserNameField", "$id": 400, "m_selectedState": {"$local": 410},
                        "m_inputField": {"$local": 420}, "m_spinner": {"$local": 430},
                        "m_button": {"$local": 441}}],
        "children": [
            {"name": "SelectedState", "$id": 410, "active": False,
             "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (8, 8)),
             "components": [{"$type": "Image", "raycastTarget": False,
                             "color": {"r": 1, "g": 0.78, "b": 0.25, "a": 1}}]},
            {"name": "InputField", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (-28, 0), (-56, 0)),
             "components": [
                 {"$type": "Image", "$id": 421, "color": {"r": 0.92, "g": 0.93, "b": 0.97, "a": 1}},
                 {"$type": "Corvane.UI.Vitrel.SmartTextInputField", "$id": 420, "targetGraphic": {"$local": 421},
                  "m_TextComponent": {"$local": 422}, "m_ContentType": "Username", "m_LineType": "SingleLine",
                  "m_CharacterValidation": "Username"}],
             "children": [{"name": "Text", "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-20, -8)),
                           "components": [{"$type": "Corvane.UI.SmartText", "$id": 422, "raycastTarget": False,
                                           "color": {"r": 0.08, "g": 0.08, "b": 0.12, "a": 1},
                                           "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": 26,
                                                          "m_Alignment": "MiddleLeft", "m_RichText": False}}]}]},
            {"name": "Spinner", "$id": 430, "active": False, "rectTransform": rect((1, 0.5), (1, 0.5), (1, 0.5), (-8, 0), (40, 40)),
             "components": [{"$type": "Image", "raycastTarget": False, "color": WHITE}]},
            {"name": "EditButton", "rectTransform": rect((1, 0.5), (1, 0.5), (1, 0.5), (0, 0), (48, 48)),
             "components": [{"$type": "Image", "$id": 440, "color": {"r": 0.35, "g": 0.45, "b": 0.8, "a": 1}},
                            {"$type": "Corvane.UI.SuperButton", "$id": 441, "targetGraphic": {"$local": 440},
                             "navigation": {"mode": "None"}}]},
        ],
    }


def template():
    buttons = [button(name, submit, key, 100 + 10 * i) for i, (name, submit, key, _) in enumerate(BUTTONS)]
    screen = {"$type": SCREEN_TYPE, "m_selectionHandler": {"$local": 11}}
    if SCREEN_TYPE == "Vitrel.UI.MainMenuScreen":
        for i, (_, _, _, field) in enumerate(BUTTONS):
            screen[field] = {"$local": 100 + 10 * i + 1}
    return {"$type": "Template", "root": {
        "name": "MainMenu",
        "rectTransform": rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)),
        "components": [
            {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
            {"$type": "GraphicRaycaster"},
            screen,
        ],
        "children": [
            {"name": "Buttons", "rectTransform": rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 40), (360, 300)),
             "components": [
                 {"$type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "LowerCenter",
                  "childControlWidth": True, "childControlHeight": True, "childForceExpandWidth": True,
                  "childForceExpandHeight": False},
                 {"$type": "Vitrel.UI.SelectionGroupHandler", "$id": 11, "m_defaultSelection": {"$local": 102}}],
             "children": buttons},
        ] + ([user_name_field()] if SCREEN_TYPE == "Vitrel.UI.MainMenuScreen" else []),
    }}


def content():
    # "Play", "Settings" and "Leaderboard" are authored sets; "GoOnline" is
    # the screen's own.
    return {"$type": "Vitrel.UI.Data.Content.GenericContentData", "_uiContext": CONTEXT,
            "m_buttonActionSets": [{"Name": "Play", "Actions": [{"$ref": "UI/Actions/ShowModeMenu"}]},
                                   {"Name": "Settings", "Actions": [{"$ref": "UI/Actions/ShowOptions"}]},
                                   {"Name": "Leaderboard", "Actions": [{"$ref": "UI/Actions/ShowLeaderboards"}]}]}


if __name__ == "__main__":
    write("Screens/MainMenu/MainMenu.json", template())
    write("Screens/MainMenu/MainMenuContent.json", content())
    # Its own asset: the deep-link tree names the very same screen data.
    write("Screens/MainMenu/MainMenuView.json", {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
                                                 "_content": {"$ref": "UI/Screens/MainMenu/MainMenuContent"}})
    write("Actions/ShowMainMenu.json", {
        "$type": "Vitrel.UI.Actions.ShowMainMenuAction", "_context": CONTEXT,
        "_mainMenuData": {"$ref": "UI/Screens/MainMenu/MainMenuView"},
        "m_show": True})
