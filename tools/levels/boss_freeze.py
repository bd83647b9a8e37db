"""The Freeze boss and its Steam variant: one machine of four bricks, their
tuning, looks and animators, and the boss levels (Freeze in world 6 and
boss-rush round 7, Steam in world 7 and boss-rush round 8). Imported by
make_gameplay_content.py, which hands in its own helpers (`h`, and `m` for
the level, found from the level class).

The machine hangs from the face, which charges around: the boiler (the
boss's health) is locked under it, and the shield swings on a hinge of the
face about the face's centre, held shut below the boiler. The weight is
locked to the shield and is what the player's air pushes: for the Freeze
boss it hangs under the shield and its own push is downward, so a gust
from below swings the shield up and open; for the Steam boss it sits on the
far side of the hinge, pushed upward, so a vortex pulls it down and the
shield up. The joints are listed with the face's hinge first: it is the
face's only joint (the boiler's lock sits on the boiler, the weight's on the
shield), and the shield's first partner is the face."""
import sys

FREEZE = tuple("Node_FreezeBoss_%03d" % i for i in range(1, 5))
STEAM = tuple("Node_SteamBoss_%03d" % i for i in range(1, 5))
FACE, SHIELD, WEIGHT, BOILER = range(4)
NAMES = FREEZE + STEAM

# Where the face starts (playfield units): off to the side and high; its
# entrance pulls it to (30, 20) before play starts.
FACE_START = (60, 26)
SIZES = {FACE: (14, 8), SHIELD: (18, 3), WEIGHT: (6, 3), BOILER: (10, 8)}
BOILER_BELOW = 12
SHIELD_BELOW = 20
# The weight from the face's centre: under the shield (Freeze), above the
# face on the far side of the hinge (Steam), clear of the boiler either way.
WEIGHT_AT = {"freeze": -24, "steam": 19}
# mass, linear drag, angular drag. The face is heavy and damped: its movers
# push hard and it should charge, not fly.
BODIES = {FACE: (100.0, 3.0, 5.0), SHIELD: (10.0, 1.0, 3.5), WEIGHT: (5.0, 1.0, 1.0), BOILER: (20.0, 1.0, 5.0)}
BOILER_HP = 100


def part(name):
    if name in FREEZE:
        return FREEZE.index(name), "freeze"
    if name in STEAM:
        return STEAM.index(name), "steam"
    return None, None


def owns(name):
    return name in NAMES


def module(level_class):
    return sys.modules[level_class.__module__]


def tuning(name):
    """Only the boiler can be hurt, and only by what touches it: a blast
    or a ball's shockwave would reach it through its shield. It is the
    level's objective; the
    weight answers the player's air (the fight retunes it by the shield's
    angle), the rest of the machine ignores air and gravity."""
    index, boss = part(name)
    if index is None:
        return {}
    mass, linear, angular = BODIES[index]
    boiler = index == BOILER
    hurt = 1.0 if boiler else 0.0
    return {
        "Mass": mass, "LinearDrag": linear, "AngularDrag": angular,
        "DamageModifierBall": hurt, "DamageModifierShard": hurt, "DamageModifierShardstorm": hurt,
        "DamageModifierShockwave": 0.0, "DamageModifierPaddle": 0.0,
        "IsLevelObjective": boiler,
        "InitialHp": BOILER_HP if boiler else 10,
        "FragmentsCount": 8 if boiler else 0,
        "Points": 500 if boiler else 0,
        "DamageAmount": 10 if index == FACE else 0,
        "ParticlesType": "Node_Particle_007",
        "GustModifier": 15.0 if index == WEIGHT and boss == "freeze" else 0.0,
        "VortexModifier": 15.0 if index == WEIGHT and boss == "steam" else 0.0,
        "GravityMagnitude": 0,
    }


# Tints: ice blues for the Freeze boss, brass and copper for Steam.
TINTS = {"freeze": (4, 5), "steam": (1, 0)}


