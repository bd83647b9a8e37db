"""The bad bat bosses: an enemy bat that plays the game against the player,
its bricks' tuning and looks, their animators and the boss levels (the
first bad bat: world 0 and boss-rush round 1). Imported by
make_gameplay_content.py, which hands in its own helpers (`h`, and `m`
for the level, found from the level class).

The first bad bat slides along a line near the top of the arena (the fight
holds it at y = 35, turned a quarter so that it faces down), guarding its
pit brick, which sits out of reach above the top wall and holds the boss's
health. The player wounds it through the target bricks below the bat's
line: every hit on a target is handed to the pit brick.

An enemy bat is drawn as the player's bat is: 3 thick along its local x
and 16 long along y, facing -x; it opens to attack ("AttackStart",
"AttackEnd", held open in "Vulnerable"), and its gust is a child with the
gust effect and its particle system."""
import sys

ENEMY_BAT = "Node_BadBatFirst_001"
PIT = "Node_BadBat_005"
TARGET = "Node_Brick_015"
BAD_BALL = "Node_BadBat_004"
# The second bad bat: its body, the backing brick behind it (its goal), the
# weak point on the backing, and the beam it fires late in the fight.
BODY, BACKING, WEAK_POINT, BEAM = "Node_BadBat_001", "Node_BadBat_002", "Node_BadBat_003", "Node_BadBat_006"
NAMES = (ENEMY_BAT, PIT, BODY, BACKING, WEAK_POINT, BEAM)

BAT_SIZE = (3, 16)
PIT_SIZE = (60, 3)
# Playfield units: the bat starts on its line; the pit brick lies above the
# top wall (y = 50), where no ball reaches it; the targets below the line.
BAT_AT = (0, 35)
PIT_AT = (0, 54)
TARGETS = ((-45, 12), (-15, 18), (15, 18), (45, 12))
# A ball hit on a target takes 10 from the pit brick: nine hits end the fight.
PIT_HP = 90
# The second guards the left side (held at x = -60), its backing against
# the left wall, the weak point in front of the backing.
BODY_AT = (-60, 0)
BACKING_AT, BACKING_SIZE = (-86, 0), (4, 90)
WEAK_POINT_AT, WEAK_POINT_SIZE = (-81, 0), (3, 12)
# Six open ball hits: every ten points raise its state.
WEAK_POINT_HP = 60
# The beam leaves the body along its local -y (the spawner turns it a
# quarter off the body), from just off its face.
BEAM_SIZE, BEAM_START = (3, 100), 4


def owns(name):
    return name in NAMES


def module(level_class):
    return sys.modules[level_class.__module__]


def tuning(name):
    """The enemy bat is pulled along its line by the fight: a light, damped
    body that stops soon after the pull does. It cannot be hurt; the pit
    brick takes what the targets hand on."""
    if name == ENEMY_BAT:
        return {"Mass": 4.0, "LinearDrag": 6.0, "AngularDrag": 5.0, "InitialHp": 200, "FragmentsCount": 0,
                "Points": 0, "DamageModifierBall": 0.0, "DamageModifierShard": 0.0,
                "DamageModifierShardstorm": 0.0, "DamageModifierShockwave": 0.0, "DamageModifierPaddle": 0.0,
                "VortexModifier": 0.0, "GustModifier": 0.0, "GravityMagnitude": 0, "IsLevelObjective": True,
                "ParticlesType": "Node_Particle_007"}
    closed = {"DamageModifierBall": 0.0, "DamageModifierShard": 0.0, "DamageModifierShardstorm": 0.0,
              "DamageModifierShockwave": 0.0, "DamageModifierPaddle": 0.0, "VortexModifier": 0.0,
              "GustModifier": 0.0, "GravityMagnitude": 0, "ParticlesType": "Node_Particle_007"}
    if name == BODY:
        return {**closed, "Mass": 4.0, "LinearDrag": 6.0, "AngularDrag": 5.0, "InitialHp": 200, "FragmentsCount": 0,
                "Points": 0, "IsLevelObjective": False}
    if name == BACKING:
        return {**closed, "Mass": 0.0, "InitialHp": 200, "FragmentsCount": 0, "Points": 0, "IsLevelObjective": False}
    if name == WEAK_POINT:
        # Closed until an attack opens it; shards hurt it at all times.
        return {**closed, "Mass": 0.0, "InitialHp": WEAK_POINT_HP, "FragmentsCount": 5, "Points": 500,
                "DamageModifierShard": 1.0, "IsLevelObjective": True}
    if name == BEAM:
        return {**closed, "Mass": 0.0, "InitialHp": 10, "FragmentsCount": 0, "Points": 0, "DamageAmount": 10,
                "IsLevelObjective": False}
    if name == PIT:
        return {"Mass": 0.0, "InitialHp": PIT_HP, "FragmentsCount": 5, "Points": 500,
                "DamageModifierBall": 1.0, "DamageModifierShard": 1.0, "DamageModifierShardstorm": 1.0,
                "DamageModifierShockwave": 1.0, "DamageModifierPaddle": 1.0, "IsLevelObjective": True,
                "VortexModifier": 0.0, "GustModifier": 0.0, "GravityMagnitude": 0,
                "ParticlesType": "Node_Particle_007"}
    return {}


