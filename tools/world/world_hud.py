"""The play HUD inside the world template: a screen-space canvas with the
HUD canvas component, its level-label element (a band across the middle
with two main lines and a sub line) and the play elements around the
edges (score and multiplier top left, clock and boss bar top centre,
rival panel and pause button top right, power-up message and timer in
the middle band, balls button bottom left, both players' power bars and
shard-storm buttons along the bottom), and their clips under World/HUD/.
make_world_content.py places it and writes the clips.

The canvas names no UI data: the world template must load without the
screen table, so the canvas binds the UI data the session gives the world.
Elements that show only in Game input mode go in HIDE_OUTSIDE_GAME."""

HUD_FOLDER = "World/HUD"
SINGLE_CLIP = "LabelSingle"
DOUBLE_CLIP = "LabelDouble"
WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}

# Ids inside the world template ("$id"); the HUD keeps to 600 and up.
CANVAS, HUD, LABEL, ANIMATION, CONTAINER, LINE1, LINE2, SUB = 600, 601, 602, 603, 604, 605, 606, 607

# The play elements' ids (600 and up).
(SCORE, SCORE_TEXT, COMBO_TEXT, SCORE_NAME, MULTIPLIER, MULTIPLIER_TEXT, TIMER, TIMER_TEXT, TIMER_BACK,
 TIMER_ANIMATION, TARGET, TARGET_NAME, TARGET_VALUE, TARGET_BAR, TARGET_BAR_BACK, BALLS, BALLS_VISUALS,
 BALLS_COUNT, BALLS_ANIMATION, BALLS_BACK, BOSS_BAR, BOSS_CONTENT, BOSS_HEALTH, BOSS_IMPACT, BOSS_NAME,
 PAUSE, POWERUP, POWERUP_TEXT, POWERUP_ANIMATION, POWERUP_TIMER, POWERUP_TIMER_TEXT, POWERUP_TIMER_BAR,
 POWERUP_TIMER_ANIMATION, BALLS_OBJECT) = range(610, 644)
# Per player: bar, its group, main and chasing fills, tip, shield group, storm button and its group,
# and the bar's and the button's objects.
POWER_BARS = [tuple(range(650 + 10 * p, 660 + 10 * p)) for p in (0, 1)]
# Per player: the full-power burst, the shield drain, and the fragments' system and effect.
POWER_BAR_EFFECTS = [tuple(range(670 + 4 * p, 674 + 4 * p)) for p in (0, 1)]
# Per player: the shard-storm and shield controller-button hints.
POWER_BAR_HINTS = [tuple(range(680 + 2 * p, 682 + 2 * p)) for p in (0, 1)]

BALLS_IDLE, BALLS_CTA = "BallsIdle", "BallsCTA"
TIMER_PULSE, POWERUP_MESSAGE = "TimerPulse", "PowerupMessage"
POWERUP_TIMER_SHOW, POWERUP_TIMER_HIDE = "PowerupTimerShow", "PowerupTimerHide"
PANEL = {"r": 0.05, "g": 0.07, "b": 0.16, "a": 0.7}
GOLD = {"r": 1, "g": 0.85, "b": 0.3, "a": 1}
PANEL_TEXT = {"r": 0.08, "g": 0.1, "b": 0.2, "a": 1}

# The objects and canvases the HUD shows only in Game input mode (local ids).
HIDE_OUTSIDE_GAME = [BALLS_OBJECT] + [bar[i] for bar in POWER_BARS for i in (8, 9)]
HIDE_OUTSIDE_GAME_CANVAS = []


def rect(anchor_min, anchor_max, position, size, pivot=(0.5, 0.5)):
    return {"anchorMin": {"x": anchor_min[0], "y": anchor_min[1]},
            "anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
            "pivot": {"x": pivot[0], "y": pivot[1]},
            "anchoredPosition": {"x": position[0], "y": position[1]},
            "sizeDelta": {"x": size[0], "y": size[1]}}


FILL = rect((0, 0), (1, 1), (0, 0), (0, 0))


