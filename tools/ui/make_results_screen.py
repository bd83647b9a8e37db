#!/usr/bin/env python3
"""Writes the results screen under content/Resources/UI: the template
(Screens/Results/Results) with its two animator controllers and their clips,
the credits counter's controller, the bonus-information popup, the unlock
cards, the rate-game popup's view data, and the ten content variants under
Data/Results/ that the world-end display actions push.

The clips carry the screen's pacing as animation events: a bonus line counts
into the total 0.6 s into its 1.2 s loop and the next line follows at the
loop's end; the carousel steps every 2 s; the unlock cards take input back
after 1 s; the continue tally sets up its counter at 0.4 s and hands the
buttons to the player at 1.2 s; the counter's drain spends a credit at 0.5 s
and ends at 1.5 s, with the score's own 1.5 s drain. Run from anywhere."""
from ui_content import rect, write

CONTEXT = {"$ref": "UI/ActionsContext"}
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}
GOLD = {"r": 1, "g": 0.8, "b": 0.3, "a": 1}
DIM = {"r": 0.7, "g": 0.75, "b": 0.9, "a": 1}
FILL = rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))
CENTRE = (0.5, 0.5)
ROOT = "UI/Screens/Results/"

# Ids of the authored objects the screen points at.
ANIMATOR, SCREEN = 2, 3
HEADER, HEADER_TEXT = 10, 11
TOTAL, TOTAL_HEADER, TOTAL_NUMBER = 20, 21, 22
BONUS, BONUS_HEADER, BONUS_NUMBER = 30, 31, 32
UNLOCKS = 40  # cards at 41.., their slots at 51..
CREDITS, CREDIT_HEADER, CREDIT_NAME, CREDIT_SCORE, CREDIT_COUNTER, CREDIT_NUMBER = 60, 61, 62, 63, 64, 65
LEFT_TIP, RIGHT_TIP = 70, 71
CTA, SELECTION, LEFT, RIGHT, SELECT_HINT = 80, 81, 82, 84, 86
INFO_PARENT, INFO_BUTTON, LEADERBOARDS = 90, 91, 93
TAP_TO_SKIP = 100
POPUP, POPUP_LINES, POPUP_LINE, BACK_HINT, BACK_BUTTON = 110, 111, 112, 115, 116
CARDS = 3


def font(size, alignment="MiddleCenter"):
    return {"m_GlobalFont": "Default", "m_FontSize": size, "m_Alignment": alignment}


def label(name, key, transform, size, colour=WHITE, label_id=None, alignment="MiddleCenter", active=True):
    """A rich text with its localised binding; `label_id` names the binding."""
    binding = {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "m_key": key}
    if label_id is not None:
        binding["$id"] = label_id
    node = {"name": name, "rectTransform": transform,
            "components": [{"$type": "Corvane.UI.SmartText", "raycastTarget": False, "color": colour,
                            "m_fontData": font(size, alignment), "m_text": ""}, binding]}
    if not active:
        node["active"] = False
    return node


def number(name, number_id, transform, size, colour=WHITE):
    return {"name": name, "rectTransform": transform,
            "components": [{"$type": "Corvane.UI.SmartText", "$id": number_id, "raycastTarget": False,
                            "color": colour, "m_fontData": font(size), "m_text": ""}]}


def panel(name, panel_id, transform, children, colour=None, active=True):
    components = [{"$type": "Image", "raycastTarget": False, "color": colour}] if colour else []
    node = {"name": name, "$id": panel_id, "rectTransform": transform, "components": components,
            "children": children}
    if not active:
        node["active"] = False
    return node


