#!/usr/bin/env python3
"""Writes the achievements list and draws its placeholder badges.

The list content/Resources/Achievements/AchievementsDataList.json holds the
30 achievements in id order: localisation keys for the title and
description, a score, the platforms (Android among them) and the conditions
with their settings. Each achievement gets a round badge drawn here (a
colour per achievement, a mark per condition kind) as a PNG with its sprite
asset under content/Resources/Achievements/Sprites. Standard library only.
Run from the repository root:  python3 tools/achievements/make_achievements_content.py
"""
import colorsys
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))
from make_inline_images import write_png  # noqa: E402  (rows of RGBA tuples, bottom row first)

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources")
FOLDER = "Achievements"
SPRITES = FOLDER + "/Sprites"
SIZE = 64

# PC 2, XBOX_ONE 4, PS4 8, ANDROID 16, IOS 32.
EVERY_PLATFORM = 2 | 4 | 8 | 16 | 32
MOBILE = 16 | 32


def world_clear(number):
    return {"$type": "Vitrel.Gameplay.AchievementConditionDataWorldClear", "_worldRequired": number}


def reach_score(mode, amount):
    return {"$type": "Vitrel.Gameplay.AchievementConditionDataReachScore", "_gameMode": mode, "_scoreAmount": amount}


def balls_on_field(count):
    return {"$type": "Vitrel.Gameplay.AchievementConditionDataBallsOnField", "_ballsOnField": count}


def fragments(percent):
    return {"$type": "Vitrel.Gameplay.AchievementConditionDataFragmentsCollectedOnLevelEnd",
            "_fragmentCollectedPercent": percent}


def plain(kind):
    return {"$type": "Vitrel.Gameplay.AchievementConditionData" + kind}


def the_boss(seconds):
    return {"$type": "Vitrel.Gameplay.AchievementConditionDataTheBoss", "BossRushCompleteTime": seconds}


# In AchievementId order: (id, score, platforms, conditions).
ACHIEVEMENTS = [
    ("AbsolutelyEndless", 40, EVERY_PLATFORM, [reach_score("Endless", 250000)]),
    ("AmethystCaverns", 30, EVERY_PLATFORM, [world_clear(6)]),
    ("ArgonRefinery", 40, EVERY_PLATFORM, [world_clear(8)]),
    ("Aurora", 10, EVERY_PLATFORM, [world_clear(2)]),
    ("BallsGalore", 20, EVERY_PLATFORM, [balls_on_field(5)]),
    ("BatsInArms", 20, EVERY_PLATFORM, [reach_score("EndlessCoop", 100000)]),
    ("BetterTogether", 20, EVERY_PLATFORM, [reach_score("TimeAttackCoop", 50000)]),
    ("BFF", 50, EVERY_PLATFORM, [reach_score("EndlessCoop", 500000)]),
    ("BuddiesForever", 50, EVERY_PLATFORM, [reach_score("TimeAttackCoop", 200000)]),
    ("TimeLord", 60, EVERY_PLATFORM, [reach_score("TimeAttack", 200000)]),
    ("Freon", 25, EVERY_PLATFORM, [world_clear(5)]),
    ("FriendlyFire", 10, EVERY_PLATFORM, [reach_score("EndlessCoop", 25000)]),
    ("FringeBenefit", 30, EVERY_PLATFORM, [fragments(75.0)]),
    ("GoingFurther", 80, EVERY_PLATFORM, [reach_score("Endless", 1000000)]),
    ("GranuleExtractor", 15, EVERY_PLATFORM, [world_clear(3)]),
    ("HighSpeedBreaker", 30, EVERY_PLATFORM, [reach_score("TimeAttack", 50000)]),
    ("KineticHarvest", 5, EVERY_PLATFORM, [world_clear(1)]),
    ("KryptonGarden", 20, EVERY_PLATFORM, [world_clear(4)]),
    ("MarchingOn", 25, EVERY_PLATFORM, [reach_score("Classic", 100000)]),
    ("Untouchaball", 60, EVERY_PLATFORM, [plain("Untouchaball")]),
    ("NeonMines", 35, EVERY_PLATFORM, [world_clear(7)]),
    ("OldSchool", 30, EVERY_PLATFORM, [plain("OldSchool")]),
    ("Overkill", 15, EVERY_PLATFORM, [plain("Overkill")]),
    ("Shardenfreude", 50, EVERY_PLATFORM, [fragments(100.0)]),
    ("StormWarning", 5, MOBILE, [plain("ShardStormTriggered")]),
    ("TheBoss", 99, EVERY_PLATFORM, [the_boss(600.0)]),
    ("TheEndOfTheWorld", 90, EVERY_PLATFORM, [world_clear(10)]),
    ("TimeAttacked", 10, EVERY_PLATFORM, [reach_score("TimeAttack", 10000)]),
    ("TwiceAsNice", 5, MOBILE, [balls_on_field(2)]),
    ("XenonHomeWorld", 45, EVERY_PLATFORM, [world_clear(9)]),
]


