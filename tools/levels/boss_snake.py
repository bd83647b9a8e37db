"""The snake boss: its bricks' tuning and looks, the head's animator and the
boss level (world 1 and boss-rush round 2). Imported by
make_gameplay_content.py, which hands in its own helpers (`h`).

The snake is a heavy head with a chain of light body segments hanging from
it on hinges, each joint on the brick nearer the head and connected to the
next one toward the tail. The chain runs along the head's -x, as the
respawned segments do (15 units apart, hinged at the midpoint). The head's
hinge is authored with its connected anchor twice as far out as it should
end up: the fight halves it once the level is built, drawing the first
segment in to the head."""
import sys

HEAD = "Node_Brick_009"
SEGMENT = "Node_Brick_008"
HEAD_SIZE = (14, 8)
SEGMENT_SIZE = (12, 5)
SEGMENTS = 6
SPACING = 15
# The head's start (playfield units); it swims to (0, 30) first.
HEAD_AT = (20, 30)
# The head's hinge: on its edge toward the chain, the first segment this far
# beyond it before the halving.
FIRST_SEGMENT_OUT = 8


def tuning(name):
    # The mover pushes with at least 17500 (its minimum, scaled): the head
    # is heavy enough that this takes a second or two across the field, and
    # the segments light enough that the head drags them along. Only the
    # head is the level's objective: the chain keeps growing back. The head
    # lunges into the bat without hurting itself on it.
    if name == HEAD:
        return {"InitialHp": 200, "Mass": 400.0, "LinearDrag": 1.0, "AngularDrag": 5.0, "FragmentsCount": 5,
                "Points": 500, "ParticlesType": "Node_Particle_007", "DamageModifierPaddle": 0.0,
                "DamageModifierShardstorm": 1.0, "VortexModifier": 0.0, "GustModifier": 0.0,
                "GravityMagnitude": 0, "IsLevelObjective": True}
    if name == SEGMENT:
        return {"InitialHp": 20, "IsLevelObjective": False}
    return {}


def look(h, name, value):
    if name == HEAD:
        eye, pupil = {"r": 0.95, "g": 0.95, "b": 0.9, "a": 1}, {"r": 0.05, "g": 0.05, "b": 0.08, "a": 1}
        children = []
        for side in (1, -1):
            white = h.sprite_child("Eye", "Circle", (2.4, 2.4), eye, order=1)
            white["transform"]["localPosition"] = h.v3(4, side * 1.8)
            dot = h.sprite_child("Pupil", "Circle", (1.1, 1.1), pupil, order=2)
            dot["transform"]["localPosition"] = h.v3(4.5, side * 1.8)
            children += [white, dot]
        return {"size": HEAD_SIZE, "shape": "RoundedRect", "children": children, "layer": h.LAYER_BRICKS,
                "controller": "SnakeHeadAnimator"}
    if name == SEGMENT:
        # A darker band across each segment, so the chain reads as scales.
        band = h.sprite_child("Band", "Solid", (2, SEGMENT_SIZE[1] - 1), h.colour(value + 4, 0.7), order=1)
        return {"size": SEGMENT_SIZE, "shape": "RoundedRect", "children": [band], "layer": h.LAYER_BRICKS}
    return None


def looks(h):
    """The head's animator: the bricks' spawn states on layer 0, and on
    layer 1 "Damage" (a flinch), "Death" (a shudder) and "Explode" (a
    swell), played by the fight on the body under the spawn's scaling."""
    body = "Visual/Body"
    w, hgt = HEAD_SIZE
    clips = {
        "SnakeDamage": h.clip(0.3, (body, "localScale.x", [(0, w), (0.1, w * 1.15), (0.3, w)]),
                              (body, "localScale.y", [(0, hgt), (0.1, hgt * 0.85), (0.3, hgt)])),
        "SnakeDeath": h.clip(1.25, ("Visual", "localEulerAngles.z",
                                    [(i * 0.125, 0 if i in (0, 10) else 8 if i % 2 else -8) for i in range(11)])),
        "SnakeExplode": h.clip(0.4, (body, "localScale.x", [(0, w), (0.4, w * 1.6)]),
                               (body, "localScale.y", [(0, hgt), (0.4, hgt * 1.6)])),
    }
    files = {f"Animation/Brick/{name}": c for name, c in clips.items()}
    spawn = [{"name": "Idle"}] + [{"name": n, "motion": h.ref(f"{h.BASE}/Animation/Brick/{n}")}
                                  for n in h.BRICK_CLIPS]
    fight = [{"name": "Empty"}] + [{"name": n, "motion": h.ref(f"{h.BASE}/Animation/Brick/Snake{n}")}
                                   for n in ("Damage", "Death", "Explode")]
    files["Animation/Brick/SnakeHeadAnimator"] = {"$type": "AnimatorController", "layers": [
        {"name": "Brick", "defaultWeight": 1.0, "defaultState": "Idle", "states": spawn},
        {"name": "Snake", "defaultWeight": 1.0, "defaultState": "Empty", "states": fight}]}
    return files


def to_editor(x, y):
    """The level importer's conversion backwards: playfield to editor."""
    return (90 - x) * 10, (50 - y) * 10


class _SnakeLevel:
    """A level of the generator's with the snake in place of its cells."""

    def __init__(self, level, h):
        self.level, self.h = level, h

    def to_content(self):
        content = self.level.to_content()
        h = self.h
        hx, hy = HEAD_AT
        xs = [hx, hx - 7 - FIRST_SEGMENT_OUT] + [hx - 7 - FIRST_SEGMENT_OUT - SPACING * i
                                                  for i in range(1, SEGMENTS)]
        bricks, joints = [], []
        for i, x in enumerate(xs):
            kind = HEAD if i == 0 else SEGMENT
            bricks.append({"position": h.v3(x, hy), "Id": i + 1, "Name": f"{kind}_{i + 1}", "BrickType": kind,
                           "SpawnAnimTime": 1})
        # The head's hinge on its edge; the others at the midpoints.
        anchors = [hx - 7] + [(xs[i] + xs[i + 1]) / 2.0 for i in range(1, SEGMENTS)]
        for i, ax in enumerate(anchors):
            joints.append(h.hinge_record(i + 1, i + 2, to_editor(ax, hy), 0.0, 0.0, False))
        content["Bricks"], content["RevoluteJoints"] = bricks, joints
        ex = [to_editor(x, hy)[0] for x in xs]
        ey = to_editor(hx, hy)[1]
        content["ClearZoneStart"] = h.v2(min(ex) - h.CELL_W * 0.6, ey - h.CELL_H * 0.5)
        content["ClearZoneEnd"] = h.v2(max(ex) + h.CELL_W * 0.6, ey + h.CELL_H * 0.5)
        return content


def snake_level(Level, kinds, wall, pit, **names):
    # The generator's helpers live in the module that defines its levels.
    return _SnakeLevel(Level(["."], kinds, wall, pit, boss=True, **names), sys.modules[Level.__module__])