def button(name, first_id, submit, key, transform, colour, scale=0.0, text_button=True):
    """A button with a focusable widget; starts at `scale` (the screen grows it)."""
    image_id, button_id = first_id + 100, first_id
    components = [
        {"$type": "Image", "$id": image_id, "color": colour},
        {"$type": "Corvane.UI.SuperButton", "$id": button_id, "targetGraphic": {"$local": image_id},
         "navigation": {"mode": "None"}, "m_config": {"$ref": "UI/SuperButtonConfig"}, "m_type": 0},
    ]
    if text_button:
        components.append({"$type": "Vitrel.UI.VitrelLocaliseSuperButtonText", "$id": first_id + 1, "m_key": key})
    components.append({"$type": "Vitrel.UI.SelectableWidget", "$id": first_id + 200,
                       "m_navigation": {"Mode": "Horizontal", "WrapAround": True},
                       "m_selectable": {"$local": button_id}, "m_submitAction": submit})
    node = {"name": name, "rectTransform": dict(transform, localScale={"x": scale, "y": scale, "z": 1}),
            "components": components}
    if not text_button:
        node["children"] = [label("Label", key, FILL, 22, label_id=None)]
    return node


def unlock_card(i):
    x = (i - (CARDS - 1) / 2) * 330
    card_id, slot_id = 41 + i, 51 + i
    return {"name": "UnlockSlot%d" % i, "$id": slot_id,
            "rectTransform": rect(CENTRE, CENTRE, CENTRE, (x, 0), (300, 200)),
            "components": [{"$type": "Image", "raycastTarget": False,
                            "color": {"r": 0.16, "g": 0.2, "b": 0.36, "a": 0.95}},
                           {"$type": "Vitrel.UI.UnlockElement", "$id": card_id,
                            "m_unlockType": {"$local": card_id + 300}, "m_unlockName": {"$local": card_id + 310},
                            "m_image": {"$local": card_id + 320},
                            "m_uiResources": {"$ref": "UI/Data/UIResourcesProvider"}}],
            "children": [
                label("Type", "UNLOCKED_WORLD", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -12), (280, 36)), 24,
                      DIM, label_id=card_id + 300),
                {"name": "Icon", "rectTransform": rect(CENTRE, CENTRE, CENTRE, (0, 4), (84, 84)),
                 "components": [{"$type": "Image", "$id": card_id + 320, "raycastTarget": False,
                                 "preserveAspect": True, "color": WHITE}]},
                label("Name", "WORLD_002_NAME", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 12), (280, 40)), 28,
                      GOLD, label_id=card_id + 310),
            ]}


def bonus_line():
    return {"name": "BonusLine", "rectTransform": {},
            "components": [{"$type": "LayoutElement", "preferredHeight": 40},
                           {"$type": "Vitrel.UI.BonusInfoElement", "$id": POPUP_LINE,
                            "m_name": {"$local": POPUP_LINE + 1}, "m_value": {"$local": POPUP_LINE + 2}}],
            "children": [
                label("Name", "", rect((0, 0), (0.7, 1), (0, 0.5), (0, 0), (0, 0)), 26, WHITE,
                      label_id=POPUP_LINE + 1, alignment="MiddleLeft"),
                {"name": "Value", "rectTransform": rect((0.7, 0), (1, 1), (1, 0.5), (0, 0), (0, 0)),
                 "components": [{"$type": "Corvane.UI.SmartText", "$id": POPUP_LINE + 2, "raycastTarget": False,
                                 "color": GOLD, "m_fontData": font(26, "MiddleRight"), "m_text": ""}]},
            ]}


