#!/usr/bin/env python3
"""Writes content/Scenes/Benchmark.json: the scene the first-run benchmark
renders while it measures frame times. A camera, a field of placeholder
sprites of every shape in several colours (some overlapping, some rotated)
and one looping particle system, so the measurement draws many objects with
blending, as play does. Deterministic: the same file every run."""
import json
import os
import random

ROWS, COLUMNS = 15, 24  # 360 sprites
SHAPES = ["Solid", "Circle", "RoundedRect", "SoftGlow", "Ring"]
COLOURS = [
    (0.95, 0.30, 0.25), (0.25, 0.80, 0.40), (0.30, 0.50, 0.95),
    (0.95, 0.80, 0.20), (0.80, 0.35, 0.90), (0.30, 0.85, 0.90),
]


def sprite(index, rng):
    row, column = divmod(index, COLUMNS)
    x = -11.5 + column + rng.uniform(-0.2, 0.2)
    y = -7.0 + row + rng.uniform(-0.2, 0.2)
    r, g, b = COLOURS[index % len(COLOURS)]
    scale = round(rng.uniform(0.7, 1.3), 3)
    angle = rng.uniform(0, 180)
    return {
        "name": "Sprite%03d" % index,
        "transform": {
            "localPosition": {"x": round(x, 3), "y": round(y, 3), "z": 0},
            "localEulerAngles": {"x": 0, "y": 0, "z": round(angle, 1)},
            "localScale": {"x": scale, "y": scale, "z": 1},
        },
        "components": [{
            "$type": "SpriteRenderer",
            "sprite": {"$ref": "Placeholder/" + SHAPES[index % len(SHAPES)]},
            "color": {"r": r, "g": g, "b": b, "a": 0.85},
            "sortingOrder": index % 7,
        }],
    }


def main():
    rng = random.Random(24)
    objects = [{
        "name": "BenchmarkCamera",
        "transform": {"localPosition": {"x": 0, "y": 0, "z": -10}},
        "components": [{
            "$type": "Camera", "orthographic": True, "orthographicSize": 8, "depth": 10,
            "clearFlags": "SolidColor", "backgroundColor": {"r": 0.04, "g": 0.04, "b": 0.1, "a": 1},
        }],
    }]
    objects += [sprite(i, rng) for i in range(ROWS * COLUMNS)]
    objects.append({
        "name": "Sparks",
        "components": [
            {"$type": "ParticleSystem", "randomSeed": 24, "useAutoRandomSeed": False,
             "main": {"duration": 2, "loop": True, "startLifetime": 1.5, "startSpeedMin": 1, "startSpeedMax": 4,
                      "startSizeMin": 0.1, "startSizeMax": 0.4, "maxParticles": 1000,
                      "startColor": {"r": 1, "g": 0.7, "b": 0.3, "a": 1}},
             "emission": {"enabled": True, "rateOverTime": 400},
             "shape": {"enabled": True, "shapeType": "Circle", "radius": 3}},
            {"$type": "ParticleSystemRenderer"},
        ],
    })
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    path = os.path.join(root, "content", "Scenes", "Benchmark.json")
    with open(path, "w", encoding="utf-8") as f:
        # One object a line: small enough to diff, easy to read.
        f.write('{\n  "$type": "Scene",\n  "objects": [\n')
        f.write(",\n".join("    " + json.dumps(o, separators=(",", ":")) for o in objects))
        f.write("\n  ]\n}\n")
    print("wrote", os.path.relpath(path, root))


if __name__ == "__main__":
    main()