def text_line(name, binding_id, y, height, size, colour=WHITE):
    return {"name": name, "rectTransform": rect((0, 0.5), (1, 0.5), (0, y), (0, height)),
            "components": [
                {"$type": "Corvane.UI.SmartText", "raycastTarget": False, "color": colour,
                 "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": size, "m_Alignment": "MiddleCenter"},
                 "m_text": ""},
                {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "$id": binding_id, "m_key": ""}]}


def level_label():
    band = {"name": "Band", "rectTransform": rect((0, 0.5), (1, 0.5), (0, 0), (0, 230)),
            "components": [{"$type": "Image", "raycastTarget": False,
                            "color": {"r": 0.05, "g": 0.07, "b": 0.16, "a": 0.72}}]}
    sub_line = {"name": "SubLine", "rectTransform": rect((0, 0.5), (1, 0.5), (0, -88), (0, 40)),
                "children": [text_line("SubLabel", SUB, 0, 40, 24, {"r": 1, "g": 0.85, "b": 0.5, "a": 1})]}
    container = {"name": "Container", "$id": CONTAINER, "rectTransform": FILL,
                 "components": [{"$type": "CanvasGroup", "alpha": 0}],
                 "children": [band, text_line("MainLabel1", LINE1, 40, 80, 64),
                              text_line("MainLabel2", LINE2, -28, 56, 40), sub_line]}
    return {"name": "LevelLabel", "rectTransform": FILL,
            "components": [
                {"$type": "Animation", "$id": ANIMATION,
                 "clips": [{"$ref": f"{HUD_FOLDER}/{SINGLE_CLIP}"}, {"$ref": f"{HUD_FOLDER}/{DOUBLE_CLIP}"}]},
                {"$type": "Vitrel.UI.HUDLevelLabelUI", "$id": LABEL,
                 "m_container": {"$local": CONTAINER}, "m_animation": {"$local": ANIMATION},
                 "m_mainLabel1": {"$local": LINE1}, "m_mainLabel2": {"$local": LINE2},
                 "m_subLabel": {"$local": SUB},
                 "m_singleLabelAnimation": SINGLE_CLIP, "m_doubleLabelAnimation": DOUBLE_CLIP}],
            "children": [container]}


def hud():
    """The world template's "HUD" child; the world names component HUD."""
    return {"name": "HUD", "rectTransform": FILL,
            "components": [
                {"$type": "Canvas", "$id": CANVAS, "renderMode": "ScreenSpaceOverlay", "sortingOrder": 10},
                # Laid out as the main UI canvas is: 1280 x 720, width and height alike.
                {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                 "referenceResolution": {"x": 1280, "y": 720}, "matchWidthOrHeight": 0.5},
                {"$type": "Vitrel.UI.HUDMainCanvas", "$id": HUD,
                 "m_hudCanvas": {"$local": CANVAS}, "m_hudLevelLabel": {"$local": LABEL},
                 "m_hideOutsideGame": [{"$local": i} for i in HIDE_OUTSIDE_GAME],
                 "m_hideOutsideGameCanvas": [{"$local": i} for i in HIDE_OUTSIDE_GAME_CANVAS]}],
            "children": [level_label()] + play_elements()}


def label_clip(length, lines):
    """The band fades in, the lines slide in from the right and settle,
    and everything fades out at the end."""
    fade = {"path": "Container", "type": "CanvasGroup", "propertyName": "m_Alpha",
            "curve": {"keys": [{"time": t, "value": v, "interpolation": "Linear"}
                               for t, v in ((0, 0), (0.25, 1), (length - 0.3, 1), (length, 0))]}}
    curves = [fade]
    for i, line in enumerate(lines):
        start = 0.1 * i
        curves.append({"path": "Container/" + line, "type": "RectTransform", "propertyName": "m_AnchoredPosition.x",
                       "curve": {"keys": [{"time": t, "value": v, "interpolation": "Linear"}
                                          for t, v in ((start, 600), (start + 0.35, -12), (start + 0.5, 0))]}})
    return {"$type": "AnimationClip", "length": length, "curves": curves}


def keyed(path, type_, prop, keys):
    return {"path": path, "type": type_, "propertyName": prop,
            "curve": {"keys": [{"time": t, "value": v, "interpolation": "Linear"} for t, v in keys]}}


def clip(length, curves, loop=False):
    out = {"$type": "AnimationClip", "length": length, "curves": curves}
    if loop:
        out["loop"] = True
    return out