def info_popup():
    return {"name": "BonusInfoPopup", "active": False,
            "rectTransform": rect(CENTRE, CENTRE, CENTRE, (0, 20), (700, 480)),
            "components": [{"$type": "Image", "color": {"r": 0.08, "g": 0.1, "b": 0.2, "a": 0.97}},
                           {"$type": "Vitrel.UI.BonusInfoPopup", "$id": POPUP,
                            "m_elementTemplate": {"$local": POPUP_LINE},
                            "m_contentContainer": {"$local": POPUP_LINES}}],
            "children": [
                label("Title", "RESULTS_BONUS_INFO", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -16), (640, 50)), 34, GOLD),
                {"name": "Lines",
                 "rectTransform": dict(rect((0, 0), (1, 1), (0.5, 1), (0, -80), (-60, -170)), **{"$id": POPUP_LINES}),
                 "components": [{"$type": "VerticalLayoutGroup", "spacing": 6, "childControlWidth": True,
                                 "childControlHeight": True, "childForceExpandWidth": True,
                                 "childForceExpandHeight": False}],
                 "children": [bonus_line()]},
                {"name": "BackHint", "$id": BACK_HINT,
                 "rectTransform": rect((0, 0), (0, 0), (0, 0), (24, 20), (200, 40)),
                 "children": [label("Label", "HINT_BACK", FILL, 24, DIM, alignment="MiddleLeft")]},
                dict(button("BackButton", BACK_BUTTON, "Back", "HINT_BACK",
                            rect((1, 0), (1, 0), (1, 0), (-24, 16), (200, 56)),
                            {"r": 0.3, "g": 0.35, "b": 0.6, "a": 1}, scale=1.0), **{"$id": BACK_BUTTON + 500}),
            ]}


