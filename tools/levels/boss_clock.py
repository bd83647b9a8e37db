"""The clock boss: a round face with an hour hand and a minute hand, each
hinged to the face at its centre, and the attack bricks the hands lay on a
ring of 20 slots around it. Their tuning, looks and animators, and the boss
level (world 8 and boss-rush round 9). Imported by make_gameplay_content.py,
which hands in its own helpers (`h`, and the level's module found from the
level class).

Both hands stand on the face's centre (the pivot), at rotation 0: the hour
hand points along its +x (3 o'clock), the minute hand along its -x (9
o'clock), which are the slots the fight reads from those angles. Each hand
collides only along an outer stretch of its length, the hour hand's inside
the minute hand's, so the two never touch however they cross, and both stop
short of the ring of attack bricks."""
import math
import sys

FACE, HOUR, MINUTE, ATTACK = ("Node_ClockBoss_%03d" % i for i in range(1, 5))
NAMES = (FACE, HOUR, MINUTE, ATTACK)

FACE_AT = (0, 0)
FACE_DIAMETER = 18
# (collider length, width, the collider's outer end from the pivot); the
# hour hand points along +x, the minute hand along -x.
HANDS = {HOUR: (9.0, 3.0, 20.0, 1), MINUTE: (8.0, 2.0, 31.0, -1)}
ATTACK_SIZE = (6, 4)
SHIELD_SIZE = (8, 6)
# mass, linear drag, angular drag; no mass: kinematic. The face holds still
# (its shake moves it); the hands turn on their hinges; an attack brick lies
# kinematic in its slot and flies dynamic once fired.
BODIES = {FACE: (0.0, 0.0, 0.0), HOUR: (2.0, 0.0, 1.0), MINUTE: (1.0, 0.0, 1.0), ATTACK: (1.0, 0.0, 0.0)}


def owns(name):
    return name in NAMES


def module(level_class):
    return sys.modules[level_class.__module__]


def tuning(name):
    """The face is the only objective and takes the hits; the hands cannot
    be hurt; an attack brick breaks at one ball hit, and at its own hit when
    it strikes a wall (its damage equals its health)."""
    if not owns(name):
        return {}
    mass, linear, angular = BODIES[name]
    made = {"Mass": mass, "LinearDrag": linear, "AngularDrag": angular, "VortexModifier": 0.0,
            "GustModifier": 0.0, "GravityMagnitude": 0, "ParticlesType": "Node_Particle_007",
            "IsLevelObjective": name == FACE}
    if name == FACE:
        made.update({"InitialHp": 200, "FragmentsCount": 8, "Points": 500, "DamageAmount": 10})
    elif name == ATTACK:
        made.update({"InitialHp": 10, "FragmentsCount": 2, "Points": 50, "DamageAmount": 10,
                     "DamageModifierShardstorm": 1.0, "DamageModifierPaddle": 0.0})
    else:
        made.update({"InitialHp": 100, "FragmentsCount": 0, "Points": 0, "DamageAmount": 0,
                     "DamageModifierBall": 0.0, "DamageModifierShard": 0.0, "DamageModifierShardstorm": 0.0,
                     "DamageModifierShockwave": 0.0, "DamageModifierPaddle": 0.0})
    return made


def look(h, name, value):
    if not owns(name):
        return None
    if name == FACE:
        children = []
        # Twelve marks round the rim.
        for i in range(12):
            mark = h.sprite_child("Mark", "Solid", (0.8, 2.0) if i % 3 else (1.2, 3.0), h.colour(0), order=1)
            a = math.radians(i * 30)
            r = FACE_DIAMETER / 2.0 - 1.8
            mark["transform"]["localPosition"] = h.v3(r * math.sin(a), r * math.cos(a))
            mark["transform"]["localEulerAngles"] = h.v3(0, 0, -i * 30)
            children.append(mark)
        children.append(h.sprite_child("Pivot", "Circle", (2.4, 2.4), h.colour(0), order=3))
        return {"size": (FACE_DIAMETER, FACE_DIAMETER), "shape": "Circle", "round": True, "children": children,
                "layer": h.LAYER_BOSSES, "controller": "ClockFaceAnimator"}
    if name in HANDS:
        length, width, outer, side = HANDS[name]
        # The arm from the pivot to the collider's inner end, drawn over the face.
        inner = outer - length
        arm = h.sprite_child("Arm", "Solid", (inner, width * 0.5), h.colour(value + 2), order=2)
        arm["transform"]["localPosition"] = h.v3(side * inner / 2.0, 0)
        return {"size": (length, width), "shape": "RoundedRect", "children": [arm], "layer": h.LAYER_BOSSES,
                "offset": (side * (outer - length / 2.0), 0), "controller": "ClockHandAnimator"}
    shield = h.sprite_child("Shield", "Ring", SHIELD_SIZE, h.colour(4, 0.8), order=2)
    shield["transform"]["localScale"] = h.v3(0, 0, 1)
    return {"size": ATTACK_SIZE, "shape": "RoundedRect", "children": [shield], "layer": h.LAYER_BOSSES,
            "controller": "ClockAttackBrickAnimator"}


