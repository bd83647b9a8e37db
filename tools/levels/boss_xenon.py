"""The Xenon mothership: its bricks' tuning, looks and animator, and the boss
level (world 3 and boss-rush round 4). Imported by make_gameplay_content.py,
which hands in its own helpers (`h`, and `m` for the level, found from the
level class).

The ship is a hull at the back with the alien face in front of it, held on
a locked hinge; four levers on motorised hinges close round the face (one
above it, one below it and two in front of it, meeting in the middle) and
swing out when the hull opens; two planetoid cannons sit above and below
the hull on locked hinges and fire along +x. Every part collides with the
others, so they are laid out with gaps between them, also while the levers
swing. The laser beam is spawned by the fight from the face; it leaves the
face along +x once turned a quarter (its body runs along its own -y).

The levers' motors are authored to open the hull: the level starts open
while the face blows its entrance gust, and the first cycle turns every
motor round and closes it. The fight makes the motors 40 times faster."""
import sys

HULL, FACE, LEVER_FRONT_TOP, LEVER_FRONT_BOTTOM, LEVER_TOP, LEVER_BOTTOM, CANNON, LASER = (
    "Node_XenonMother_%03d" % i for i in range(1, 9))
NAMES = (HULL, FACE, LEVER_FRONT_TOP, LEVER_FRONT_BOTTOM, LEVER_TOP, LEVER_BOTTOM, CANNON, LASER)
LEVERS = (LEVER_FRONT_TOP, LEVER_FRONT_BOTTOM, LEVER_TOP, LEVER_BOTTOM)

# Sizes of the bodies (x, y).
SIZES = {HULL: (6, 30), FACE: (8, 8), LEVER_FRONT_TOP: (1.5, 5.5), LEVER_FRONT_BOTTOM: (1.5, 5.5),
         LEVER_TOP: (8, 2), LEVER_BOTTOM: (8, 2), CANNON: (4, 3), LASER: (3, 60)}
# A cannon's body sits behind its origin, so the planetoid it fires 5 units
# ahead of the origin starts clear of it.
CANNON_OFFSET = (-2.5, 0)
# The beam starts just outside the face's rim.
LASER_START = 4.5
# The ship's parts (kind, name, x, y) and where each lever turns (x, y).
HULL_AT = (-80, 0)
FACE_AT = (-70, 0)
PARTS = [(HULL, "hull", -80, 0), (FACE, "face", -70, 0),
         (LEVER_FRONT_TOP, "lever_front_top", -64, 3.25), (LEVER_FRONT_BOTTOM, "lever_front_bottom", -64, -3.25),
         (LEVER_TOP, "lever_top", -70, 6), (LEVER_BOTTOM, "lever_bottom", -70, -6),
         (CANNON, "cannon_top", -75.5, 18), (CANNON, "cannon_bottom", -75.5, -18)]
# Each lever: its pivot, its opening turn (+1 counter-clockwise) and its
# authored motor speed (degrees a second, before the fight's factor).
LEVER_PIVOTS = {LEVER_FRONT_TOP: ((-64, 6), 1), LEVER_FRONT_BOTTOM: ((-64, -6), -1),
                LEVER_TOP: ((-74, 6), 1), LEVER_BOTTOM: ((-74, -6), -1)}
LEVER_SPEED = 2.0
LEVER_TORQUE = 20000
QUARTER = 1.5707963

# mass, linear drag, angular drag (the fight sets the masses once the level
# is built). The ship is damped hard: its movers push it about and the
# levers' motors turn against it.
BODIES = {HULL: (30.0, 3.0, 30.0), FACE: (30.0, 1.0, 5.0), CANNON: (10.0, 1.0, 5.0), LASER: (0.0, 0.0, 0.0),
          **{lever: (45.0, 1.0, 5.0) for lever in LEVERS}}


def owns(name):
    return name in NAMES


def module(level_class):
    return sys.modules[level_class.__module__]