def look(h, name, value):
    index, boss = part(name)
    if index is None:
        return None
    light, dark = TINTS[boss]
    made = {"size": SIZES[index], "shape": "RoundedRect", "children": [], "layer": h.LAYER_BOSSES,
            "controller": "%sBoss%sAnimator" % (boss.capitalize(), ("Face", "Shield", "Weight", "Boiler")[index])}
    if index == FACE:
        for side in (-1, 1):
            eye = h.sprite_child("Eye", "Circle", (2.2, 2.2), h.colour(dark), order=1)
            eye["transform"]["localPosition"] = h.v3(side * 3, 1)
            made["children"].append(eye)
    elif index == BOILER:
        made["children"] = [h.sprite_child("Core", "Ring", (5, 5), h.colour(light + 3), order=1)]
    elif index == SHIELD:
        # The glow the player's air lights, and the lock's bar across it.
        made["children"] = [h.sprite_child("Glow", "SoftGlow", (20, 5), h.colour(light, 0.0), order=-1),
                            h.sprite_child("Lock", "Solid", (3, 3.2), h.colour(dark), order=1)]
        made["shape"] = "Solid"
    else:
        made["shape"] = "Solid"
    if index == WEIGHT:
        made.pop("controller")
    return made


def looks(h):
    """The animators. Face and boiler: the bricks' spawn states, "Death" (a
    shudder) and "Explode" (a swell) on the base layer; the boiler also
    flinches ("Damaged") and swells and settles around a volley ("PowerUp",
    "PowerDown"). The shield: flashes and the lock on the base layer, the
    glow on layer 1 ("GlowUp" runs on into the looping "GlowLoop" by itself,
    "GlowDown" fades it), the lock bar on layer 2."""
    clip, scale = h.clip, h.scale_curves
    files = {}

    # A state played on the base layer first rewinds the one it replaces,
    # the bricks' zoom-in among them, which starts from nothing: every base
    # state therefore holds the visual at its full size unless it scales it.
    def base(length, *curves):
        held = [curve for curve in scale("Visual", [(0, 1), (length, 1)])
                if not any(c[0] == "Visual" and c[1] == curve[1] for c in curves)]
        return clip(length, *(list(curves) + held))

    def shudder():
        return base(1.0, ("Visual", "localEulerAngles.z",
                          [(i * 0.1, 0 if i in (0, 10) else 6 if i % 2 else -6) for i in range(11)]))

    lock_on = ("Visual/Lock", "localScale.y", [(0, 0), (0.2, 3.2)])
    lock_off = ("Visual/Lock", "localScale.y", [(0, 3.2), (0.2, 0)])
    clips = {
        "FreezeBossDeath": shudder(),
        "FreezeBossExplode": base(0.4, *scale("Visual", [(0, 1), (0.4, 1.6)])),
        "FreezeBossDamaged": base(0.3, *scale("Visual", [(0, 1), (0.1, 0.85), (0.3, 1)])),
        "FreezeBossPowerUp": base(0.4, *scale("Visual/Core", [(0, 5), (0.4, 7)])),
        "FreezeBossPowerDown": base(0.4, *scale("Visual/Core", [(0, 7), (0.4, 5)])),
        "FreezeBossFlashLeft": base(0.2, ("Visual", "localEulerAngles.z", [(0, 0), (0.1, 4), (0.2, 0)])),
        "FreezeBossFlashRight": base(0.2, ("Visual", "localEulerAngles.z", [(0, 0), (0.1, -4), (0.2, 0)])),
        "FreezeBossBaseLocked": base(0.2, lock_on),
        "FreezeBossBaseUnLocked": base(0.2, lock_off),
        "FreezeBossGlowUp": clip(0.3, ("Visual/Glow", "localScale.y", [(0, 0), (0.3, 5)])),
        "FreezeBossGlowLoop": clip(0.6, ("Visual/Glow", "localScale.y", [(0, 5), (0.3, 6), (0.6, 5)])),
        "FreezeBossGlowDown": clip(0.3, ("Visual/Glow", "localScale.y", [(0, 5), (0.3, 0)])),
        "FreezeBossLocked": clip(0.2, lock_on),
        "FreezeBossUnLocked": clip(0.2, lock_off),
    }
    clips["FreezeBossGlowLoop"]["loop"] = True
    files.update({"Animation/Brick/%s" % n: c for n, c in clips.items()})

    def state(name, motion, **extra):
        made = {"name": name, "motion": h.ref("%s/Animation/Brick/FreezeBoss%s" % (h.BASE, motion))}
        made.update(extra)
        return made

    spawn = [{"name": "Idle"}] + [{"name": n, "motion": h.ref("%s/Animation/Brick/%s" % (h.BASE, n))}
                                  for n in h.BRICK_CLIPS]
    dying = [state("Death", "Death"), state("Explode", "Explode")]
    face = [{"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn + dying}]
    boiler = [{"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn + dying + [
        state(n, n) for n in ("Damaged", "PowerUp", "PowerDown")]}]
    shield = [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn + dying + [
            state(n, n) for n in ("FlashLeft", "FlashRight")] + [
            state(n, "Base" + n) for n in ("Locked", "UnLocked")]},
        {"name": "Glow", "defaultWeight": 1.0, "defaultState": "Idle", "states": [
            {"name": "Idle"},
            state("GlowUp", "GlowUp", transitions=[{"destinationState": "GlowLoop", "hasExitTime": True,
                                                    "exitTime": 1.0}]),
            state("GlowLoop", "GlowLoop"), state("GlowDown", "GlowDown")]},
        {"name": "Lock", "defaultWeight": 1.0, "defaultState": "Idle", "states": [
            {"name": "Idle"}, state("Locked", "Locked"), state("UnLocked", "UnLocked")]},
    ]
    for boss in ("Freeze", "Steam"):
        for kind, layers in (("Face", face), ("Boiler", boiler), ("Shield", shield)):
            files["Animation/Brick/%sBoss%sAnimator" % (boss, kind)] = {"$type": "AnimatorController", "layers": layers}
    return files


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of kiln_to_vitrel)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def rig(boss):
    """The bricks (kind index, x, y) in spawn order (face, boiler, shield,
    weight: the boiler before the shield, whose marker it brings) and the
    hinges (first, second, anchor, free), indices from 1."""
    fx, fy = FACE_START
    bricks = [(FACE, fx, fy), (BOILER, fx, fy - BOILER_BELOW), (SHIELD, fx, fy - SHIELD_BELOW),
              (WEIGHT, fx, fy + WEIGHT_AT[boss])]
    hinges = [
        (1, 3, (fx, fy), True),                       # face -> shield, free, about the face's centre
        (2, 1, (fx, fy - BOILER_BELOW / 2.0), False),  # the boiler locked to the face
        (3, 4, (fx, fy + WEIGHT_AT[boss] / 2.0), False),  # the weight locked to the shield
    ]
    return bricks, hinges


