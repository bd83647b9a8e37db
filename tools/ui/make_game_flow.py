#!/usr/bin/env python3
"""Writes the game flow's content under content/Resources/UI: the play
screen that carries the HUD (its pause input pauses and opens the pause
menu), the pause menu with its action sets, the popups and dialogs, the
hint actions with their embedded popup data, placeholder cinematics with
their play, stop and skip actions, and the shared game-flow actions (pause,
unpause, stop the world, restart). Run from anywhere."""
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
AUDIO = {"$ref": "Audio/AudioControllerProvider"}
FILL = rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}
INK = {"r": 0.08, "g": 0.09, "b": 0.16, "a": 1}
PANEL = {"r": 0.13, "g": 0.16, "b": 0.3, "a": 0.96}
GOLD = {"r": 1, "g": 0.78, "b": 0.25, "a": 1}


def ref(path):
    return {"$ref": "UI/" + path}


def action(type_name, **fields):
    value = {"$type": "Vitrel.UI.Actions." + type_name, "_context": CONTEXT}
    value.update(fields)
    return value


def view(content, modal="NonModal"):
    return {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": modal, "_content": content}


def canvas(screen, sort=0):
    return [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": sort},
            {"$type": "GraphicRaycaster"}, screen]


def label(name, key, r, size, colour=WHITE, local_id=None, alignment="MiddleCenter"):
    binding = {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "m_key": key}
    if local_id is not None:
        binding["$id"] = local_id
    return {"name": name, "rectTransform": r, "components": [
        {"$type": "Corvane.UI.SmartText", "raycastTarget": False, "color": colour,
         "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": size, "m_Alignment": alignment}, "m_text": ""},
        binding]}


def button(name, submit, key, first_id, height=64):
    """A focusable plain button: ids first_id (image), +1 (button), +2
    (widget), +3 (its label binding)."""
    image_id, button_id, widget_id = first_id, first_id + 1, first_id + 2
    return {
        "name": name,
        "rectTransform": {},
        "components": [
            {"$type": "Image", "$id": image_id, "color": {"r": 0.93, "g": 0.94, "b": 0.98, "a": 1}},
            {"$type": "LayoutElement", "preferredHeight": height},
            {"$type": "Button", "$id": button_id, "targetGraphic": {"$local": image_id},
             "colors": {"normalColor": WHITE, "highlightedColor": {"r": 0.85, "g": 0.9, "b": 1, "a": 1},
                        "pressedColor": {"r": 0.6, "g": 0.6, "b": 0.7, "a": 1}, "selectedColor": GOLD,
                        "disabledColor": {"r": 0.55, "g": 0.55, "b": 0.6, "a": 0.6}, "fadeDuration": 0},
             "navigation": {"mode": "None"}},
            {"$type": "Vitrel.UI.SelectableWidget", "$id": widget_id,
             "m_navigation": {"Mode": "Vertical", "WrapAround": True},
             "m_selectable": {"$local": button_id}, "m_submitAction": submit},
        ],
        "children": [label("Label", key, FILL, 30, INK, first_id + 3)],
    }


def super_button(name, submit, key, first_id, height=64):
    """A focusable button that draws its label itself (the dialogs label
    theirs from the content's items): ids as for button()."""
    image_id, button_id, widget_id = first_id, first_id + 1, first_id + 2
    return {
        "name": name,
        "rectTransform": {},
        "components": [
            {"$type": "Image", "$id": image_id, "color": {"r": 1, "g": 1, "b": 1, "a": 0}},
            {"$type": "LayoutElement", "preferredHeight": height},
            {"$type": "Corvane.UI.SuperButton", "$id": button_id, "targetGraphic": {"$local": image_id},
             "navigation": {"mode": "None"}, "m_config": {"$ref": "UI/SuperButtonConfig"}, "m_type": 0},
            {"$type": "Vitrel.UI.VitrelLocaliseSuperButtonText", "$id": first_id + 3, "m_key": key},
            {"$type": "Vitrel.UI.SelectableWidget", "$id": widget_id,
             "m_navigation": {"Mode": "Vertical", "WrapAround": True},
             "m_selectable": {"$local": button_id}, "m_submitAction": submit},
        ],
    }