def key(name):
    """AbsolutelyEndless -> ACHIEVEMENT_ABSOLUTELY_ENDLESS; BFF stays BFF."""
    words = re.findall(r"[A-Z]+(?![a-z])|[A-Z][a-z]*", name)
    return "ACHIEVEMENT_" + "_".join(w.upper() for w in words)


def mark(kind, u, v):
    """Whether the point (u, v), from -1 to 1 about the centre, is on the kind's mark."""
    if kind == "WorldClear":  # a flag on its pole
        return (-0.45 <= u <= -0.35 and -0.6 <= v <= 0.6) or (-0.35 <= u <= 0.45 and 0.1 <= v <= 0.6)
    if kind == "ReachScore":  # three rising bars
        return any(-0.6 + 0.45 * i <= u <= -0.3 + 0.45 * i and v <= -0.55 + 0.4 * (i + 1) and v >= -0.6
                   for i in range(3))
    if kind == "BallsOnField":  # three balls
        return any(math.hypot(u - cx, v - cy) <= 0.22 for cx, cy in ((-0.35, -0.25), (0.35, -0.25), (0.0, 0.35)))
    if kind == "FragmentsCollectedOnLevelEnd":  # a diamond of fragments
        return abs(u) + abs(v) <= 0.6 and (int((u + 1) * 5) + int((v + 1) * 5)) % 2 == 0
    if kind in ("ShardStormTriggered", "Overkill"):  # a chevron
        return abs(u - (0.3 * v if v > 0 else -0.3 * v) + 0.1) <= 0.12 and abs(v) <= 0.65
    if kind == "TheBoss":  # a crown
        return -0.5 <= v <= -0.1 and abs(u) <= 0.55 or (v > -0.1 and v <= 0.5 and
                                                         min(abs(u - c) for c in (-0.45, 0.0, 0.45)) <= 0.5 - v)
    return math.hypot(u, v) <= 0.35  # one ball: Untouchaball, OldSchool


def badge(index, kind):
    """A disc of the achievement's colour with a dark rim and a light mark."""
    r, g, b = (int(c * 255) for c in colorsys.hsv_to_rgb(index / len(ACHIEVEMENTS), 0.65, 0.85))
    img = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    c = SIZE / 2
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d > c - 1:
                continue
            if d > c - 5:
                img[y][x] = (30, 30, 40, 255)
            elif mark(kind, (x + 0.5 - c) / (c - 5), (y + 0.5 - c) / (c - 5)):
                img[y][x] = (250, 250, 240, 255)
            else:
                img[y][x] = (r, g, b, 255)
    return img


def main():
    os.makedirs(os.path.join(RESOURCES, SPRITES), exist_ok=True)
    entries = []
    for index, (name, score, platforms, conditions) in enumerate(ACHIEVEMENTS):
        kind = conditions[0]["$type"].replace("Vitrel.Gameplay.AchievementConditionData", "")
        write_png(os.path.join(RESOURCES, SPRITES, name + ".png"), badge(index, kind))
        sprite = {"$type": "Sprite", "texture": {"$ref": SPRITES + "/" + name}, "pivot": {"x": 0.5, "y": 0.5},
                  "pixelsPerUnit": SIZE}
        with open(os.path.join(RESOURCES, SPRITES, name + "Sprite.json"), "w") as f:
            json.dump(sprite, f, indent=2)
            f.write("\n")
        entries.append({
            "_id": name,
            "_title": key(name) + "_TITLE",
            "_description": key(name) + "_DESCRIPTION",
            "_score": score,
            "_sprite": {"$ref": SPRITES + "/" + name + "Sprite"},
            "_platforms": platforms,
            "_conditionsData": conditions,
        })
    listing = {"$type": "Vitrel.Gameplay.AchievementsDataList", "_achievementsData": entries}
    with open(os.path.join(RESOURCES, FOLDER, "AchievementsDataList.json"), "w") as f:
        json.dump(listing, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