def looks(h):
    """The face's animator: the bricks' spawn states with "Death" (a
    shudder) and "Explode" (a swell) on layer 0, "Damaged" (a flinch) on
    layer 1. The hands': the spawn states and "Death" (a droop and shrink).
    The attack brick's: the spawn states on layer 0 (resting in "Rest", so
    the shield layer owns "Idle"), and its shield on layer 1: "Idle" (none),
    "ShieldUp", "ShieldedLoop" (a slow pulse) and "ShieldDown"."""
    clip, scale = h.clip, h.scale_curves
    d = FACE_DIAMETER
    sx, sy = SHIELD_SIZE
    shield = "Visual/Shield"

    def shield_scale(keys):
        return ((shield, "localScale.x", [(t, sx * k) for t, k in keys]),
                (shield, "localScale.y", [(t, sy * k) for t, k in keys]))

    clips = {
        "ClockDamaged": clip(0.3, ("Visual/Body", "localScale.x", [(0, d), (0.1, d * 0.9), (0.3, d)]),
                             ("Visual/Body", "localScale.y", [(0, d), (0.1, d * 0.9), (0.3, d)])),
        "ClockDeath": clip(2.0, ("Visual", "localEulerAngles.z",
                                 [(i * 0.1, 0 if i in (0, 20) else 6 if i % 2 else -6) for i in range(21)])),
        "ClockExplode": clip(0.4, *scale("Visual", [(0, 1), (0.4, 1.7)])),
        "ClockHandDeath": clip(2.0, *scale("Visual", [(0, 1), (1.5, 0.8), (2.0, 0)])),
        "ClockShieldIdle": clip(0.1, *shield_scale([(0, 0), (0.1, 0)])),
        "ClockShieldUp": clip(0.3, *shield_scale([(0, 0), (0.2, 1.15), (0.3, 1)])),
        "ClockShieldedLoop": clip(0.8, *shield_scale([(0, 1), (0.4, 1.08), (0.8, 1)])),
        "ClockShieldDown": clip(0.3, *shield_scale([(0, 1), (0.3, 0)])),
    }
    files = {f"Animation/Brick/{n}": c for n, c in clips.items()}

    def states(rest, pairs):
        return [{"name": rest}] + [{"name": state, "motion": h.ref(f"{h.BASE}/Animation/Brick/{motion}")}
                                   for state, motion in pairs]

    spawn = [(n, n) for n in h.BRICK_CLIPS]
    files["Animation/Brick/ClockFaceAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle",
         "states": states("Idle", spawn + [("Death", "ClockDeath"), ("Explode", "ClockExplode")])},
        {"name": "Hurt", "defaultWeight": 1.0, "defaultState": "Empty",
         "states": states("Empty", [("Damaged", "ClockDamaged")])}]}
    files["Animation/Brick/ClockHandAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle",
         "states": states("Idle", spawn + [("Death", "ClockHandDeath")])}]}
    files["Animation/Brick/ClockAttackBrickAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Rest", "states": states("Rest", spawn)},
        {"name": "Shield", "defaultWeight": 1.0, "defaultState": "Idle", "states": [
            {"name": state, "motion": h.ref(f"{h.BASE}/Animation/Brick/{motion}")}
            for state, motion in (("Idle", "ClockShieldIdle"), ("ShieldUp", "ClockShieldUp"),
                                  ("ShieldedLoop", "ClockShieldedLoop"), ("ShieldDown", "ClockShieldDown"))]}]}
    return files


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of kiln_to_vitrel)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def clock_level(Level, kinds, wall, pit, **names):
    m = module(Level)

    class ClockLevel(Level):
        def to_content(self):
            content = Level.to_content(self)
            fx, fy = FACE_AT
            parts = [(FACE, "face"), (HOUR, "hour_hand"), (MINUTE, "minute_hand")]
            content["Bricks"] = [{"position": m.v3(fx, fy), "Id": i, "Name": name, "BrickType": kind,
                                  "SpawnAnimTime": 1} for i, (kind, name) in enumerate(parts, start=1)]
            # Both hinges live on the face, about its centre; the fight sets
            # their limits once it has found its hands.
            content["RevoluteJoints"] = [m.hinge_record(1, hand, to_editor(fx, fy), 0.0, 0.0, False)
                                         for hand in (2, 3)]
            content["DistanceJoints"] = []
            # The ring and a margin.
            ex, ey = to_editor(fx, fy)
            reach = 400
            content["ClearZoneStart"] = m.v2(ex - reach, ey - reach)
            content["ClearZoneEnd"] = m.v2(ex + reach, ey + reach)
            return content

    return ClockLevel(["..X.."], kinds, wall, pit, boss=True, **names)