def column(name, r, buttons, handler_id, default_id, spacing=10):
    return {"name": name, "rectTransform": r, "components": [
        {"$type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
         "childControlWidth": True, "childControlHeight": True, "childForceExpandWidth": True,
         "childForceExpandHeight": False},
        {"$type": "Vitrel.UI.SelectionGroupHandler", "$id": handler_id, "m_defaultSelection": {"$local": default_id}}],
        "children": buttons}


def panel(name, r, children, colour=PANEL):
    return {"name": name, "rectTransform": r,
            "components": [{"$type": "Image", "color": colour, "raycastTarget": True}], "children": children}


# Shared game-flow actions.

def shared_actions():
    return {
        "Pause": action("PauseAction"),
        "UnPause": action("UnPauseAction"),
        "CleanUIStackToGameplayMain": action("CleanUIStackToTargetAction", _targetUI="GameplayMain"),
        "ShowPause": action("ShowDatadScreenAction", _screenUI="Pause",
                            _data=view(ref("Screens/Pause/PauseContent"), "Overlay")),
        "ShowUnpauseCountdown": action("ShowDatadScreenAction", _screenUI="UnpauseCountdown",
                                       _data=view(ref("Screens/Countdown/UnpauseCountdownContent"))),
        "ShowGameplayMain": action("ShowDatadScreenAction", _screenUI="GameplayMain",
                                   _data=view(ref("Screens/GameplayMain/GameplayMainContent"))),
        "WorldStopToMainMenu": action("WorldStopAction", _audioProvider=AUDIO, _music="MusicMenu",
                                      _targetUI="MainMenu"),
        "RestartWorld": action("RestartWorldAction", _audioControllerProvider=AUDIO),
        "RestartLevel": action("RestartLevelAction"),
        "ContinueToNextWorld": action("ContinueToNextWorldAction"),
        "SkipTutorial": action("SkipTutorialAction"),
        "ExitGame": action("ExitGameAction"),
        "ContactUs": action("ContactUsAction"),
        "ShowDarkenator": action("ShowDarkenatorAction"),
        "HideDarkenator": action("HideDarkenatorAction"),
        # The story card's road: world 0 of the story, the play screen over
        # it, and back to the main menu when the world stops.
        "PlayStoryWorld": play_world("Classic"),
        # The other mode cards' roads: each mode's own world from its start.
        "PlayEndlessWorld": play_world("Endless"),
        "PlayTimeAttackWorld": play_world("TimeAttack"),
        "PlayBonusWorld": play_world("Bonus"),
        "PlayBossRushWorld": play_world("BossRush"),
        # The story card: a player who has not played yet sees the intro
        # first, with the skip screen over it; anyone else plays at once.
        "StartStory": action("IfFirstBootAction",
                             FirstBootActions=[ref("Actions/PlayIntro"), ref("Actions/ShowTapToSkip")],
                             OtherwiseActions=[ref("Actions/PlayStoryWorld"), ref("Actions/ShowGameplayMain")]),
        "ShowTapToSkip": action("ShowDatadScreenAction", _screenUI="TapToSkip",
                                _data=view(ref("Screens/TapToSkip/TapToSkipContent"), "Popup")),
        "ShowPauseCinematic": action("ShowDatadScreenAction", _screenUI="Pause",
                                     _data=view(ref("Screens/Pause/PauseCinematicContent"), "Overlay")),
    }


def play_world(mode):
    """World 0 of `mode`, back to the main menu when it stops."""
    return action("WorldPlayAction", _stopAction=ref("Actions/WorldStopToMainMenu"), _gameMode=mode,
                  _audioProvider=AUDIO, _worldIndex=0)


# The skip screen's lists while the intro plays. The world starts as at the
# intro's own end, once the skip screen has gone, so no skip entry stays
# under the play screen.
INTRO_WORLD_ACTIONS = [ref("Actions/BackScreen"), ref("Actions/PlayStoryWorld"), ref("Actions/ShowGameplayMain")]


def tap_to_skip_content():
    return {"$type": "Vitrel.UI.Data.Content.StartScreenData", "_uiContext": CONTEXT,
            "SubmitActions": [ref("Actions/StopIntro")] + INTRO_WORLD_ACTIONS,
            "CancelActions": [ref("Actions/SkipIntroToMainMenu")],
            "PauseActions": [ref("Actions/Pause"), ref("Actions/ShowPauseCinematic")]}


# The play screen: input only; the HUD draws play.