def machine_level(Level, kinds, wall, pit, boss, **names):
    m = module(Level)
    kinds_of = FREEZE if boss == "freeze" else STEAM

    class MachineLevel(Level):
        def to_content(self):
            content = Level.to_content(self)
            bricks, hinges = rig(boss)
            content["Bricks"] = [{"position": m.v3(x, y), "Id": i, "Name": "%s_%d" % (kinds_of[k], i),
                                  "BrickType": kinds_of[k], "SpawnAnimTime": 1}
                                 for i, (k, x, y) in enumerate(bricks, start=1)]
            content["RevoluteJoints"] = [
                m.hinge_record(a, b, to_editor(*anchor), 0.0, 0.0, not free) for a, b, anchor, free in hinges]
            content["DistanceJoints"] = []
            ex = [to_editor(x, y) for _, x, y in bricks]
            content["ClearZoneStart"] = m.v2(min(p[0] for p in ex) - 100, min(p[1] for p in ex) - 60)
            content["ClearZoneEnd"] = m.v2(max(p[0] for p in ex) + 100, max(p[1] for p in ex) + 60)
            return content

    return MachineLevel(["..X.."], kinds, wall, pit, boss=True, **names)


def freeze_level(Level, kinds, wall, pit, **names):
    return machine_level(Level, kinds, wall, pit, "freeze", **names)


def steam_level(Level, kinds, wall, pit, **names):
    return machine_level(Level, kinds, wall, pit, "steam", **names)