def gust_child(h, layer):
    """The enemy bat's gust: a cone of puffs blown out of its face, played
    while the bat blows."""
    return {"name": "GustFx",
            "transform": {"localPosition": h.v3(-2, 0), "localEulerAngles": h.v3(0, -90, 0)},
            "components": [
                {"$type": "ParticleSystem", "$id": 60, "useAutoRandomSeed": False, "randomSeed": 60,
                 "main": {"duration": 1.0, "loop": True, "playOnAwake": False, "startLifetime": 0.8,
                          "startSpeedMin": 18, "startSpeedMax": 32, "startSizeMin": 1.2, "startSizeMax": 2.6,
                          "maxParticles": 96, "startColor": {"r": 1.0, "g": 0.75, "b": 0.7, "a": 0.8},
                          "simulationSpace": "World"},
                 "emission": {"enabled": True, "rateOverTime": 90, "bursts": []},
                 "shape": {"enabled": True, "shapeType": "Cone", "radius": 1.5, "angle": 18}},
                {"$type": "ParticleSystemRenderer", "sharedMaterial": h.ref("Gameplay/Effects/Materials/EffectAdditive")},
                {"$type": "Vitrel.Gameplay.DerirazizaGustFX", "m_particleSystem": {"$local": 60},
                 "m_minRotationVelocity": 4, "m_maxRotationVelocity": 9}],
            "layer": layer}


def look(h, name, value):
    if name in (ENEMY_BAT, BODY):
        # A dark paddle with a red eye on its face; the eye opens to attack.
        eye = h.sprite_child("Eye", "Circle", (1.5, 1.5), h.colour(0), order=2)
        eye["transform"]["localPosition"] = h.v3(-1, 0)
        return {"size": BAT_SIZE, "shape": "RoundedRect", "layer": h.LAYER_BOSSES,
                "children": [eye, gust_child(h, h.LAYER_BOSSES)], "controller": "BadBatAnimator"}
    if name in (PIT, BACKING):
        size = PIT_SIZE if name == PIT else BACKING_SIZE
        return {"size": size, "shape": "RoundedRect", "layer": h.LAYER_BOSSES, "children": [],
                "controller": "BadBatPitAnimator"}
    if name == WEAK_POINT:
        return {"size": WEAK_POINT_SIZE, "shape": "RoundedRect", "layer": h.LAYER_BOSSES,
                "children": [h.sprite_child("Core", "Ring", (2, 2), h.colour(0), order=1)],
                "controller": "BadBatPitAnimator"}
    if name == BEAM:
        return {"size": BEAM_SIZE, "shape": "SoftGlow", "layer": h.LAYER_BOSSES, "children": [],
                "offset": (0, -BEAM_START - BEAM_SIZE[1] / 2.0), "controller": "ElectricAvenueBeamAnimator"}
    return None