def gameplay_main_template():
    """The screen over play; its on-screen pause button is the play HUD's
    (world_hud.py), which raises the UI input's pause that PauseActions
    answer."""
    return {"$type": "Template", "root": {
        "name": "GameplayMain", "rectTransform": FILL,
        "components": canvas({"$type": "Vitrel.UI.GenericScreen"})}}


def gameplay_main_content():
    pause = [ref("Actions/Pause"), ref("Actions/ShowPause")]
    return {"$type": "Vitrel.UI.Data.Content.GenericContentData", "_uiContext": CONTEXT,
            "PauseActions": pause, "m_buttonActionSets": [{"Name": "Pause", "Actions": pause}]}


# The pause menu.

PAUSE_BUTTONS = [
    # (object, submit name, key)
    ("ResumeButton", "Resume", "PAUSE_RESUME"),
    ("RestartButton", "Restart", "PAUSE_RESTART"),
    ("LeaderboardsButton", "Leaderboards", "PAUSE_LEADERBOARDS"),
    ("SkipTutorialButton", "SkipTutorial", "PAUSE_SKIP_TUTORIAL"),
    ("QuitButton", "Quit", "PAUSE_QUIT"),
]


def pause_template():
    buttons = [(super_button if submit == "Leaderboards" else button)(name, submit, key, 100 + 10 * i)
               for i, (name, submit, key) in enumerate(PAUSE_BUTTONS)]
    for b in buttons:
        b["$id"] = {"RestartButton": 500, "SkipTutorialButton": 501}.get(b["name"])
        if b["$id"] is None:
            del b["$id"]
    screen = {"$type": "Vitrel.UI.PauseScreen", "m_selectionHandler": {"$local": 11},
              "m_restartButton": {"$local": 500}, "m_leaderboardsButton": {"$local": 121},
              "m_skipTutorialButton": {"$local": 501}, "m_worldHint": {"$local": 601},
              "m_waveHint": {"$local": 602}}
    return {"$type": "Template", "root": {
        "name": "Pause", "rectTransform": FILL, "components": canvas(screen, 10),
        "children": [panel("Panel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (560, 640)), [
            label("Title", "PAUSE_TITLE", rect((0, 1), (1, 1), (0.5, 1), (0, -16), (0, 56)), 46, GOLD),
            label("WorldHint", "", rect((0, 1), (1, 1), (0.5, 1), (0, -76), (-40, 40)), 30, WHITE, 601),
            label("WaveHint", "", rect((0, 1), (1, 1), (0.5, 1), (0, -116), (-40, 36)), 26,
                  {"r": 0.8, "g": 0.84, "b": 0.95, "a": 1}, 602),
            column("Buttons", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 28), (420, 368)), buttons, 11, 102, 12),
        ])]}}


def pause_content(pause_type):
    resume = [ref("Actions/ShowUnpauseCountdown")]
    sets = {"Resume": resume,
            "Restart": [ref("Actions/CleanUIStackToGameplayMain"), ref("Actions/UnPause"), ref("Actions/RestartWorld")],
            "Leaderboards": [ref("Actions/ShowLeaderboards")],
            "SkipTutorial": [ref("Actions/SkipTutorial")] + resume,
            "Quit": [ref("Actions/UnPause"), ref("Actions/WorldStopToMainMenu")]}
    if pause_type == "Cinematic":
        resume = [ref("Actions/BackScreen"), ref("Actions/UnPause")]
        sets["Resume"] = resume
        sets["SkipTutorial"] = [ref("Actions/SkipTutorial")] + resume
        sets["Quit"] = [ref("Actions/UnPause"), ref("Actions/SkipIntroToMainMenu")]
    return {"$type": "Vitrel.UI.Data.Content.PauseContentData", "_uiContext": CONTEXT, "m_pauseType": pause_type,
            "CancelActions": resume, "PauseActions": resume,
            "m_buttonActionSets": [{"Name": n, "Actions": a} for n, a in sets.items()]}


# Popups and dialogs.

