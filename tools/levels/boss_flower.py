"""The flower boss: a head carrying a ring of petals on hinges, the rings
it grows later, its attack petals and the stems drawn from the head to each
petal: their tuning, looks and animators, and the boss level (world 5 and
boss-rush round 6). Imported by make_gameplay_content.py, which hands in its
own helpers (`h`, and `m` for the level, found from the level class).

The level places the head and its first ring of four petals, each petal on
a hinge held by the head and anchored at the head's centre, turned so that
its up axis points away from the head (as the rings the fight grows
later). The head turns on nothing: its rotation is frozen, so the petal
motors swing the petals and not the head."""
import math
import sys

HEAD, RING1, RING2, RING3, ATTACK, STEM = ("Node_Flower_%03d" % i for i in range(1, 7))
PETALS = (RING1, RING2, RING3, ATTACK)
NAMES = (HEAD,) + PETALS + (STEM,)

HEAD_AT = (0, 18)
RING_RADIUS = 22
FIRST_RING = 4
HEAD_SIZE = (10, 10)
PETAL_SIZE = (6, 9)
STEM_WIDTH = 1.2


def owns(name):
    return name in NAMES


def tuning(name):
    """The head is the level's only objective. Petals break with one hit of
    their own damage (the fight breaks a whole ring by hitting each petal
    with itself); the stem is scenery."""
    if not owns(name):
        return {}
    common = {"VortexModifier": 0.0, "GustModifier": 0.0, "GravityMagnitude": 0,
              "ParticlesType": "Node_Particle_007", "DamageAmount": 10}
    if name == HEAD:
        return dict(common, InitialHp=200, Mass=100.0, LinearDrag=2.0, AngularDrag=5.0, FragmentsCount=5,
                    Points=500, DamageModifierPaddle=0.0, DamageModifierShardstorm=1.0, IsLevelObjective=True)
    if name == STEM:
        return dict(common, InitialHp=10, Mass=0.0, LinearDrag=0.0, AngularDrag=0.0, FragmentsCount=0, Points=0,
                    DamageAmount=0, DamageModifierBall=0.0, DamageModifierShard=0.0, DamageModifierShardstorm=0.0,
                    DamageModifierShockwave=0.0, DamageModifierPaddle=0.0, IsLevelObjective=False)
    return dict(common, InitialHp=10, Mass=50.0, LinearDrag=1.0, AngularDrag=1.0, FragmentsCount=2, Points=100,
                IsLevelObjective=False)


def look(h, name, value):
    if not owns(name):
        return None
    if name == HEAD:
        # The entrance helper hides the head and its first ring, then shows
        # them; the fight hangs them under it for that time.
        helper = {"name": "SpawnHelper", "components": [{"$type": "Vitrel.FlowerBossSpawnHelper"}]}
        core = h.sprite_child("Core", "Circle", (5, 5), h.colour(value + 3), order=1)
        return {"size": HEAD_SIZE, "shape": "Circle", "children": [core, helper], "layer": h.LAYER_BOSSES,
                "controller": "FlowerHeadAnimator", "freeze_rotation": True}
    if name == STEM:
        # A unit long line from the brick's origin down its -y: placed at a
        # petal, turned toward the head and stretched to the distance.
        return {"size": (STEM_WIDTH, 1), "shape": "Solid", "children": [], "layer": h.LAYER_BOSSES,
                "offset": (0, -0.5), "trigger": True}
    tip = h.sprite_child("Tip", "Circle", (2, 2), h.colour(value + 2), order=1)
    tip["transform"]["localPosition"] = h.v3(0, PETAL_SIZE[1] / 2.0 - 1)
    return {"size": PETAL_SIZE, "shape": "RoundedRect", "children": [tip], "layer": h.LAYER_BOSSES,
            "controller": "FlowerPetalAnimator"}


