#!/usr/bin/env python3
"""Writes the play HUD's display actions under content/Resources/UI/Actions/HUD:
the level-label and power-up message actions the HUDs hand out, the
results and game-over actions the HUD canvas binds to each world, and the
stack cleaning they run before the results. The UI data root
(make_title_screens.py) names them. Run from anywhere."""
from ui_content import write

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Actions/HUD"


def ref(name):
    return {"$ref": "UI/" + FOLDER + "/" + name}


# The results screens' view data, by slot. The results contents fill these
# (UI/Data/Results/...); an empty slot logs and shows nothing.
RESULTS_VIEW_DATA = {
    "m_storySuccessData": None,
    "m_storySuccessLastWorldData": None,
    "m_bossRushSuccessData": None,
    "m_endlessData": None,
    "m_timeAttackData": None,
    "m_bonusData": None,
}
GAME_OVER_VIEW_DATA = {
    "_storyContinueData": None,
    "_storyGameOverData": None,
    "_bossRushContinueData": None,
    "_bossRushGameOverData": None,
}
# The cinematic before the last story world's results, and the action that
# resumes time before the boss-rush results; empty until they exist.
PLAY_OUTRO_ACTION = None
UNPAUSE_ACTION = None

# The names the UI data root refers to, by its slot.
UI_DATA_SLOTS = {
    "_levelLabelDisplayAction": "LevelLabelDisplay",
    "_powerupMessageAction": "PowerUpMessageDisplay",
    "_resultsScreenDisplayAction": "ResultsScreenDisplay",
    "_gameOverScreenShowAction": "GameOverScreenShow",
}


def action(type_name, **fields):
    return {"$type": "Vitrel.UI.Actions." + type_name, "_context": CONTEXT, **fields}


def assets():
    # The results go over the play screen: whatever the outro or a popup
    # put above it is cleared first.
    clean = action("CleanUIStackToTargetAction", _targetUI="GameplayMain")
    return {
        "LevelLabelDisplay": action("LevelLabelDisplayAction"),
        "PowerUpMessageDisplay": action("PowerUpMessageDisplayAction"),
        "CleanUIStackToGameplay": clean,
        "ResultsScreenDisplay": action("ResultsScreenDisplayAction", **RESULTS_VIEW_DATA,
                                       m_playOutroAction=PLAY_OUTRO_ACTION,
                                       m_cleanUIStackAction=ref("CleanUIStackToGameplay")),
        "GameOverScreenShow": action("GameOverScreenShowAction", _gameOverHintsViewDat=None,
                                     _cleanUiStackAction=ref("CleanUIStackToGameplay"),
                                     _unpauseAction=UNPAUSE_ACTION, **GAME_OVER_VIEW_DATA),
    }


def ui_data_fields():
    """The UI data root's display-action members."""
    return {slot: ref(name) for slot, name in UI_DATA_SLOTS.items()}


if __name__ == "__main__":
    for name, value in assets().items():
        write(FOLDER + "/" + name + ".json", value)