def pulse(path, length, peak):
    keys = ((0, 1), (length / 2, peak), (length, 1))
    return [keyed(path, "Transform", "m_LocalScale." + axis, keys) for axis in "xy"]


def clips():
    fade = ((0, 0), (0.2, 1), (1.4, 1), (1.6, 0))
    return {f"{HUD_FOLDER}/{SINGLE_CLIP}": label_clip(1.6, ["MainLabel1"]),
            f"{HUD_FOLDER}/{DOUBLE_CLIP}": label_clip(2.2, ["MainLabel1", "MainLabel2", "SubLine"]),
            f"{HUD_FOLDER}/{BALLS_IDLE}": clip(1.0, pulse("Ball", 1.0, 1.0)),
            f"{HUD_FOLDER}/{BALLS_CTA}": clip(0.8, pulse("Ball", 0.8, 1.18), True),
            f"{HUD_FOLDER}/{TIMER_PULSE}": clip(1.0, pulse("Value", 1.0, 1.2), True),
            f"{HUD_FOLDER}/{POWERUP_MESSAGE}": clip(1.6, [keyed("", "CanvasGroup", "m_Alpha", fade)]),
            f"{HUD_FOLDER}/{POWERUP_TIMER_SHOW}": clip(0.25, [keyed("", "CanvasGroup", "m_Alpha", ((0, 0), (0.25, 1)))]),
            f"{HUD_FOLDER}/{POWERUP_TIMER_HIDE}": clip(0.25, [keyed("", "CanvasGroup", "m_Alpha", ((0, 1), (0.25, 0)))])}


# The play elements.

def image(colour, sprite=None):
    out = {"$type": "Image", "raycastTarget": False, "color": colour}
    if sprite:
        out["sprite"] = {"$ref": sprite}
        out["type"] = "Sliced"
    return out


def mesh_text(obj_id, size, alignment="Left", colour=WHITE, text=""):
    return {"$type": "MeshTextLabel", "$id": obj_id, "text": text, "fontSize": size, "alignment": alignment,
            "raycastTarget": False, "color": colour}


def node(name, rect_, components=(), children=(), obj_id=None):
    out = {"name": name, "rectTransform": rect_, "components": list(components), "children": list(children)}
    if obj_id is not None:
        out["$id"] = obj_id
    return out


def localised(name, binding_id, rect_, size, alignment="MiddleLeft", colour=WHITE, key=""):
    return node(name, rect_, [
        {"$type": "Corvane.UI.SmartText", "raycastTarget": False, "color": colour,
         "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": size, "m_Alignment": alignment}, "m_text": ""},
        {"$type": "Vitrel.UI.VitrelLocaliseSmartText", "$id": binding_id, "m_key": key}])


def filled(obj_id, colour, sprite):
    return {"$type": "Corvane.UI.ImageSlicedFilled", "$id": obj_id, "raycastTarget": False, "color": colour,
            "m_Sprite": {"$ref": sprite}, "m_FillAmount": 1}


def animation(obj_id, names):
    return {"$type": "Animation", "$id": obj_id, "clips": [{"$ref": f"{HUD_FOLDER}/{n}"} for n in names]}


TOP_LEFT, TOP_RIGHT, TOP, BOTTOM_LEFT, BOTTOM = (0, 1), (1, 1), (0.5, 1), (0, 0), (0.5, 0)


def corner(anchor, position, size):
    return rect(anchor, anchor, position, size, anchor)


def score():
    return node("Score", corner(TOP_LEFT, (24, -20), (360, 110)), [
        {"$type": "Vitrel.UI.HUDScoreUI", "$id": SCORE, "m_scoreName": {"$local": SCORE_NAME},
         "m_scoreText": {"$local": SCORE_TEXT}, "m_comboScoreText": {"$local": COMBO_TEXT}}], [
        localised("Caption", SCORE_NAME, corner(TOP_LEFT, (0, 0), (360, 28)), 22, colour=GOLD),
        node("Value", corner(TOP_LEFT, (0, -28), (360, 48)), [mesh_text(SCORE_TEXT, 40)]),
        node("Combo", corner(TOP_LEFT, (0, -78), (360, 30)), [mesh_text(COMBO_TEXT, 24, colour=GOLD)])])