def looks(h):
    """The enemy bat's animator: the bricks' spawn states, the eye opening
    and closing, held open, pulled back out of the arena, a shudder and a
    swell as it dies. The pit brick's: a flinch, a shudder, a swell."""
    clip, scale = h.clip, h.scale_curves
    w, hgt = BAT_SIZE
    body, eye = "Visual/Body", "Visual/Eye"
    vulnerable = clip(0.6, (eye, "localScale.x", [(0, 3), (0.3, 3.6), (0.6, 3)]),
                      (eye, "localScale.y", [(0, 3), (0.3, 3.6), (0.6, 3)]))
    vulnerable["loop"] = True
    clips = {
        "BadBatAttackStart": clip(0.5, *scale(eye, [(0, 1.5), (0.5, 3)])),
        "BadBatAttackEnd": clip(0.3, *scale(eye, [(0, 3), (0.3, 1.5)])),
        "BadBatVulnerable": vulnerable,
        # Local +x is behind the bat's face: it backs out of the arena.
        "BadBatRetreat": clip(3.0, ("Visual", "localPosition.x", [(0, 0), (3.0, 40)])),
        "BadBatDeath": clip(4.2, ("Visual", "localEulerAngles.z",
                                  [(i * 0.3, 0 if i in (0, 14) else 10 if i % 2 else -10) for i in range(15)])),
        "BadBatExplode": clip(1.0, (body, "localScale.x", [(0, w), (0.6, w * 2), (1.0, 0)]),
                              (body, "localScale.y", [(0, hgt), (0.6, hgt * 1.3), (1.0, 0)])),
        "BadBatPitDamaged": clip(0.3, *scale("Visual", [(0, 1), (0.1, 0.9), (0.3, 1)])),
        "BadBatPitDeath": clip(1.0, ("Visual", "localEulerAngles.z", [(0, 0), (0.25, 3), (0.5, -3), (1.0, 0)])),
        "BadBatPitExplode": clip(0.5, *scale("Visual", [(0, 1), (0.3, 1.4), (0.5, 0)])),
    }
    files = {f"Animation/Brick/{n}": c for n, c in clips.items()}

    def controller(prefix, states):
        made = [{"name": "Idle"}] + [{"name": n, "motion": h.ref(f"{h.BASE}/Animation/Brick/{n}")}
                                     for n in h.BRICK_CLIPS]
        made += [{"name": s, "motion": h.ref(f"{h.BASE}/Animation/Brick/{prefix}{s}")} for s in states]
        return {"$type": "AnimatorController", "layers": [
            {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": made}]}

    files["Animation/Brick/BadBatAnimator"] = controller(
        "BadBat", ("AttackStart", "AttackEnd", "Vulnerable", "Retreat", "Death", "Explode"))
    files["Animation/Brick/BadBatPitAnimator"] = controller("BadBatPit", ("Damaged", "Death", "Explode"))
    return files


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of kiln_to_vitrel)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def placed_level(Level, kinds, wall, pit, bricks, **names):
    """A boss level of the generator's with `bricks` (kind, x, y) in place
    of its cells, numbered in that order."""
    m = module(Level)

    class BadBatLevel(Level):
        def to_content(self):
            content = Level.to_content(self)
            content["Bricks"] = [{"position": m.v3(x, y), "Id": i, "Name": "%s_%d" % (kind, i), "BrickType": kind,
                                  "SpawnAnimTime": 1} for i, (kind, x, y) in enumerate(bricks, start=1)]
            content["RevoluteJoints"], content["DistanceJoints"] = [], []
            ex = [to_editor(x, y) for _, x, y in bricks]
            content["ClearZoneStart"] = m.v2(min(p[0] for p in ex) - 60, min(p[1] for p in ex) - 40)
            content["ClearZoneEnd"] = m.v2(max(p[0] for p in ex) + 60, max(p[1] for p in ex) + 40)
            return content

    return BadBatLevel(["."], kinds, wall, pit, boss=True, **names)


def bad_bat_level(Level, kinds, wall, pit, **names):
    bricks = [(ENEMY_BAT,) + BAT_AT, (PIT,) + PIT_AT] + [(TARGET, x, y) for x, y in TARGETS]
    return placed_level(Level, kinds, wall, pit, bricks, **names)


def second_bad_bat_level(Level, kinds, wall, pit, **names):
    bricks = [(BODY,) + BODY_AT, (BACKING,) + BACKING_AT, (WEAK_POINT,) + WEAK_POINT_AT]
    return placed_level(Level, kinds, wall, pit, bricks, **names)
