#!/usr/bin/env python3
"""Writes the placeholder sounds of the game and the audio library that names them.

Every clip is made here from tones, chirps and noise (16-bit mono WAV at
22050 Hz, a few hundred milliseconds), into the sources of the two audio
bundles, content/Bundles/audiobundlesync and content/Bundles/audiobundle
(then pack them: see content/Bundles/bundles.json); the library
content/Resources/Audio/AudioLibrary.json maps the ids to them. Run from the
repository root:  python3 tools/audio/make_placeholder_sounds.py
"""
import json
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def envelope(i, n, attack=0.01, release=0.08):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (n - i) / RATE / release) if release > 0 else 1.0
    return a * r


def tone(freq, seconds, amp=0.5, harmonics=(1.0,)):
    n = int(RATE * seconds)
    return [amp * envelope(i, n) * sum(h * math.sin(2 * math.pi * freq * (k + 1) * i / RATE)
                                       for k, h in enumerate(harmonics)) / sum(harmonics) for i in range(n)]


def chirp(f0, f1, seconds, amp=0.5):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        out.append(amp * envelope(i, n) * math.sin(phase))
    return out


def noise(seconds, amp=0.4, seed=1, smooth=0.0):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(amp * envelope(i, n, 0.002, seconds * 0.8) * last)
    return out


def melody(notes, step, amp=0.35):
    out = []
    for f in notes:
        out += tone(f, step, amp, (1.0, 0.4, 0.2))
    return out


# (id name, audio type, bundle, samples)
CLIPS = [
    ("MusicMenu", "Music", "audiobundlesync", melody([262, 330, 392, 330, 294, 349, 440, 349], 0.18)),
    ("UIButtonMove01", "Sound", "audiobundlesync", tone(880, 0.06)),
    ("UIButtonMove02", "Sound", "audiobundlesync", tone(988, 0.06)),
    ("UIButtonPress01", "Sound", "audiobundlesync", chirp(600, 1200, 0.1)),
    ("UIButtonPress02", "Sound", "audiobundlesync", chirp(700, 1400, 0.1)),
    ("UIButtonBack01", "Sound", "audiobundlesync", chirp(1200, 500, 0.12)),
    ("UIButtonBack02", "Sound", "audiobundlesync", chirp(1100, 450, 0.12)),
    ("UIMenuClick", "Sound", "audiobundlesync", tone(1500, 0.04)),
    ("UIEnterGame", "Sound", "audiobundlesync", chirp(300, 1500, 0.35)),
    ("UIPressStartAssemble", "Sound", "audiobundlesync", chirp(220, 880, 0.3)),
    ("IngameBallHitBat", "Effect", "audiobundle", tone(440, 0.09, 0.5, (1.0, 0.5))),
    ("IngameBallHitWall", "Effect", "audiobundle", tone(660, 0.07)),
    ("IngameBallHitWall02", "Effect", "audiobundle", tone(700, 0.07)),
    ("IngameBallHitWall03", "Effect", "audiobundle", tone(740, 0.07)),
    ("IngameBallLaunch", "Sound", "audiobundle", chirp(200, 900, 0.2)),
    ("IngameBallLost", "Sound", "audiobundle", chirp(500, 120, 0.4)),
    ("IngameBrickCollide", "Effect", "audiobundle", noise(0.08, 0.35, 2, 0.5)),
    ("IngameBrickSmashStatic", "Effect", "audiobundle", noise(0.25, 0.45, 3, 0.2)),
    ("IngameShardHitBrick", "Effect", "audiobundle", tone(1760, 0.05, 0.3)),
    ("IngameGust", "Sound", "audiobundle", noise(0.4, 0.3, 4, 0.9)),
    ("IngameVortex", "Sound", "audiobundle", noise(0.4, 0.3, 5, 0.95)),
    ("IngameAutoBallLaunch", "Sound", "audiobundle", chirp(250, 1000, 0.18)),
    ("IngameBATMOVE", "Sound", "audiobundle", noise(0.3, 0.08, 6, 0.97)),
    ("IngameFragmentHitWall", "Effect", "audiobundle", tone(2093, 0.03, 0.15)),
    ("IngameFragmentHitBat", "Effect", "audiobundle", tone(1319, 0.05, 0.3, (1.0, 0.3))),
    ("IngameShardDeath", "Effect", "audiobundle", tone(2637, 0.03, 0.12)),
    ("IngameBrickHitDamaged", "Effect", "audiobundle", noise(0.1, 0.35, 7, 0.4)),
    ("IngameBrickSmashBomb", "Effect", "audiobundle", noise(0.5, 0.55, 8, 0.6)),
    ("IngameBlackholeFragmentConsume", "Effect", "audiobundle", chirp(900, 300, 0.08, 0.25)),
    ("IngamePowerUpSpawn", "Sound", "audiobundle", chirp(500, 1500, 0.2, 0.35)),
    ("UITransitionToWave", "Sound", "audiobundle", chirp(150, 600, 0.5, 0.35)),
    ("UIStartGameFlash", "Sound", "audiobundle", noise(0.3, 0.3, 9, 0.3)),
    ("UIBatFlyIn", "Sound", "audiobundle", chirp(1200, 300, 0.35, 0.3)),
    ("UIBatConnect", "Sound", "audiobundle", tone(523, 0.12, 0.4, (1.0, 0.5, 0.25))),
] + [
    # One short loop a world, each on its own scale step.
    ("MusicWorld%02dMusic" % (world + 1), "Music", "audiobundle",
     melody([f * 2 ** (world / 12) for f in (196, 247, 294, 247, 220, 262, 330, 262)], 0.2))
    for world in range(10)
]

# Events and the ids they choose from.
EVENTS = [
    ("UIButtonMove", ["UIButtonMove01", "UIButtonMove02"], 0),
    ("UIButtonPress", ["UIButtonPress01", "UIButtonPress02"], 0),
    ("UIButtonBack", ["UIButtonBack01", "UIButtonBack02"], 0),
    ("IngameBallHitWall", ["IngameBallHitWall", "IngameBallHitWall02", "IngameBallHitWall03"], 2),
]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def main():
    for _, _, bundle, _ in CLIPS:
        os.makedirs(os.path.join(ROOT, "Bundles", bundle), exist_ok=True)
    for name, _, bundle, samples in CLIPS:
        write_wav(os.path.join(ROOT, "Bundles", bundle, name + ".wav"), samples)

    by_type = {}
    for name, kind, _, _ in CLIPS:
        by_type.setdefault(kind, []).append({
            "Priority": "Normal", "Name": name, "Path": "",
            "_isSyncLoad": False, "Id": name, "Type": kind})
    library = {
        "$type": "Vitrel.Audio.AudioLibrary",
        "_audios": {"keys": list(by_type), "values": [
            {"keys": [e["Id"] for e in entries], "values": entries} for entries in by_type.values()]},
        "_audioEvents": {"keys": [e[0] for e in EVENTS], "values": [
            {"m_IDs": ids, "m_maxMultiplesAllowed": most} for _, ids, most in EVENTS]},
    }
    os.makedirs(os.path.join(ROOT, "Resources", "Audio"), exist_ok=True)
    with open(os.path.join(ROOT, "Resources", "Audio", "AudioLibrary.json"), "w") as f:
        json.dump(library, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