def popup_template(name, screen_type, in_game=False, size=(760, 380)):
    screen = {"$type": screen_type, "m_header": {"$local": 601}, "m_content": {"$local": 602},
              "m_touchContent": {"$local": 603}, "m_selectionHandler": {"$local": 11}}
    components = canvas(screen, 20)
    if in_game:
        screen.update({"m_animation": {"$local": 700}, "m_showAnimation": "PopupShow", "m_hideAnimation": "PopupHide"})
        components += [
            {"$type": "Animation", "$id": 701, "clips": [ref("Popups/PopupShow"), ref("Popups/PopupHide")]},
            {"$type": "Vitrel.UI.TimeScaleIndependentAnimation", "$id": 700, "m_animation": {"$local": 701}}]
    ok = button("OkButton", "Ok", "POPUP_OK", 100)
    return {"$type": "Template", "root": {
        "name": name, "rectTransform": FILL, "components": components,
        "children": [panel("Panel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), size), [
            label("Header", "", rect((0, 1), (1, 1), (0.5, 1), (0, -20), (-40, 56)), 42, GOLD, 601),
            label("Content", "", rect((0, 0), (1, 1), (0.5, 0.5), (0, 10), (-60, -180)), 28, WHITE, 602),
            dict(label("TouchContent", "", rect((0, 0), (1, 1), (0.5, 0.5), (0, 10), (-60, -180)), 28, WHITE, 603),
                 active=False),
            column("Buttons", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 24), (280, 64)), [ok], 11, 102),
        ])]}}


def popup_clip(start, end):
    # The panel grows in (or out) over a quarter second of unscaled time.
    keys = lambda a, b: {"keys": [{"time": 0, "value": a}, {"time": 0.25, "value": b}]}
    return {"$type": "AnimationClip", "length": 0.25, "curves": [
        {"path": "Panel", "type": "RectTransform", "propertyName": axis, "curve": keys(start, end)}
        for axis in ("localScale.x", "localScale.y")]}


def dialog_template(name, screen_type, fields, buttons, text_id=601):
    screen = {"$type": screen_type, "m_selectionHandler": {"$local": 11}, "m_text": {"$local": text_id}}
    screen.update(fields)
    return {"$type": "Template", "root": {
        "name": name, "rectTransform": FILL, "components": canvas(screen, 20),
        "children": [panel("Panel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (760, 420)), [
            label("Text", "", rect((0, 1), (1, 1), (0.5, 1), (0, -30), (-60, 140)), 30, WHITE, text_id),
            column("Buttons", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 24), (360, 76 * len(buttons))),
                   buttons, 11, buttons[0]["components"][4]["$id"], 8),
        ])]}}


def dialogs():
    yes, no = super_button("YesButton", "Yes", "", 100), super_button("NoButton", "No", "", 110)
    ok = super_button("OkButton", "Ok", "", 100)
    cont = super_button("ContinueButton", "Continue", "", 100)
    menu = super_button("MainMenuButton", "MainMenu", "", 110)
    return {
        "Confirmation": dialog_template("Confirmation", "Vitrel.UI.ConfirmationScreen",
                                        {"m_yesButton": {"$local": 103}, "m_noButton": {"$local": 113}}, [yes, no]),
        "OKMenu": dialog_template("OKMenu", "Vitrel.UI.OKMenuScreen", {"m_button": {"$local": 103}}, [ok]),
        "OKXboxControllers": dialog_template(
            "OKXboxControllers", "Vitrel.UI.OKScreenXboxControllers",
            {"m_continueButtonText": {"$local": 103}, "m_continueButton": {"$local": 101}},
            [super_button("ContinueButton", "Continue", "", 100)]),
        "ReconnectControllers": dialog_template(
            "ReconnectControllers", "Vitrel.UI.ConfirmationScreenPlaystationPCControllers",
            {"m_continueButtonText": {"$local": 103}, "m_mainMenuButtonText": {"$local": 113},
             "m_continueButton": {"$local": 101}}, [cont, menu]),
    }