def template():
    screen = {
        "$type": "Vitrel.UI.ResultsScreen", "$id": SCREEN,
        "m_selectionHandler": {"$local": SELECTION},
        "m_animator": {"$local": ANIMATOR},
        "m_regularController": {"$ref": ROOT + "ResultsRegularAnimator"},
        "m_gameOverController": {"$ref": ROOT + "ResultsGameOverAnimator"},
        "m_headerContainer": {"$local": HEADER}, "m_headerText": {"$local": HEADER_TEXT},
        "m_ctaButtonParent": {"$local": CTA},
        "m_btnLeft": {"$local": LEFT + 1}, "m_btnRight": {"$local": RIGHT + 1},
        "m_hintSelect": {"$local": SELECT_HINT}, "m_buttonScaleDuration": 0.4,
        "m_tapToSkip": {"$local": TAP_TO_SKIP},
        "m_selectionGroupHandler": {"$local": SELECTION},
        "m_btnInfoParent": {"$local": INFO_PARENT}, "m_btnInfo": {"$local": INFO_BUTTON},
        "m_btnLeaderboards": {"$local": LEADERBOARDS},
        "m_hintBack": {"$local": BACK_HINT}, "m_btnBack": {"$local": BACK_BUTTON + 500},
        "m_infoPopup": {"$local": POPUP}, "m_backAudio": "UIButtonBack",
        "m_totalContainer": {"$local": TOTAL}, "m_totalHeader": {"$local": TOTAL_HEADER},
        "m_totalNumber": {"$local": TOTAL_NUMBER},
        "m_bonusContainer": {"$local": BONUS}, "m_bonusHeader": {"$local": BONUS_HEADER},
        "m_bonusNumber": {"$local": BONUS_NUMBER},
        "m_unlocksContainer": {"$local": UNLOCKS},
        "m_unlockElementContainers": [{"$local": 51 + i} for i in range(CARDS)],
        "m_unlockElements": [{"$local": 41 + i} for i in range(CARDS)],
        "m_creditContainer": {"$local": CREDITS}, "m_creditHeader": {"$local": CREDIT_HEADER},
        "m_creditScoreName": {"$local": CREDIT_NAME}, "m_creditScoreText": {"$local": CREDIT_SCORE},
        "m_creditLeftTip": {"$local": LEFT_TIP}, "m_creditRightTip": {"$local": RIGHT_TIP},
        "m_creditCounterAnimator": {"$local": CREDIT_COUNTER}, "m_creditNumber": {"$local": CREDIT_NUMBER},
        "m_disabledColor": {"r": 0, "g": 0, "b": 0, "a": 1},
        "m_rateGameData": {"$ref": ROOT + "RateGameView"},
    }
    top = (0.5, 1)
    bottom = (0.5, 0)
    children = [
        {"name": "Background", "rectTransform": FILL,
         "components": [{"$type": "Image", "raycastTarget": False,
                         "color": {"r": 0.03, "g": 0.04, "b": 0.12, "a": 0.88}}]},
        # A press anywhere before the buttons speeds the tally up.
        {"name": "TapToSkip", "$id": TAP_TO_SKIP, "rectTransform": FILL,
         "components": [{"$type": "Image", "$id": TAP_TO_SKIP + 100, "color": {"r": 0, "g": 0, "b": 0, "a": 0}},
                        {"$type": "Corvane.UI.SuperButton", "$id": TAP_TO_SKIP + 1,
                         "targetGraphic": {"$local": TAP_TO_SKIP + 100}, "navigation": {"mode": "None"}},
                        {"$type": "Vitrel.UI.SelectableWidget", "m_selectable": {"$local": TAP_TO_SKIP + 1},
                         "m_submitAction": "TapToSkip"}],
         "children": [label("Label", "TAP_TO_SKIP", rect((1, 0), (1, 0), (1, 0), (-30, 24), (420, 40)), 24, DIM,
                            alignment="MiddleRight")]},
        panel("Header", HEADER, rect(top, top, top, (0, -40), (900, 90)),
              [label("Text", "", FILL, 56, GOLD, label_id=HEADER_TEXT)]),
        panel("Total", TOTAL, rect(CENTRE, CENTRE, CENTRE, (0, 150), (800, 130)),
              [label("Title", "ENDSCREEN_MODE_SCORE_TOTAL", rect(top, top, top, (0, 0), (800, 44)), 32, DIM,
                     label_id=TOTAL_HEADER),
               number("Number", TOTAL_NUMBER, rect(bottom, bottom, bottom, (0, 0), (800, 80)), 64)]),
        panel("Bonus", BONUS, rect(CENTRE, CENTRE, CENTRE, (0, -10), (800, 120)),
              [label("Title", "", rect(top, top, top, (0, 0), (800, 44)), 30, WHITE, label_id=BONUS_HEADER),
               number("Number", BONUS_NUMBER, rect(bottom, bottom, bottom, (0, 0), (800, 66)), 48, GOLD)],
              colour={"r": 0.12, "g": 0.16, "b": 0.3, "a": 0.7}, active=False),
        panel("Unlocks", UNLOCKS, rect(CENTRE, CENTRE, CENTRE, (0, 10), (1040, 220)),
              [unlock_card(i) for i in range(CARDS)], active=False),
        panel("Credits", CREDITS, rect(CENTRE, CENTRE, CENTRE, (0, 40), (900, 300)), [
            label("Header", "", rect(top, top, top, (0, 0), (900, 60)), 48, GOLD, label_id=CREDIT_HEADER),
            number("ScoreName", CREDIT_NAME, rect(CENTRE, CENTRE, CENTRE, (0, 40), (900, 44)), 30, DIM),
            {"name": "Score", "rectTransform": rect(CENTRE, CENTRE, CENTRE, (0, -20), (900, 70)),
             "components": [{"$type": "MeshTextLabel", "$id": CREDIT_SCORE, "raycastTarget": False, "color": WHITE,
                             "fontSize": 56, "alignment": "Center", "richText": True, "text": ""}]},
            {"name": "Counter", "rectTransform": rect(bottom, bottom, bottom, (0, 0), (200, 80)),
             "components": [
                 {"$type": "Animator", "$id": CREDIT_COUNTER, "enabled": False,
                  "controller": {"$ref": ROOT + "CreditsCounterAnimator"}},
                 {"$type": "Vitrel.UI.ResultsEventRelay", "m_screen": {"$local": SCREEN}}],
             "children": [number("Number", CREDIT_NUMBER, FILL, 60, GOLD)]},
        ], active=False),
        label("LeftTip", "", rect((0, 0), (0, 0), (0, 0), (60, 130), (520, 40)), 24, DIM, label_id=LEFT_TIP,
              alignment="MiddleLeft", active=False),
        label("RightTip", "", rect((1, 0), (1, 0), (1, 0), (-60, 130), (520, 40)), 24, DIM, label_id=RIGHT_TIP,
              alignment="MiddleRight", active=False),
        panel("Buttons", CTA, rect(bottom, bottom, bottom, (0, 40), (760, 80)), [
            button("LeftButton", LEFT, "Left", "MAIN_MENU", rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (340, 72)),
                   {"r": 0.3, "g": 0.35, "b": 0.6, "a": 1}),
            button("RightButton", RIGHT, "Right", "HTP_MENU_CONTINUE_OPTION",
                   rect((1, 0.5), (1, 0.5), (1, 0.5), (0, 0), (340, 72)), {"r": 0.95, "g": 0.55, "b": 0.2, "a": 1}),
            {"name": "SelectHint", "$id": SELECT_HINT,
             "rectTransform": dict(rect(bottom, bottom, top, (0, -4), (200, 30)), localScale={"x": 0, "y": 0, "z": 1}),
             "children": []},
        ]),
        panel("InfoParent", INFO_PARENT, rect((0, 0), (0, 0), (0, 0), (30, 40), (170, 72)), [
            button("InfoButton", INFO_BUTTON, "Info", "RESULTS_BONUS_INFO", FILL, {"r": 0.2, "g": 0.6, "b": 0.7, "a": 1},
                   text_button=False)], active=False),
        dict(button("LeaderboardsButton", LEADERBOARDS, "Leaderboard", "MAIN_MENU_LEADERBOARDS",
                    rect((1, 0), (1, 0), (1, 0), (-30, 40), (170, 72)), {"r": 0.2, "g": 0.6, "b": 0.7, "a": 1},
                    text_button=False), active=False),
        info_popup(),
    ]
    # The selection group holds the two main buttons.
    cta = next(child for child in children if child["name"] == "Buttons")
    cta["components"] = [{"$type": "Vitrel.UI.SelectionGroupHandler", "$id": SELECTION,
                          "m_defaultSelection": {"$local": RIGHT + 200}}]
    return {"$type": "Template", "root": {
        "name": "Results",
        "rectTransform": FILL,
        "components": [
            {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
            {"$type": "GraphicRaycaster"},
            {"$type": "Animator", "$id": ANIMATOR, "enabled": False},
            screen,
        ],
        "children": children,
    }}


# Clips and controllers.

def clip(length, curves, events, loop=False):
    value = {"$type": "AnimationClip", "length": length, "curves": curves, "events": events}
    if loop:
        value["loop"] = True
    return value


def shown(path, keys):
    """Whether `path` is active, as constant steps [(time, 0 or 1)]."""
    return {"path": path, "type": "GameObject", "propertyName": "m_IsActive",
            "curve": {"keys": [{"time": t, "value": v, "interpolation": "Constant"} for t, v in keys]}}


def grow(path, seconds):
    return [{"path": path, "type": "Transform", "propertyName": "localScale." + axis,
             "curve": {"keys": [{"time": 0, "value": 0.85, "interpolation": "Linear"},
                                {"time": seconds, "value": 1.0, "interpolation": "Linear"}]}} for axis in "xy"]


def event(time, name):
    return {"time": time, "functionName": name}


def clips():
    return {
        "ResultsBonusLine": clip(1.2, [shown("Bonus", [(0, 1)])] + grow("Bonus", 0.2),
                                 [event(0.6, "AddBonusToScore"), event(1.15, "PopulateNextBonus")], loop=True),
        "ResultsTargetLine": clip(2.0, [shown("Bonus", [(0, 1)])] + grow("Bonus", 0.2),
                                  [event(1.95, "PopulateNextHighScore")], loop=True),
        "ResultsUnlock": clip(1.0, [shown("Unlocks", [(0, 1)]), shown("Bonus", [(0, 0)]), shown("Total", [(0, 0)])]
                              + grow("Unlocks", 0.4), [event(1.0, "OnUnlockIdle")]),
        "ResultsInfoOpen": clip(0.3, [shown("BonusInfoPopup", [(0, 1)])] + grow("BonusInfoPopup", 0.3),
                                [event(0.02, "RebuildBonusInfoLayout"), event(0.3, "OnBonusInfoOpened")]),
        "ResultsInfoClose": clip(0.35, [shown("BonusInfoPopup", [(0, 1), (0.3, 0)])],
                                 [event(0.3, "OnBonusInfoHidden")]),
        "ResultsGameOver": clip(1.2, [shown("Total", [(0, 0)]), shown("Bonus", [(0, 0)]), shown("Header", [(0, 0)])]
                                + grow("Credits", 0.4),
                                [event(0.4, "SetupCreditsCounter"), event(1.2, "OnCreditsIdle")]),
        "CreditsDrain": clip(1.5, [{"path": "", "type": "Transform", "propertyName": "localScale.x",
                                    "curve": {"keys": [{"time": 0, "value": 1.0, "interpolation": "Linear"},
                                                       {"time": 0.5, "value": 1.3, "interpolation": "Linear"},
                                                       {"time": 1.0, "value": 1.0, "interpolation": "Linear"}]}}],
                             [event(0.5, "DecrementCreditNumber"), event(1.5, "DrainComplete")]),
    }


def trigger(name, destination):
    return {"destinationState": destination, "canTransitionToSelf": False,
            "conditions": [{"mode": "If", "parameter": name}]}


def state(name, clip_name, transitions=None):
    value = {"name": name, "motion": {"$ref": ROOT + clip_name}}
    if transitions:
        value["transitions"] = transitions
    return value


def regular_controller():
    triggers = ["ResultsBonus", "ResultsTarget", "Unlock", "InfoOpen", "InfoClose"]
    return {"$type": "AnimatorController",
            "parameters": [{"name": t, "type": "Trigger"} for t in triggers],
            "layers": [
                {"name": "Tally", "defaultState": "Idle",
                 "states": [{"name": "Idle"}, state("Bonus", "ResultsBonusLine"),
                            state("Target", "ResultsTargetLine"), state("Unlock", "ResultsUnlock")],
                 "anyStateTransitions": [trigger("ResultsBonus", "Bonus"), trigger("ResultsTarget", "Target"),
                                         trigger("Unlock", "Unlock")]},
                {"name": "Info", "defaultWeight": 1, "defaultState": "Idle",
                 "states": [{"name": "Idle", "transitions": [
                     {"destinationState": "Open", "conditions": [{"mode": "If", "parameter": "InfoOpen"}]}]},
                            state("Open", "ResultsInfoOpen", [
                                {"destinationState": "Close", "conditions": [{"mode": "If", "parameter": "InfoClose"}]}]),
                            state("Close", "ResultsInfoClose", [
                                {"destinationState": "Idle", "hasExitTime": True, "exitTime": 1.0}])]},
            ]}


def game_over_controller():
    return {"$type": "AnimatorController", "layers": [
        {"name": "GameOver", "defaultState": "GameOver", "states": [state("GameOver", "ResultsGameOver")]}]}


def counter_controller():
    return {"$type": "AnimatorController",
            "parameters": [{"name": "Credits", "type": "Int"}, {"name": "Drain", "type": "Trigger"}],
            "layers": [{"name": "Counter", "defaultState": "Idle",
                        "states": [{"name": "Idle", "transitions": [
                            {"destinationState": "Drain", "conditions": [{"mode": "If", "parameter": "Drain"}]}]},
                                   state("Drain", "CreditsDrain")]}]}


def rate_game_view():
    # The popup's three steps are its own template; its cancel list closes it.
    return {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "Popup",
            "_content": {"$type": "Vitrel.UI.Data.Content.MenuContentData", "_uiContext": CONTEXT,
                         "CancelActions": [{"$ref": "UI/Actions/BackScreen"}]}}


# The leaderboards over the results: as a popup the results stay behind,
# hidden, and carry on with their carousel when the boards close.
def show_leaderboards():
    return {"$type": "Vitrel.UI.Actions.ShowDatadScreenAction", "_context": CONTEXT, "_screenUI": "Leaderboards",
            "_data": {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "Popup",
                      "_content": {"$ref": "UI/Screens/Leaderboards/LeaderboardsContent"}}}


# What each button value does. The results sit on the play screen, which
# stays for a continue or a restart; the main menu stops the world.
def actions(*names):
    return [{"$ref": "UI/Actions/" + name} for name in names]


BUTTON_ACTIONS = {
    "MainMenu": actions("WorldStopToMainMenu"),
    "Continue": actions("CleanUIStackToGameplayMain", "ContinueToNextWorld"),
    # The outro has played before the last world's results: the story ends,
    # and the credits roll over the main menu, where Back leaves them.
    "Credits": actions("WorldStopToMainMenu", "ShowCredits"),
    "RestartMode": actions("CleanUIStackToGameplayMain", "RestartWorld"),
    "RestartWorld": actions("CleanUIStackToGameplayMain", "RestartWorld"),
    "Retry": actions("CleanUIStackToGameplayMain", "RestartLevel"),
}


# The ten variants. "Left" and "Right" run what their button values say;
# "Leaderboard" opens the boards where the variant shows that button.
def variant(header, left, right, success, info=False, leaderboards=False):
    sets = [{"Name": "Left", "Actions": BUTTON_ACTIONS[left]}, {"Name": "Right", "Actions": BUTTON_ACTIONS[right]}]
    if leaderboards:
        sets.append({"Name": "Leaderboard", "Actions": [{"$ref": ROOT + "ShowLeaderboards"}]})
    return {"$type": "Vitrel.UI.Data.Content.ResultsContentData", "_uiContext": CONTEXT,
            "m_headerStringKey": header, "m_leftBtn": left, "m_rightButton": right,
            "m_infoButton": info, "m_leaderBoardsButton": leaderboards, "m_success": success,
            "m_buttonActionSets": sets}


VARIANTS = {
    "StorySuccess": variant("ENDSCREEN_WORLD_CLEAR", "MainMenu", "Continue", True, info=True, leaderboards=True),
    "StorySuccessLastWorld": variant("ENDSCREEN_WORLD_CLEAR", "MainMenu", "Credits", True, info=True,
                                     leaderboards=True),
    "BossRushSuccess": variant("ENDSCREEN_BOSS_RUSH_CLEAR", "MainMenu", "RestartMode", True, leaderboards=True),
    "Endless": variant("GAMEOVER", "MainMenu", "RestartMode", True, info=True, leaderboards=True),
    "TimeAttack": variant("TIME_UP", "MainMenu", "RestartMode", True, info=True, leaderboards=True),
    "Bonus": variant("ENDSCREEN_WORLD_CLEAR", "MainMenu", "RestartMode", True),
    "StoryContinue": variant("CONTINUE_SCREEN_TITLE", "RestartWorld", "Retry", False),
    "StoryGameOver": variant("GAMEOVER", "MainMenu", "RestartWorld", False),
    "BossRushContinue": variant("CONTINUE_SCREEN_TITLE", "RestartMode", "Retry", False),
    "BossRushGameOver": variant("GAMEOVER", "MainMenu", "RestartMode", False),
}


if __name__ == "__main__":
    write("Screens/Results/Results.json", template())
    for name, value in clips().items():
        write("Screens/Results/" + name + ".json", value)
    write("Screens/Results/ResultsRegularAnimator.json", regular_controller())
    write("Screens/Results/ResultsGameOverAnimator.json", game_over_controller())
    write("Screens/Results/CreditsCounterAnimator.json", counter_controller())
    write("Screens/Results/RateGameView.json", rate_game_view())
    write("Screens/Results/ShowLeaderboards.json", show_leaderboards())
    for name, value in VARIANTS.items():
        write("Data/Results/" + name + ".json", value)