def tuning(name):
    """The face is the only part that can be hurt, and the level's
    objective; the cannons only count a ball's hit through the fight, the
    rest of the ship shrugs everything off. The laser burns the bat."""
    if not owns(name):
        return {}
    mass, linear, angular = BODIES[name]
    hurt = 1.0 if name == FACE else 0.0
    return {
        "Mass": mass, "LinearDrag": linear, "AngularDrag": angular,
        "DamageModifierBall": hurt, "DamageModifierShard": hurt, "DamageModifierShardstorm": hurt,
        "DamageModifierShockwave": 0.0, "DamageModifierPaddle": 0.0,
        "IsLevelObjective": name in (HULL, FACE),
        "InitialHp": 200 if name == FACE else 10,
        "FragmentsCount": 8 if name == FACE else 0,
        "Points": 500 if name == FACE else 0,
        "DamageAmount": 10 if name in (FACE, LASER) else 0,
        "ParticlesType": "Node_Particle_007",
        "VortexModifier": 0.0, "GustModifier": 0.0, "GravityMagnitude": 0,
    }


def gust_child(h):
    """The face's gust: a cone of particles shaped by the gust component,
    played by the fight while the face blows."""
    return {"name": "GustFx", "transform": {"localPosition": h.v3(4, 0), "localEulerAngles": h.v3(0, 90, 0)},
            "components": [
                {"$type": "ParticleSystem", "$id": 44, "useAutoRandomSeed": False, "randomSeed": 44,
                 "main": {"duration": 1.0, "loop": True, "playOnAwake": False, "startLifetime": 0.8,
                          "startSpeedMin": 18, "startSpeedMax": 32, "startSizeMin": 1.2, "startSizeMax": 2.6,
                          "maxParticles": 96, "startColor": h.colour(4, 0.8), "simulationSpace": "World"},
                 "emission": {"enabled": True, "rateOverTime": 90, "bursts": []},
                 "shape": {"enabled": True, "shapeType": "Cone", "radius": 1.5, "angle": 25}},
                {"$type": "ParticleSystemRenderer",
                 "sharedMaterial": h.ref(f"{h.BASE}/Effects/Materials/EffectAdditive")},
                {"$type": "Vitrel.Gameplay.DerirazizaGustFX", "m_particleSystem": {"$local": 44},
                 "m_minRotationVelocity": 4, "m_maxRotationVelocity": 9}]}


def target_place(h):
    return {"name": "TargetPlace", "transform": {"localPosition": h.v3(0, 0, -1)},
            "components": [{"$type": "Vitrel.Gameplay.TargetVisualPlace"}]}


def look(h, name, value):
    """The placeholder look of one part of the ship."""
    if not owns(name):
        return None
    made = {"size": SIZES[name], "shape": "RoundedRect", "children": [], "layer": h.LAYER_BOSSES,
            "controller": "XenonPartAnimator"}
    if name == FACE:
        eye = {"r": 0.1, "g": 0.95, "b": 0.4, "a": 1}
        for side in (1, -1):
            white = h.sprite_child("Eye", "Circle", (2.2, 1.4), eye, order=1)
            white["transform"]["localPosition"] = h.v3(1.5, side * 1.6)
            made["children"].append(white)
        made["children"] += [gust_child(h), target_place(h)]
    elif name == CANNON:
        made["offset"] = CANNON_OFFSET
        made["children"].append(target_place(h))
    elif name == LASER:
        made["shape"] = "SoftGlow"
        made["offset"] = (0, -LASER_START - SIZES[LASER][1] / 2.0)
    elif name == HULL:
        # The movers push the hull at its centre and the levers' motors turn
        # against it: it carries the ship without turning.
        made["freeze_rotation"] = True
        made["children"].append(h.sprite_child("Rib", "Solid", (1, 26), h.colour(6, 0.7), order=1))
    return made