def rate_template():
    def block(name, first_id, handler_id, choices, active):
        buttons = [button(obj, submit, key, first_id + 10 * i) for i, (obj, submit, key) in enumerate(choices)]
        b = column(name, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 24), (420, 148)), buttons, handler_id, first_id + 2)
        b["$id"] = handler_id
        b["components"][1]["$id"] = handler_id
        b["active"] = active
        return b
    blocks = [
        block("HavingFun", 100, 21, [("ThumbUp", "ThumbUp", "RATE_THUMB_UP"), ("ThumbDown", "ThumbDown", "RATE_THUMB_DOWN")], True),
        block("GreatToHear", 200, 22, [("Rate", "Rate", "RATE_RATE"), ("NoThanks", "NoThanks", "RATE_NO_THANKS")], False),
        block("SorryToHearApple", 300, 23, [("Contact", "Contact", "RATE_CONTACT"), ("NoThanks", "NoThanks", "RATE_NO_THANKS")], False),
        block("SorryToHearGoogle", 400, 24, [("Contact", "Contact", "RATE_CONTACT"), ("NoThanks", "NoThanks", "RATE_NO_THANKS")], False),
    ]
    for b in blocks:
        del b["$id"]
    screen = {"$type": "Vitrel.UI.RateGamePopup", "m_selectionHandler": {"$local": 11},
              "m_havingFunBlock": {"$local": 21}, "m_greatToHearBlock": {"$local": 22},
              "m_sorryToHearBlockApple": {"$local": 23}, "m_sorryToHearBlockGoogle": {"$local": 24}}
    return {"$type": "Template", "root": {
        "name": "RateGamePopup", "rectTransform": FILL,
        "components": canvas(screen, 20) + [{"$type": "Vitrel.UI.SelectionGroupHandler", "$id": 11,
                                              "m_defaultSelection": {"$local": 102}}],
        "children": [panel("Panel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (700, 360)), [
            label("Question", "RATE_HAVING_FUN", rect((0, 1), (1, 1), (0.5, 1), (0, -24), (-40, 90)), 38, GOLD)]
            + blocks)]}}


# Hint actions: each embeds the data of the popup it pushes.

def popup_data(modal="Popup", header="", text="", touch="", submit=None):
    return view({"$type": "Vitrel.UI.Data.Content.PopupContentData", "_uiContext": CONTEXT,
                 "_header": {"$type": "Vitrel.UI.Data.Content.MenuHeader", "_uiContext": CONTEXT, "_text": header},
                 "_text": text, "m_touchText": touch,
                 "SubmitActions": submit if submit is not None else [ref("Actions/BackScreen")]}, modal)


def hint_actions():
    actions = {
        "ShowProgressionHints": action("ShowProgressionHints", _uiId="LockUnlockInfo", _data=popup_data()),
        "ShowHintLocked": action("ShowHintLockedAction", _uiId="LockUnlockInfo", _data=popup_data(),
                                 _titleText="POPUP_LOCKED_TITLE", _bodyText="POPUP_LOCKED_TEXT"),
        "ChangeController": action("ChangeControllerAction", _uiId="Popup",
                                   _data=popup_data(header="POPUP_CONTROLLER_CHANGED_TITLE",
                                                    text="POPUP_CONTROLLER_CHANGED_TEXT")),
        "ShowGameHelpScreen": action("ShowGameHelpScreenAction", _helpScreensDatas=[],
                                     _networkDisconnectData=popup_data("Popup", "POPUP_NETWORK_TITLE",
                                                                       "POPUP_NETWORK_TEXT")),
    }
    for hint in ("Continue", "ScoreToggle"):
        key = "POPUP_HINT_" + hint.upper()
        actions["ShowGameHint" + hint] = action(
            "ShowGameHintScreenAction", _uiId="Popup", _hintId=hint,
            _data=popup_data(header=key + "_TITLE", text=key + "_TEXT", touch=key + "_TEXT_TOUCH"))
    for mode in ("Endless", "TimeAttack", "EndlessCoop", "TimeAttackCoop", "BossRush", "Bonus"):
        key = "POPUP_MODE_HINT_" + mode.upper()
        actions["ShowGameModeHint" + mode] = action(
            "ShowGameModeHintAction", m_gameMode=mode,
            m_data=popup_data("Overlay", key + "_TITLE", key + "_TEXT", key + "_TEXT_TOUCH",
                              [ref("Actions/BackScreen")]))
    return actions


# Placeholder cinematics: the components, whose events and shader
# parameters wait for authored art; the intro shows a still of its own.