def multiplier():
    return node("Multiplier", corner(TOP_LEFT, (24, -132), (120, 40)), [
        {"$type": "Vitrel.UI.HUDMultiplierUI", "$id": MULTIPLIER, "m_scoreText": {"$local": MULTIPLIER_TEXT}}], [
        node("Value", FILL, [mesh_text(MULTIPLIER_TEXT, 32, colour=GOLD)])])


def timer():
    return node("Timer", corner(TOP, (0, -20), (220, 56)), [
        animation(TIMER_ANIMATION, [TIMER_PULSE]),
        {"$type": "Vitrel.UI.HUDTimerUI", "$id": TIMER, "m_timerText": {"$local": TIMER_TEXT},
         "m_darkenator": {"$local": TIMER_BACK}, "m_animation": {"$local": TIMER_ANIMATION}}], [
        node("Back", FILL, [image(PANEL)], obj_id=TIMER_BACK),
        node("Value", FILL, [mesh_text(TIMER_TEXT, 36, "Center")])])


def target():
    return node("Target", corner(TOP_RIGHT, (-200, -20), (260, 70)), [
        {"$type": "Vitrel.UI.HUDTargetUI", "$id": TARGET, "m_scoreUI": {"$local": SCORE},
         "m_timerUI": {"$local": TIMER}, "m_userText": {"$local": TARGET_NAME},
         "m_scoreText": {"$local": TARGET_VALUE}, "m_progressBar": {"$local": TARGET_BAR},
         "m_progressBarBackground": {"$local": TARGET_BAR_BACK}}], [
        node("Name", corner(TOP_LEFT, (0, 0), (260, 26)), [
            {"$type": "Corvane.UI.SmartText", "$id": TARGET_NAME, "raycastTarget": False, "color": WHITE,
             "m_fontData": {"m_GlobalFont": "Default", "m_FontSize": 20, "m_Alignment": "MiddleRight"}, "m_text": ""}]),
        node("Value", corner(TOP_LEFT, (0, -26), (260, 26)), [mesh_text(TARGET_VALUE, 22, "Right")]),
        node("BarBack", corner(TOP_LEFT, (0, -56), (260, 10)), [
            dict(image(PANEL), **{"$id": TARGET_BAR_BACK})]),
        node("Bar", corner(TOP_LEFT, (0, -56), (260, 10)), [
            dict(image(GOLD), **{"$id": TARGET_BAR, "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})])])


def balls():
    colours = {"Target": {"$local": BALLS_BACK},
               "DisabledColour": {"ColourKey": "TextDim", "Alpha": 0.5},
               "DefaultColour": {"ColourKey": "TouchControl", "Alpha": 0.9},
               "PressedColour": {"ColourKey": "Accent", "Alpha": 1}}
    return node("Balls", corner(BOTTOM_LEFT, (24, 24), (96, 96)), [
        {"$type": "Vitrel.UI.HUDButtonVisuals", "$id": BALLS_VISUALS, "m_graphicColourStates": [colours]},
        animation(BALLS_ANIMATION, [BALLS_IDLE, BALLS_CTA]),
        {"$type": "Vitrel.UI.HUDBallsUI", "$id": BALLS, "m_buttonVisuals": {"$local": BALLS_VISUALS},
         "m_ballCountText": {"$local": BALLS_COUNT}, "m_animation": {"$local": BALLS_ANIMATION},
         "m_idleAnim": BALLS_IDLE, "m_CTAAnim": BALLS_CTA}], [
        node("Ball", FILL, [dict(image(WHITE, "Placeholder/Circle"), **{"$id": BALLS_BACK})]),
        node("Count", FILL, [mesh_text(BALLS_COUNT, 40, "Center", PANEL_TEXT)])], obj_id=BALLS_OBJECT)


def boss_bar():
    bar = "UI/Bars/BossBarSprite"
    return node("BossBar", corner(TOP, (0, 0), (600, 60)), [
        {"$type": "Vitrel.UI.HUDBossBarUI", "$id": BOSS_BAR, "m_childObj": {"$local": BOSS_CONTENT},
         "m_progressBar": {"$local": BOSS_HEALTH}, "m_ImpactBarImage": {"$local": BOSS_IMPACT},
         "m_bossName": {"$local": BOSS_NAME}}], [
        node("Content", FILL, [], [
            localised("Name", BOSS_NAME, corner(TOP, (0, -84), (600, 26)), 22, "MiddleCenter", GOLD),
            node("Track", corner(TOP, (0, -112), (600, 24)), [image(PANEL, "UI/Bars/BarTrackSprite")]),
            node("Impact", corner(TOP, (0, -112), (600, 24)), [filled(BOSS_IMPACT, WHITE, bar)]),
            node("Health", corner(TOP, (0, -112), (600, 24)), [
                filled(BOSS_HEALTH, {"r": 0.9, "g": 0.2, "b": 0.25, "a": 1}, bar)])], obj_id=BOSS_CONTENT)])


def pause_button():
    return node("PauseButton", corner(TOP_RIGHT, (-24, -20), (64, 64)), [
        image(PANEL), {"$type": "Vitrel.UI.HUDPauseButtonUI", "$id": PAUSE}], [
        node("Bar1", rect((0.5, 0.5), (0.5, 0.5), (-9, 0), (10, 34)), [image(WHITE)]),
        node("Bar2", rect((0.5, 0.5), (0.5, 0.5), (9, 0), (10, 34)), [image(WHITE)])])


def powerups():
    message = node("PowerupMessage", rect((0.5, 0.5), (0.5, 0.5), (0, -150), (600, 50)), [
        {"$type": "CanvasGroup", "alpha": 0}, animation(POWERUP_ANIMATION, [POWERUP_MESSAGE]),
        {"$type": "Vitrel.UI.HUDPowerupUI", "$id": POWERUP, "m_animation": {"$local": POWERUP_ANIMATION},
         "m_smartText": {"$local": POWERUP_TEXT}}], [
        localised("Label", POWERUP_TEXT, FILL, 34, "MiddleCenter", GOLD)])
    timer_ = node("PowerupTimer", corner(TOP_LEFT, (24, -180), (260, 48)), [
        {"$type": "CanvasGroup", "alpha": 0}, animation(POWERUP_TIMER_ANIMATION, [POWERUP_TIMER_HIDE, POWERUP_TIMER_SHOW]),
        {"$type": "Vitrel.UI.HUDPowerupTimerUI", "$id": POWERUP_TIMER, "m_animation": {"$local": POWERUP_TIMER_ANIMATION},
         "m_smartText": {"$local": POWERUP_TIMER_TEXT}, "m_timerBar": {"$local": POWERUP_TIMER_BAR},
         "m_showAnim": POWERUP_TIMER_SHOW, "m_hideAnim": POWERUP_TIMER_HIDE}], [
        localised("Label", POWERUP_TIMER_TEXT, corner(TOP_LEFT, (0, 0), (260, 28)), 22),
        node("Bar", corner(TOP_LEFT, (0, -34), (260, 10)), [
            dict(image(GOLD), **{"$id": POWERUP_TIMER_BAR, "type": "Filled", "fillMethod": "Horizontal"})])])
    return [message, timer_]


def particles(obj_id, colour, lifetime, speed, size, radius, bursts=(), rate=0, loop=False, space="Local"):
    """A particle system of the HUD, stopped until the bar plays it or emits from it; sizes in screen
    pixels, speeds and radius in the canvas's units."""
    return {"$type": "ParticleSystem", "$id": obj_id, "useAutoRandomSeed": False, "randomSeed": obj_id,
            "main": {"duration": lifetime, "loop": loop, "startLifetime": lifetime, "startSpeedMin": speed * 0.5,
                     "startSpeedMax": speed, "startSize": {"mode": "Constant", "constantMax": size},
                     "maxParticles": 200, "startColor": colour, "playOnAwake": False, "simulationSpace": space},
            "emission": {"enabled": True, "rateOverTime": rate,
                         "bursts": [{"time": 0, "count": n} for n in bursts]},
            "shape": {"enabled": True, "shapeType": "Circle", "radius": radius}}


def power_bar_effects(player, tip):
    full, drain, fragments, fragments_fx = POWER_BAR_EFFECTS[player]
    renderer = {"$type": "ParticleSystemRenderer"}
    return [
        # Over the whole bar when it turns full; a trickle off the bar while shielding.
        node("FullEffect", FILL, [particles(full, GOLD, 0.6, 220, 10, 160, bursts=(40,)), renderer]),
        node("DrainEffect", FILL, [particles(drain, {"r": 0.5, "g": 0.8, "b": 1, "a": 1}, 0.5, 60, 6, 150,
                                             rate=40, loop=True), renderer]),
        # The fragments flying from the bat to the tip: placed by the bar, moved by the effect.
        node("Fragments", FILL, [
            particles(fragments, GOLD, 0.6, 0, 6, 6, space="World"), renderer,
            {"$type": "Vitrel.UI.PowerBarParticleFX", "$id": fragments_fx,
             "m_particleSystem": {"$local": fragments}, "m_target": {"$local": tip}}])]


def power_bar(player):
    bar, group, main, chase, tip, shield, storm, storm_group, bar_object, storm_object = POWER_BARS[player]
    full, drain, _, fragments_fx = POWER_BAR_EFFECTS[player]
    storm_hint, shield_hint = POWER_BAR_HINTS[player]
    x = -230 if player == 0 else 230
    sprite = "UI/Bars/PowerBarSprite"
    colours = [{"Target": {"$local": main}, "FillingColour": {"ColourKey": "Shield", "Alpha": 1},
                "FullColour": {"ColourKey": "TextHighlight", "Alpha": 1}}]
    content = node("PowerBar%d" % (player + 1), corner(BOTTOM, (x, 24), (380, 40)), [
        {"$type": "Vitrel.UI.HUDPowerBarUI", "$id": bar, "m_playerIndex": player, "m_graphicColourStates": colours,
         "m_canvasGroup": {"$local": group}, "m_mainProgressBar": {"$local": main},
         "m_chasingProgressBar": {"$local": chase}, "m_powerBarTipTarget": {"$local": tip},
         "m_fullEffect": {"$local": full}, "m_drainEffect": {"$local": drain},
         "m_powerBarParticleFX": {"$local": fragments_fx},
         "m_shardstormControllerGlyph": {"$local": storm_hint}, "m_shieldControllerGlyph": {"$local": shield_hint},
         "m_shieldButtonCanvasGroup": {"$local": shield}}], [
        node("Container", FILL, [{"$type": "CanvasGroup", "$id": group, "alpha": 0}], [
            node("Track", FILL, [image(PANEL, "UI/Bars/BarTrackSprite")]),
            node("Chase", FILL, [filled(chase, {"r": 1, "g": 1, "b": 1, "a": 0.6}, sprite)]),
            node("Main", FILL, [filled(main, WHITE, sprite)]),
            node("Tip", dict(rect((0.5, 0.5), (0.5, 0.5), (0, 0), (6, 48)), **{"$id": tip}), [image(GOLD)])]),
        node("Shield", corner(BOTTOM, (0, 48), (120, 30)), [{"$type": "CanvasGroup", "$id": shield, "alpha": 0}], [
            node("ShieldHint", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (26, 26)),
                 [image({"r": 0.5, "g": 0.8, "b": 1, "a": 1}, "Placeholder/Circle")], obj_id=shield_hint)]),
        # The shard storm's hint at the bar's far end, shown at full power.
        node("StormHint", rect((1, 0.5), (1, 0.5), (24, 0), (30, 30)), [image(GOLD, "Placeholder/Circle")],
             obj_id=storm_hint)]
        + power_bar_effects(player, tip), obj_id=bar_object)
    button = node("ShardStorm%d" % (player + 1), corner(BOTTOM, (x, 84), (140, 44)), [
        {"$type": "CanvasGroup", "$id": storm_group, "alpha": 0}, image(GOLD),
        {"$type": "Vitrel.UI.HUDShardStormUI", "$id": storm, "m_playerIndex": player,
         "m_canvasGroup": {"$local": storm_group}}], obj_id=storm_object)
    return [content, button]


def play_elements():
    return ([score(), multiplier(), timer(), target(), balls(), boss_bar(), pause_button()] + powerups()
            + power_bar(0) + power_bar(1))
