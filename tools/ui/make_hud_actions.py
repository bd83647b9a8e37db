#!/usr/bin/env python3
"""Writes the play HUD's display actions under content/Resources/UI/Actions/HUD:
the level-label and power-up message actions the HUDs hand out and the
results and game-over actions the HUD canvas binds to each world. The
stack cleaning, unpause and outro they run are the game flow's shared
actions (make_game_flow.py). The UI data root (make_title_screens.py)
names them. Run from anywhere."""
from ui_content import write

CONTEXT = {"$ref": "UI/ActionsContext"}
FOLDER = "Actions/HUD"


def ref(name):
    return {"$ref": "UI/" + FOLDER + "/" + name}


# The results screens' view data, by slot: each shows one of the results
# contents (UI/Data/Results/..., make_results_screen.py) as a full screen.
def results_view(variant):
    return {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "NonModal",
            "_content": {"$ref": "UI/Data/Results/" + variant}}


RESULTS_VIEW_DATA = {
    "m_storySuccessData": results_view("StorySuccess"),
    "m_storySuccessLastWorldData": results_view("StorySuccessLastWorld"),
    "m_bossRushSuccessData": results_view("BossRushSuccess"),
    "m_endlessData": results_view("Endless"),
    "m_timeAttackData": results_view("TimeAttack"),
    "m_bonusData": results_view("Bonus"),
}
GAME_OVER_VIEW_DATA = {
    "_storyContinueData": results_view("StoryContinue"),
    "_storyGameOverData": results_view("StoryGameOver"),
    "_bossRushContinueData": results_view("BossRushContinue"),
    "_bossRushGameOverData": results_view("BossRushGameOver"),
}
# The game flow's shared actions these run: the outro before the last story
# world's results; the stack cleaning down to the play screen (whatever the
# outro or a popup put above it goes before the results); resuming time
# before the boss-rush results.
PLAY_OUTRO_ACTION = {"$ref": "UI/Actions/PlayOutro"}
CLEAN_TO_GAMEPLAY = {"$ref": "UI/Actions/CleanUIStackToGameplayMain"}
UNPAUSE_ACTION = {"$ref": "UI/Actions/UnPause"}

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
    return {
        "LevelLabelDisplay": action("LevelLabelDisplayAction"),
        "PowerUpMessageDisplay": action("PowerUpMessageDisplayAction"),
        "ResultsScreenDisplay": action("ResultsScreenDisplayAction", **RESULTS_VIEW_DATA,
                                       m_playOutroAction=PLAY_OUTRO_ACTION,
                                       m_cleanUIStackAction=CLEAN_TO_GAMEPLAY),
        "GameOverScreenShow": action("GameOverScreenShowAction", _gameOverHintsViewDat=None,
                                     _cleanUiStackAction=CLEAN_TO_GAMEPLAY,
                                     _unpauseAction=UNPAUSE_ACTION, **GAME_OVER_VIEW_DATA),
    }


def ui_data_fields():
    """The UI data root's display-action members."""
    return {slot: ref(name) for slot, name in UI_DATA_SLOTS.items()}


if __name__ == "__main__":
    for name, value in assets().items():
        write(FOLDER + "/" + name + ".json", value)