def looks(h):
    """The head's animator: the bricks' spawn states on layer 0; "Attack"
    (a swell) and "Damaged" (a flinch) on layer 1; "Death" (a shudder) and
    "Explode" (a burst) on layer 2, which rests at weight 0 until the death
    turns it up. The petals': the spawn states, and "Attack" (a quiver) on
    layer 1."""
    clip, scale = h.clip, h.scale_curves
    clips = {
        "FlowerAttack": clip(1.0, *scale("Visual", [(0, 1), (0.5, 1.25), (1.0, 1)])),
        "FlowerDamaged": clip(0.3, *scale("Visual", [(0, 1), (0.1, 0.85), (0.3, 1)])),
        "FlowerDeath": clip(2.0, ("Visual", "localEulerAngles.z",
                                  [(i * 0.2, 0 if i in (0, 10) else 10 if i % 2 else -10) for i in range(11)])),
        "FlowerExplode": clip(0.4, *scale("Visual", [(0, 1), (0.4, 1.8)])),
        "FlowerPetalAttack": clip(0.6, ("Visual", "localEulerAngles.z",
                                        [(0, 0), (0.15, 6), (0.3, -6), (0.45, 6), (0.6, 0)])),
    }
    files = {f"Animation/Brick/{n}": c for n, c in clips.items()}

    def states(pairs):
        return [{"name": "Idle"}] + [{"name": state, "motion": h.ref(f"{h.BASE}/Animation/Brick/{motion}")}
                                     for state, motion in pairs]

    spawn = states([(n, n) for n in h.BRICK_CLIPS])
    files["Animation/Brick/FlowerHeadAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn},
        {"name": "Flower", "defaultWeight": 1.0, "defaultState": "Idle", "states": states(
            [("Attack", "FlowerAttack"), ("Damaged", "FlowerDamaged")])},
        {"name": "FlowerDeath", "defaultWeight": 0.0, "defaultState": "Idle", "states": states(
            [("Death", "FlowerDeath"), ("Explode", "FlowerExplode")])}]}
    files["Animation/Brick/FlowerPetalAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn},
        {"name": "Petal", "defaultWeight": 1.0, "defaultState": "Idle", "states": states(
            [("Attack", "FlowerPetalAttack")])}]}
    return files


def to_editor(x, y):
    """Playfield to editor coordinates (the inverse of kiln_to_vitrel)."""
    return (90 - x) * 10.0, (50 - y) * 10.0


def ring(count, radius=RING_RADIUS, centre=HEAD_AT):
    """Where petal i of a ring of `count` stands and how it is turned
    (degrees): clockwise from straight up, its up axis pointing out."""
    out = []
    for i in range(count):
        a = i * 2 * math.pi / count
        out.append((centre[0] + math.sin(a) * radius, centre[1] + math.cos(a) * radius,
                    (360 - math.degrees(a)) % 360))
    return out


def flower_level(Level, kinds, wall, pit, **names):
    m = sys.modules[Level.__module__]

    class FlowerLevel(Level):
        def to_content(self):
            content = Level.to_content(self)
            hx, hy = HEAD_AT
            bricks = [{"position": m.v3(hx, hy), "Id": 1, "Name": "head", "BrickType": HEAD, "SpawnAnimTime": 1}]
            joints = []
            for i, (x, y, turn) in enumerate(ring(FIRST_RING), start=2):
                bricks.append({"position": m.v3(x, y), "rotation": m.v3(0, 0, turn), "Id": i, "Name": "petal%d" % (i - 1),
                               "BrickType": RING1, "SpawnAnimTime": 1})
                joints.append(m.hinge_record(1, i, to_editor(hx, hy), 0.0, 0.0, False))
            content["Bricks"], content["RevoluteJoints"], content["DistanceJoints"] = bricks, joints, []
            reach = RING_RADIUS + PETAL_SIZE[1]
            ex0, ey0 = to_editor(hx + reach, hy + reach)
            ex1, ey1 = to_editor(hx - reach, hy - reach)
            content["ClearZoneStart"] = m.v2(ex0, ey0)
            content["ClearZoneEnd"] = m.v2(ex1, ey1)
            return content

    return FlowerLevel(["..X.."], kinds, wall, pit, boss=True, **names)