def looks(h):
    """The parts' animator: the bricks' spawn states on layer 0; on layer 1
    the fight's states: a flinch ("Damaged"), a blink ("On", "Fire"), the
    laser's fade ("Expire"), a shudder ("Death") and a swell ("Explode")."""
    clip, scale = h.clip, h.scale_curves
    clips = {
        "XenonDamaged": clip(0.3, *scale("Visual", [(0, 1), (0.1, 0.85), (0.3, 1)])),
        "XenonOn": clip(0.4, *scale("Visual", [(0, 1), (0.2, 1.2), (0.4, 1)])),
        "XenonFire": clip(0.25, *scale("Visual", [(0, 1), (0.1, 1.15), (0.25, 1)])),
        "XenonExpire": clip(0.19, ("Visual", "localScale.x", [(0, 1), (0.19, 0)])),
        "XenonDeath": clip(1.5, ("Visual", "localEulerAngles.z",
                                 [(i * 0.15, 0 if i in (0, 10) else 6 if i % 2 else -6) for i in range(11)])),
        "XenonExplode": clip(0.4, *scale("Visual", [(0, 1), (0.4, 1.6)])),
    }
    files = {f"Animation/Brick/{n}": c for n, c in clips.items()}
    spawn = [{"name": "Idle"}] + [{"name": n, "motion": h.ref(f"{h.BASE}/Animation/Brick/{n}")} for n in h.BRICK_CLIPS]
    fight = [{"name": "Empty"}] + [{"name": n, "motion": h.ref(f"{h.BASE}/Animation/Brick/Xenon{n}")}
                                   for n in ("Damaged", "On", "Fire", "Expire", "Death", "Explode")]
    files["Animation/Brick/XenonPartAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn},
        {"name": "Xenon", "defaultWeight": 1.0, "defaultState": "Empty", "states": fight}]}
    return files


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of kiln_to_vitrel)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def joints(m):
    """The hinges (ids count from 1 in the order of PARTS): the face and the
    cannons locked to the hull, each lever on its motor, turning from shut
    (0) a quarter in its opening direction. A hinge sits on its first brick;
    the limits are in radians, their signs as the level importer reads
    them."""
    ids = {name: i for i, (_, name, _, _) in enumerate(PARTS, start=1)}
    kinds = {name: kind for kind, name, _, _ in PARTS}
    hull = ids["hull"]
    made = [m.hinge_record(ids["face"], hull, to_editor(*FACE_AT), 0.0, 0.0, True)]
    for name, i in ids.items():
        kind = kinds[name]
        if kind in LEVER_PIVOTS:
            pivot, opening = LEVER_PIVOTS[kind]
            lower, upper = (0.0, QUARTER) if opening > 0 else (-QUARTER, 0.0)
            record = m.hinge_record(i, hull, to_editor(*pivot), lower, upper, True, motor_speed=-opening * LEVER_SPEED)
            record["MotorTorque"] = LEVER_TORQUE
            record["EnableMotor"] = True
            made.append(record)
        elif kind == CANNON:
            x, y = [(px, py) for _, n, px, py in PARTS if n == name][0]
            made.append(m.hinge_record(i, hull, to_editor(x, y), 0.0, 0.0, True))
    return made


def xenon_level(Level, kinds, wall, pit, **names):
    m = module(Level)

    class XenonLevel(Level):
        def to_content(self):
            content = Level.to_content(self)
            content["Bricks"] = [{"position": m.v3(x, y), "Id": i, "Name": name, "BrickType": kind, "SpawnAnimTime": 1}
                                 for i, (kind, name, x, y) in enumerate(PARTS, start=1)]
            content["RevoluteJoints"] = joints(m)
            content["DistanceJoints"] = []
            ex = [to_editor(x, y) for _, _, x, y in PARTS]
            content["ClearZoneStart"] = m.v2(min(p[0] for p in ex) - 60, min(p[1] for p in ex) - 40)
            content["ClearZoneEnd"] = m.v2(max(p[0] for p in ex) + 60, max(p[1] for p in ex) + 40)
            return content

    return XenonLevel(["..X.."], kinds, wall, pit, boss=True, **names)