def intro_placeholder():
    """A still behind the skip screen: night sky, a wall of glass bricks, a
    ball on its way up from the bat."""
    def image(name, r, colour, sprite=None):
        component = {"$type": "Image", "color": colour, "raycastTarget": False}
        if sprite:
            component["sprite"] = {"$ref": sprite}
        return {"name": name, "rectTransform": r, "components": [component]}
    bricks = []
    for row in range(3):
        for column in range(7):
            x = (column - 3) * 150 + (75 if row % 2 else 0)
            glass = {"r": 0.45 + 0.1 * row, "g": 0.75, "b": 1, "a": 0.85}
            bricks.append(image("Brick%d%d" % (row, column), rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5),
                                                                  (x, 190 - row * 70), (130, 50)), glass))
    still = [image("Sky", FILL, {"r": 0.03, "g": 0.04, "b": 0.12, "a": 1})] + bricks + [
        image("Bat", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 70), (260, 28)), GOLD),
        image("Ball", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (60, 190), (34, 34)), WHITE,
              "Placeholder/Circle"),
    ]
    return {"$type": "Template", "root": {
        "name": "IntroCinematic", "components": [{"$type": "Vitrel.Gameplay.Cinematic"}],
        "children": [{"name": "Still", "rectTransform": FILL,
                      "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": -10},
                                     {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                                      "referenceResolution": {"x": 1280, "y": 720},
                                      "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 0.5}],
                      "children": still}]}}


def cinematics():
    return {
        "Cinematics/Intro": intro_placeholder(),
        "Cinematics/Outro": {"$type": "Template", "root": {"name": "OutroCinematic",
                                                           "components": [{"$type": "Vitrel.Gameplay.Cinematic2"}]}},
        "Actions/StopIntro": action("StopIntroAction", _audioProvider=AUDIO),
        "Actions/StopOutro": action("StopOutroAction", _audioProvider=AUDIO),
        "Actions/PlayIntro": action("PlayIntroAction", _audioProvider=AUDIO, _cinematic=ref("Cinematics/Intro"),
                                    _stopIntroAction=ref("Actions/StopIntro"),
                                    _worldPlayActions=INTRO_WORLD_ACTIONS),
        "Actions/PlayOutro": action("PlayOutroAction", _audioProvider=AUDIO, _cinematic=ref("Cinematics/Outro"),
                                    _stopOutroAction=ref("Actions/StopOutro"), _preAction=ref("Actions/HideDarkenator")),
        "Actions/SkipIntroToMainMenu": action("StopCinematicAndExitToMenu", _audioProvider=AUDIO,
                                              _targetUI="MainMenu", _cinematicType="Intro"),
        "Actions/SkipOutroToMainMenu": action("StopCinematicAndExitToMenu", _audioProvider=AUDIO,
                                              _targetUI="MainMenu", _cinematicType="Outro"),
    }


# The screens this script adds to the UI data root, by id.
SCREENS = [("Pause", "Pause/Pause"), ("GameplayMain", "GameplayMain/GameplayMain"), ("Popup", "Popups/Popup"),
           ("PopupDarkBackground", "Popups/PopupDarkBackground"), ("LockUnlockInfo", "Popups/LockUnlockInfo"),
           ("RateGamePopup", "Popups/RateGamePopup"), ("Confirm", "Dialogs/Confirmation"),
           ("OKPopup", "Dialogs/OKMenu"), ("ConfirmationScreenXbox", "Dialogs/OKXboxControllers"),
           ("ConfirmationScreenPC", "Dialogs/ReconnectControllers")]


if __name__ == "__main__":
    for name, value in shared_actions().items():
        write("Actions/%s.json" % name, value)
    write("Screens/GameplayMain/GameplayMain.json", gameplay_main_template())
    write("Screens/GameplayMain/GameplayMainContent.json", gameplay_main_content())
    write("Screens/Pause/Pause.json", pause_template())
    write("Screens/Pause/PauseContent.json", pause_content("Gameplay"))
    write("Screens/Pause/PauseCinematicContent.json", pause_content("Cinematic"))
    write("Screens/TapToSkip/TapToSkipContent.json", tap_to_skip_content())
    write("Screens/Popups/Popup.json", popup_template("Popup", "Vitrel.UI.PopupScreen"))
    write("Screens/Popups/LockUnlockInfo.json", popup_template("LockUnlockInfo", "Vitrel.UI.PopupScreen"))
    write("Screens/Popups/PopupDarkBackground.json",
          popup_template("PopupDarkBackground", "Vitrel.UI.PopupInGameScreen", in_game=True))
    write("Popups/PopupShow.json", popup_clip(0.6, 1.0))
    write("Popups/PopupHide.json", popup_clip(1.0, 0.6))
    write("Screens/Popups/RateGamePopup.json", rate_template())
    for name, value in dialogs().items():
        write("Screens/Dialogs/%s.json" % name, value)
    for name, value in hint_actions().items():
        write("Actions/Hints/%s.json" % name, value)
    for name, value in cinematics().items():
        write(name + ".json", value)
