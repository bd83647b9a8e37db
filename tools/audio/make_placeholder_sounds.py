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
    # Ball, bat and brick contacts and the bat's own moves.
    ("IngameBallHitBall", "Effect", "audiobundle", tone(587, 0.06, 0.4, (1.0, 0.4))),
    ("IngameBonusBallHitBall", "Effect", "audiobundle", tone(784, 0.06, 0.4, (1.0, 0.4))),
    ("IngameBrickHitWall", "Effect", "audiobundle", noise(0.07, 0.3, 10, 0.6)),
    ("IngameBrickLost", "Effect", "audiobundle", chirp(400, 150, 0.2, 0.3)),
    ("IngameBrickHitBat", "Effect", "audiobundle", noise(0.09, 0.35, 11, 0.5)),
    ("IngameBrickHitBat02", "Effect", "audiobundle", noise(0.09, 0.35, 12, 0.5)),
    ("IngameBrickHitBat03", "Effect", "audiobundle", noise(0.09, 0.35, 13, 0.5)),
    ("IngameBrickZoomIn", "Effect", "audiobundle", chirp(300, 700, 0.12, 0.2)),
    ("IngameBrickZoomIn02", "Effect", "audiobundle", chirp(330, 770, 0.12, 0.2)),
    ("IngameBrickZoomIn03", "Effect", "audiobundle", chirp(360, 840, 0.12, 0.2)),
    ("IngameBallLost02", "Sound", "audiobundle", chirp(450, 110, 0.4)),
    ("IngameBatFlyAway", "Sound", "audiobundle", chirp(300, 1200, 0.35, 0.3)),
    ("IngameBatSpin", "Sound", "audiobundle", chirp(500, 900, 0.15, 0.3)),
    ("IngameRocketBrickLaunch", "Sound", "audiobundle", noise(0.35, 0.35, 14, 0.8)),
    ("IngameBossExplode", "Sound", "audiobundle", noise(0.7, 0.55, 15, 0.7)),
    ("IngameLevelVitreling", "Sound", "audiobundle", melody([523, 659, 784], 0.1, 0.3)),
    # The HUD's multiplier rising a whole step (played at a rising pitch).
    ("IngameMULTIPLIERUP", "Sound", "audiobundle", chirp(660, 990, 0.12, 0.3)),
    # Shards and the shard storm.
    ("IngameShardHitWall", "Effect", "audiobundle", tone(1976, 0.04, 0.2)),
    ("IngameShardStorm", "Sound", "audiobundle", noise(0.5, 0.35, 16, 0.85)),
    ("IngameShardStormReady", "Sound", "audiobundle", chirp(800, 1600, 0.2, 0.3)),
    ("IngameShardStormPowerup", "Sound", "audiobundle", chirp(400, 1600, 0.3, 0.3)),
    ("IngameShardStormTurnOff", "Sound", "audiobundle", chirp(1600, 400, 0.25, 0.3)),
    ("IngameShardStormHitBrick", "Effect", "audiobundle", tone(1568, 0.05, 0.3)),
    ("IngameShardStormHitWall", "Effect", "audiobundle", tone(1760, 0.04, 0.2)),
    # The bat's shield; its loop plays while the shield holds.
    ("IngameShieldOn", "Sound", "audiobundle", chirp(300, 900, 0.25, 0.3)),
    ("IngameShieldOff", "Sound", "audiobundle", chirp(900, 300, 0.25, 0.3)),
    ("IngameShieldLoop", "Sound", "audiobundle", tone(220, 0.5, 0.15, (1.0, 0.5))),
    ("IngameShieldStorm01", "Effect", "audiobundle", tone(1047, 0.06, 0.25)),
    ("IngameShieldStorm02", "Effect", "audiobundle", tone(1175, 0.06, 0.25)),
    ("IngameShieldStorm03", "Effect", "audiobundle", tone(1319, 0.06, 0.25)),
    ("IngameShieldStorm04", "Effect", "audiobundle", tone(1397, 0.06, 0.25)),
    # Power-ups picked up.
    ("IngamePickupExtra", "Sound", "audiobundle", melody([523, 784], 0.08, 0.3)),
    ("IngamePickupLighter", "Sound", "audiobundle", melody([659, 880], 0.08, 0.3)),
    ("IngamePickupMultiplier", "Sound", "audiobundle", melody([587, 880], 0.08, 0.3)),
    ("IngamePickupPowerBlast", "Sound", "audiobundle", melody([440, 660], 0.08, 0.3)),
    ("IngamePickupRealUltimatePower", "Sound", "audiobundle", melody([392, 523, 659, 784], 0.07, 0.3)),
    ("IngamePickupZOMGBEES", "Sound", "audiobundle", noise(0.3, 0.25, 17, 0.3)),
    # Interface: the level label, restarts, game over and the two cinematics.
    ("UITextSwipeIn", "Sound", "audiobundle", noise(0.2, 0.2, 18, 0.9)),
    ("UIRestartGame", "Sound", "audiobundle", chirp(900, 300, 0.3, 0.3)),
    ("UIGAMEOVERSPLASHUP", "Sound", "audiobundle", melody([392, 330, 262], 0.15, 0.35)),
    ("UIGAMEOVERCOMPLETELY", "Sound", "audiobundle", melody([330, 262, 196], 0.2, 0.35)),
    ("Cinematics001", "Sound", "audiobundle", melody([262, 330, 392, 523], 0.2, 0.3)),
    ("Cinematics002", "Sound", "audiobundle", melody([523, 392, 330, 262], 0.2, 0.3)),
    # Bosses.
    ("BossesSnakeAttack01", "Bosses", "audiobundle", chirp(200, 600, 0.25, 0.4)),
    ("BossesSnakeAttack02", "Bosses", "audiobundle", chirp(220, 660, 0.25, 0.4)),
    ("BossesSnakeAttack03", "Bosses", "audiobundle", chirp(240, 720, 0.25, 0.4)),
    ("BossesSnakePain01", "Bosses", "audiobundle", chirp(600, 200, 0.25, 0.4)),
    ("BossesSnakePain02", "Bosses", "audiobundle", chirp(660, 220, 0.25, 0.4)),
    ("BossesSnakePain03", "Bosses", "audiobundle", chirp(720, 240, 0.25, 0.4)),
    ("BossesOctopusState_ATTACK01", "Bosses", "audiobundle", chirp(150, 450, 0.3, 0.4)),
    ("BossesOctopusState_ATTACK02", "Bosses", "audiobundle", chirp(165, 495, 0.3, 0.4)),
    ("BossesOctopusState_ATTACK03", "Bosses", "audiobundle", chirp(180, 540, 0.3, 0.4)),
    ("BossesBadBat02_MOCKING_01", "Bosses", "audiobundle", melody([330, 294], 0.12, 0.3)),
    ("BossesBadBat02_MOCKING_02", "Bosses", "audiobundle", melody([349, 294], 0.12, 0.3)),
    ("BossesBadBat02_MOCKING_03", "Bosses", "audiobundle", melody([392, 294], 0.12, 0.3)),
    # The snake's wind-up, body and death.
    ("BossesSnakePrepareAttack", "Bosses", "audiobundle", chirp(120, 360, 0.4, 0.35)),
    ("BossesSnakeBodySmash01", "Bosses", "audiobundle", noise(0.25, 0.45, 19, 0.4)),
    ("BossesSnakeBodySmash02", "Bosses", "audiobundle", noise(0.25, 0.45, 20, 0.4)),
    ("BossesSnakeDeath", "Bosses", "audiobundle", chirp(500, 80, 0.8, 0.45)),
    ("BossesSnakeInitial", "Bosses", "audiobundle", melody([131, 165, 196], 0.12, 0.35)),
    # The bad bats: the first one's entrance, launches, pain, mockery and
    # death; the second one's attack, goal, pain and deaths; the shield hit
    # both share.
    ("BossesBadBat01StateINITIAL", "Bosses", "audiobundle", melody([147, 185, 220], 0.12, 0.35)),
    ("BossesBadBat01_BODYOPEN", "Bosses", "audiobundle", chirp(300, 500, 0.2, 0.3)),
    ("BossesBadBat01StatePAIN01", "Bosses", "audiobundle", chirp(640, 210, 0.25, 0.4)),
    ("BossesBadBat01StatePAIN02", "Bosses", "audiobundle", chirp(690, 230, 0.25, 0.4)),
    ("BossesBadBat01StateMOCKING01", "Bosses", "audiobundle", melody([294, 262], 0.12, 0.3)),
    ("BossesBadBat01StateMOCKING02", "Bosses", "audiobundle", melody([330, 262], 0.12, 0.3)),
    ("BossesBadBat01StateDEATH", "Bosses", "audiobundle", chirp(450, 70, 0.8, 0.45)),
    ("BossesBadBat_SHIELDHIT01", "Bosses", "audiobundle", tone(360, 0.1, 0.4, (1.0, 0.7, 0.4))),
    ("BossesBadBat_SHIELDHIT02", "Bosses", "audiobundle", tone(380, 0.1, 0.4, (1.0, 0.7, 0.4))),
    ("BossesBadBat02_StateINITIAL", "Bosses", "audiobundle", melody([165, 208, 247], 0.12, 0.35)),
    ("BossesBadBat02_StateATTACK_01", "Bosses", "audiobundle", chirp(180, 540, 0.3, 0.4)),
    ("BossesBadBat02_StateATTACK_02", "Bosses", "audiobundle", chirp(200, 600, 0.3, 0.4)),
    ("BossesBadBat02_GOALSCORE", "Bosses", "audiobundle", melody([523, 659, 784], 0.1, 0.35)),
    ("BossesBadBat02_StatePAIN_01", "Bosses", "audiobundle", chirp(720, 240, 0.25, 0.4)),
    ("BossesBadBat02_StatePAIN_02", "Bosses", "audiobundle", chirp(780, 260, 0.25, 0.4)),
    ("BossesBadBat02_StateDEATH", "Bosses", "audiobundle", chirp(520, 60, 0.9, 0.45)),
    ("BossesBadBat02DeathOutro", "Bosses", "audiobundle", melody([392, 330, 262, 196, 131], 0.3, 0.35)),
    # The beam weapon (Electric Avenue's and the second bad bat's).
    ("BossesBadBat02_LASERPREPARE", "Bosses", "audiobundle", chirp(200, 800, 0.5, 0.3)),
    ("BossesBadBat02_LASERSTART_01", "Bosses", "audiobundle", chirp(800, 1600, 0.15, 0.35)),
    ("BossesBadBat02_LASERSTART_02", "Bosses", "audiobundle", chirp(850, 1700, 0.15, 0.35)),
    ("BossesBadBat02_LASERATTACK", "Bosses", "audiobundle", noise(0.5, 0.3, 21, 0.85)),
    ("BossesBadBat02_LASERATTACK_02", "Bosses", "audiobundle", noise(0.5, 0.3, 22, 0.85)),
    ("BossesBadBat02_LASEREND", "Bosses", "audiobundle", chirp(1600, 400, 0.25, 0.3)),
    # Electric Avenue: its states, shield, plugs and laser.
    ("BossesElectricAvenueStateINITIAL", "Bosses", "audiobundle", melody([196, 262, 330], 0.12, 0.35)),
    ("BossesElectricAvenueStatePAIN_01", "Bosses", "audiobundle", chirp(700, 250, 0.25, 0.4)),
    ("BossesElectricAvenueStatePAIN_02", "Bosses", "audiobundle", chirp(760, 270, 0.25, 0.4)),
    ("BossesElectricAvenueStatePREPAREATTACK", "Bosses", "audiobundle", chirp(150, 900, 0.5, 0.3)),
    ("BossesElectricAvenueStateDEATH", "Bosses", "audiobundle", chirp(900, 60, 0.9, 0.45)),
    ("BossesElectricAvenue_STARTLASER_01", "Bosses", "audiobundle", chirp(900, 1800, 0.15, 0.35)),
    ("BossesElectricAvenue_STARTLASER_02", "Bosses", "audiobundle", chirp(950, 1900, 0.15, 0.35)),
    ("BossesElectricAvenue_LASERATTACK_01", "Bosses", "audiobundle", noise(0.5, 0.3, 23, 0.9)),
    ("BossesElectricAvenue_LASERATTACK_02", "Bosses", "audiobundle", noise(0.5, 0.3, 24, 0.9)),
    ("BossesElectricAvenue_ENDLASER", "Bosses", "audiobundle", chirp(1800, 500, 0.25, 0.3)),
    ("BossesElectricAvenue_PLUG_HITCONNECTED_01", "Bosses", "audiobundle", tone(1100, 0.08, 0.4, (1.0, 0.6))),
    ("BossesElectricAvenue_PLUG_HITCONNECTED_02", "Bosses", "audiobundle", tone(1200, 0.08, 0.4, (1.0, 0.6))),
    ("BossesElectricAvenue_PLUG_HITLOOSE", "Bosses", "audiobundle", tone(700, 0.08, 0.3, (1.0, 0.3))),
    ("BossesElectricAvenue_SHIELDHIT_01", "Bosses", "audiobundle", tone(330, 0.12, 0.4, (1.0, 0.7, 0.4))),
    ("BossesElectricAvenue_SHIELDHIT_02", "Bosses", "audiobundle", tone(350, 0.12, 0.4, (1.0, 0.7, 0.4))),
    ("BossesElectricAvenue_SHIELDPOWERDOWN", "Bosses", "audiobundle", chirp(800, 100, 0.6, 0.4)),
    ("BossesElectricAvenue_SHIELDPOWERUP", "Bosses", "audiobundle", chirp(100, 800, 0.6, 0.4)),
    # The clock: its hands' tick and tock, the winding of a full turn, the
    # shake, its cries, and a shielded attack brick's clank.
    ("BossesClockCLOCKTICK", "Bosses", "audiobundle", tone(1568, 0.04, 0.35, (1.0, 0.5))),
    ("BossesClockCLOCKTOCK", "Bosses", "audiobundle", tone(1175, 0.04, 0.35, (1.0, 0.5))),
    ("BossesClockCLOCKWINDING", "Bosses", "audiobundle", noise(0.4, 0.25, 25, 0.7)),
    ("BossesClockStateATTACK01", "Bosses", "audiobundle", chirp(180, 540, 0.4, 0.4)),
    ("BossesClockStateATTACK02", "Bosses", "audiobundle", chirp(200, 600, 0.4, 0.4)),
    ("BossesClockStateDEATH", "Bosses", "audiobundle", chirp(700, 70, 0.9, 0.45)),
    ("BossesClockStateINITIAL", "Bosses", "audiobundle", melody([523, 659, 784, 1047], 0.1, 0.35)),
    ("BossesClockStatePAIN01", "Bosses", "audiobundle", chirp(800, 300, 0.2, 0.4)),
    ("BossesClockStatePAIN02", "Bosses", "audiobundle", chirp(860, 320, 0.2, 0.4)),
    ("IngameBrickHIT_INDESTRUCTIBLE", "Effect", "audiobundle", tone(440, 0.08, 0.4, (1.0, 0.8, 0.6))),
    # The Xenon mothership: its face, hull, cannons and laser.
    ("BossesXenonState_INITIAL", "Bosses", "audiobundle", melody([147, 196, 247], 0.12, 0.35)),
    ("BossesXenonState_PAIN_01", "Bosses", "audiobundle", chirp(650, 220, 0.25, 0.4)),
    ("BossesXenonState_PAIN_02", "Bosses", "audiobundle", chirp(690, 240, 0.25, 0.4)),
    ("BossesXenonState_PAIN_03", "Bosses", "audiobundle", chirp(730, 260, 0.25, 0.4)),
    ("BossesXenonState_PREPAREATTACK", "Bosses", "audiobundle", chirp(180, 1000, 0.5, 0.3)),
    ("BossesXenonState_DEATH", "Bosses", "audiobundle", chirp(850, 50, 1.0, 0.45)),
    ("BossesXenon_BODYOPEN", "Bosses", "audiobundle", noise(0.6, 0.25, 31, 0.7)),
    ("BossesXenon_GUNSDESTROYED_01", "Bosses", "audiobundle", noise(0.4, 0.45, 32, 0.4)),
    ("BossesXenon_GUNSDESTROYED_02", "Bosses", "audiobundle", noise(0.4, 0.45, 33, 0.4)),
    ("BossesXenon_GUNTURRETHIT", "Bosses", "audiobundle", tone(520, 0.15, 0.4, (1.0, 0.6, 0.3))),
    ("BossesXenon_GLASSHIT_01", "Bosses", "audiobundle", tone(1500, 0.06, 0.3, (1.0, 0.4))),
    ("BossesXenon_GLASSHIT_02", "Bosses", "audiobundle", tone(1650, 0.06, 0.3, (1.0, 0.4))),
    ("BossesXenon_SPAWNBIRTH_01", "Bosses", "audiobundle", chirp(300, 120, 0.2, 0.35)),
    ("BossesXenon_SPAWNBIRTH_02", "Bosses", "audiobundle", chirp(320, 130, 0.2, 0.35)),
    ("BossesXenon_LASERSTART_01", "Bosses", "audiobundle", chirp(700, 1500, 0.15, 0.35)),
    ("BossesXenon_LASERSTART_02", "Bosses", "audiobundle", chirp(750, 1600, 0.15, 0.35)),
    ("BossesXenon_LASERATTACK", "Bosses", "audiobundle", noise(0.5, 0.3, 34, 0.85)),
    ("BossesXenon_LASERATTACK_02", "Bosses", "audiobundle", noise(0.5, 0.3, 35, 0.85)),
    ("BossesXenon_LASEREND", "Bosses", "audiobundle", chirp(1500, 350, 0.25, 0.3)),
    # The Freeze and Steam machine.
    ("BossesFreezeState_ATTACK_01", "Bosses", "audiobundle", chirp(300, 900, 0.3, 0.4)),
    ("BossesFreezeState_ATTACK_02", "Bosses", "audiobundle", chirp(320, 960, 0.3, 0.4)),
    ("BossesFreezeState_ATTACK_03", "Bosses", "audiobundle", chirp(340, 1020, 0.3, 0.4)),
    ("BossesFreezeState_DEATH", "Bosses", "audiobundle", chirp(700, 70, 0.9, 0.45)),
    ("BossesFreezeState_INITIAL", "Bosses", "audiobundle", melody([220, 277, 330], 0.12, 0.35)),
    ("BossesFreezeState_PAIN_01", "Bosses", "audiobundle", chirp(800, 300, 0.25, 0.4)),
    ("BossesFreezeState_PAIN_02", "Bosses", "audiobundle", chirp(840, 320, 0.25, 0.4)),
    ("BossesFreezeState_PAIN_03", "Bosses", "audiobundle", chirp(880, 340, 0.25, 0.4)),
    ("BossesFreezeState_PREPAREATTACK", "Bosses", "audiobundle", chirp(150, 600, 0.5, 0.35)),
    ("BossesFreeze_BRICKSMASH_SPAWN_01", "Bosses", "audiobundle", noise(0.2, 0.4, 41, 0.5)),
    ("BossesFreeze_BRICKSMASH_SPAWN_02", "Bosses", "audiobundle", noise(0.2, 0.4, 42, 0.5)),
    ("BossesFreeze_BRICKSMASH_SPAWN_03", "Bosses", "audiobundle", noise(0.2, 0.4, 43, 0.5)),
    ("BossesFreeze_SPAWNBIRTH_01", "Bosses", "audiobundle", tone(1000, 0.1, 0.3, (1.0, 0.4))),
    ("BossesFreeze_SPAWNBIRTH_02", "Bosses", "audiobundle", tone(1050, 0.1, 0.3, (1.0, 0.4))),
    ("BossesFreeze_SPAWNBIRTH_03", "Bosses", "audiobundle", tone(1100, 0.1, 0.3, (1.0, 0.4))),
    ("BossesFreeze_SPAWNBIRTH_04", "Bosses", "audiobundle", tone(1150, 0.1, 0.3, (1.0, 0.4))),
    ("BossesFreeze_GLASSHIT_01", "Bosses", "audiobundle", tone(1400, 0.08, 0.35, (1.0, 0.5))),
    ("BossesFreeze_GLASSHIT_02", "Bosses", "audiobundle", tone(1460, 0.08, 0.35, (1.0, 0.5))),
    ("BossesFreeze_GLASSHIT_03", "Bosses", "audiobundle", tone(1520, 0.08, 0.35, (1.0, 0.5))),
    ("BossesFreeze_SHIELDLOCK", "Bosses", "audiobundle", tone(500, 0.15, 0.4, (1.0, 0.7, 0.3))),
    ("BossesFreeze_SHIELDMOVE", "Bosses", "audiobundle", noise(0.6, 0.2, 44, 0.9)),
    ("BossesSteamState_ATTACK_01", "Bosses", "audiobundle", chirp(225, 675, 0.3, 0.4)),
    ("BossesSteamState_ATTACK_02", "Bosses", "audiobundle", chirp(240, 720, 0.3, 0.4)),
    ("BossesSteamState_ATTACK_03", "Bosses", "audiobundle", chirp(255, 765, 0.3, 0.4)),
    ("BossesSteamState_DEATH", "Bosses", "audiobundle", chirp(525, 70, 0.9, 0.45)),
    ("BossesSteamState_INITIAL", "Bosses", "audiobundle", melody([165, 208, 248], 0.12, 0.35)),
    ("BossesSteamState_PAIN_01", "Bosses", "audiobundle", chirp(600, 225, 0.25, 0.4)),
    ("BossesSteamState_PAIN_02", "Bosses", "audiobundle", chirp(630, 240, 0.25, 0.4)),
    ("BossesSteamState_PAIN_03", "Bosses", "audiobundle", chirp(660, 255, 0.25, 0.4)),
    ("BossesSteamState_PREPAREATTACK", "Bosses", "audiobundle", chirp(112, 450, 0.5, 0.35)),
    ("BossesSteam_BRICK_SMASH_01", "Bosses", "audiobundle", noise(0.2, 0.4, 45, 0.5)),
    ("BossesSteam_BRICK_SMASH_02", "Bosses", "audiobundle", noise(0.2, 0.4, 46, 0.5)),
    ("BossesSteam_BRICK_SMASH_03", "Bosses", "audiobundle", noise(0.2, 0.4, 47, 0.5)),
    ("BossesSteam_BRICK_SPAWN_01", "Bosses", "audiobundle", tone(750, 0.1, 0.3, (1.0, 0.4))),
    ("BossesSteam_BRICK_SPAWN_02", "Bosses", "audiobundle", tone(788, 0.1, 0.3, (1.0, 0.4))),
    ("BossesSteam_BRICK_SPAWN_03", "Bosses", "audiobundle", tone(825, 0.1, 0.3, (1.0, 0.4))),
    ("BossesSteam_BRICK_SPAWN_04", "Bosses", "audiobundle", tone(862, 0.1, 0.3, (1.0, 0.4))),
    ("BossesSteam_GLASSHIT_01", "Bosses", "audiobundle", tone(1050, 0.08, 0.35, (1.0, 0.5))),
    ("BossesSteam_GLASSHIT_02", "Bosses", "audiobundle", tone(1095, 0.08, 0.35, (1.0, 0.5))),
    ("BossesSteam_GLASSHIT_03", "Bosses", "audiobundle", tone(1140, 0.08, 0.35, (1.0, 0.5))),
    ("BossesFreezeSteam_SHIELDLOCK", "Bosses", "audiobundle", tone(375, 0.15, 0.4, (1.0, 0.7, 0.3))),
    ("BossesFreezeSteam_SHIELDMOVE", "Bosses", "audiobundle", noise(0.6, 0.2, 48, 0.9)),
    # The octopus: its segments breaking, its head hit, its states.
    ("BossesOctopus_BODYSMASH01", "Bosses", "audiobundle", noise(0.2, 0.4, 25, 0.5)),
    ("BossesOctopus_BODYSMASH02", "Bosses", "audiobundle", noise(0.2, 0.4, 26, 0.5)),
    ("BossesOctopus_BODYSMASH03", "Bosses", "audiobundle", noise(0.2, 0.4, 27, 0.5)),
    ("BossesOctopus_HEADHIT01", "Bosses", "audiobundle", tone(180, 0.12, 0.4, (1.0, 0.6))),
    ("BossesOctopus_HEADHIT02", "Bosses", "audiobundle", tone(200, 0.12, 0.4, (1.0, 0.6))),
    ("BossesOctopus_HEADHIT03", "Bosses", "audiobundle", tone(220, 0.12, 0.4, (1.0, 0.6))),
    ("BossesOctopusState_DEATH", "Bosses", "audiobundle", chirp(400, 50, 1.0, 0.45)),
    ("BossesOctopusState_INITIAL", "Bosses", "audiobundle", melody([110, 147, 131], 0.15, 0.35)),
    ("BossesOctopusState_PAIN01", "Bosses", "audiobundle", chirp(500, 160, 0.25, 0.4)),
    ("BossesOctopusState_PAIN02", "Bosses", "audiobundle", chirp(550, 175, 0.25, 0.4)),
    ("BossesOctopusState_PAIN03", "Bosses", "audiobundle", chirp(600, 190, 0.25, 0.4)),
    ("BossesOctopusState_PREPAREATTACK", "Bosses", "audiobundle", chirp(90, 300, 0.5, 0.35)),
    # The flower: its states, its petals of glass and the shield's sweep.
    ("BossesFlowerStateINTIAL", "Bosses", "audiobundle", melody([262, 330, 392, 523], 0.1, 0.3)),
    ("BossesFlowerStatePAIN_01", "Bosses", "audiobundle", chirp(880, 330, 0.25, 0.35)),
    ("BossesFlowerStatePAIN_02", "Bosses", "audiobundle", chirp(940, 350, 0.25, 0.35)),
    ("BossesFlowerStatePAIN_03", "Bosses", "audiobundle", chirp(1000, 370, 0.25, 0.35)),
    ("BossesFlowerStateATTACK_01", "Bosses", "audiobundle", chirp(330, 990, 0.3, 0.35)),
    ("BossesFlowerStateATTACK_02", "Bosses", "audiobundle", chirp(350, 1050, 0.3, 0.35)),
    ("BossesFlowerStateATTACK_03", "Bosses", "audiobundle", chirp(370, 1110, 0.3, 0.35)),
    ("BossesFlowerStatePREPAREATTACK", "Bosses", "audiobundle", chirp(200, 1200, 0.6, 0.3)),
    ("BossesFlowerStateDEATH", "Bosses", "audiobundle", chirp(1200, 90, 1.0, 0.45)),
    ("BossesFlower_GLASS_HIT_01", "Bosses", "audiobundle", tone(2100, 0.08, 0.3, (1.0, 0.5, 0.3))),
    ("BossesFlower_GLASS_HIT_02", "Bosses", "audiobundle", tone(2300, 0.08, 0.3, (1.0, 0.5, 0.3))),
    ("BossesFlower_GLASS_HIT_03", "Bosses", "audiobundle", tone(2500, 0.08, 0.3, (1.0, 0.5, 0.3))),
    ("BossesFlower_BRICKSMASH_01", "Bosses", "audiobundle", noise(0.3, 0.4, 25, 0.2)),
    ("BossesFlower_BRICKSMASH_02", "Bosses", "audiobundle", noise(0.3, 0.4, 26, 0.2)),
    ("BossesFlower_BRICKSMASH_03", "Bosses", "audiobundle", noise(0.3, 0.4, 27, 0.2)),
    ("BossesFlower_CRYSTALBRICK_SPAWN", "Bosses", "audiobundle", chirp(600, 1800, 0.3, 0.3)),
    ("BossesFlower_CRYSTALBRICK_FIRE", "Bosses", "audiobundle", chirp(1800, 700, 0.15, 0.3)),
    ("BossesFlower_CRYSTALBRICK_HITWALL", "Bosses", "audiobundle", tone(1600, 0.1, 0.35, (1.0, 0.7))),
    ("BossesFlower_SHIELDMOVE", "Bosses", "audiobundle", noise(0.6, 0.2, 28, 0.8)),
] + [
    # Music of the bonus levels and the boss fights.
    (name, "Music", "audiobundle", melody(notes, 0.2))
    for name, notes in [
        ("MusicBonusLevel", [330, 392, 494, 392, 330, 440, 523, 440]),
        ("MusicBoss01", [147, 175, 147, 196, 147, 175, 220, 196]),
        ("MusicBoss02", [156, 185, 156, 208, 156, 185, 233, 208]),
        ("MusicBoss03", [165, 196, 165, 220, 165, 196, 247, 220]),
        ("MusicBossIntro", [147, 165, 175, 196]),
        ("MusicBossTransition", [196, 175, 165, 147]),
    ]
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
    ("IngameBallLost", ["IngameBallLost", "IngameBallLost02"], 0),
    ("IngameBrickHitBat", ["IngameBrickHitBat", "IngameBrickHitBat02", "IngameBrickHitBat03"], 2),
    # Every brick of a level zooms in at its start: a few at a time are enough.
    ("IngameBrickZoomIn", ["IngameBrickZoomIn", "IngameBrickZoomIn02", "IngameBrickZoomIn03"], 3),
    ("IngameShieldStorm", ["IngameShieldStorm01", "IngameShieldStorm02", "IngameShieldStorm03",
                           "IngameShieldStorm04"], 2),
    ("BossesSnakeAttack", ["BossesSnakeAttack01", "BossesSnakeAttack02", "BossesSnakeAttack03"], 0),
    ("BossesSnakePain", ["BossesSnakePain01", "BossesSnakePain02", "BossesSnakePain03"], 0),
    ("BossesOctopusAttack", ["BossesOctopusState_ATTACK01", "BossesOctopusState_ATTACK02",
                             "BossesOctopusState_ATTACK03"], 0),
    ("BossesBadBat02Mocking", ["BossesBadBat02_MOCKING_01", "BossesBadBat02_MOCKING_02",
                               "BossesBadBat02_MOCKING_03"], 0),
    ("BossesSnakeBodySmash", ["BossesSnakeBodySmash01", "BossesSnakeBodySmash02"], 0),
    ("BossesSnakeDeath", ["BossesSnakeDeath"], 0),
    ("BossesSnakeInitial", ["BossesSnakeInitial"], 0),
    ("BossesBadBat02LaserPrepare", ["BossesBadBat02_LASERPREPARE"], 0),
    ("BossesBadBat02LaserStart", ["BossesBadBat02_LASERSTART_01", "BossesBadBat02_LASERSTART_02"], 0),
    ("BossesBadBat02LaserAttack", ["BossesBadBat02_LASERATTACK", "BossesBadBat02_LASERATTACK_02"], 0),
    ("BossesBadBat02LaserEnd", ["BossesBadBat02_LASEREND"], 0),
    ("BossesBadBatInitial", ["BossesBadBat01StateINITIAL"], 0),
    ("BossesBadBatBodyOpen", ["BossesBadBat01_BODYOPEN"], 0),
    ("BossesBadBatPain", ["BossesBadBat01StatePAIN01", "BossesBadBat01StatePAIN02"], 0),
    ("BossesBadBatMock", ["BossesBadBat01StateMOCKING01", "BossesBadBat01StateMOCKING02"], 0),
    ("BossesBadBatDeath", ["BossesBadBat01StateDEATH"], 0),
    ("BossesBadBat02ShieldHit", ["BossesBadBat_SHIELDHIT01", "BossesBadBat_SHIELDHIT02"], 0),
    ("BossesBadBat02Initial", ["BossesBadBat02_StateINITIAL"], 0),
    ("BossesBadBat02Attack", ["BossesBadBat02_StateATTACK_01", "BossesBadBat02_StateATTACK_02"], 0),
    ("BossesBadBat02GoalScore", ["BossesBadBat02_GOALSCORE"], 0),
    ("BossesBadBat02Pain", ["BossesBadBat02_StatePAIN_01", "BossesBadBat02_StatePAIN_02"], 0),
    ("BossesBadBat02DeathRegular", ["BossesBadBat02_StateDEATH"], 0),
    ("BossesBadBat02DeathOutro", ["BossesBadBat02DeathOutro"], 0),
    ("BossesElectricAvenueInitial", ["BossesElectricAvenueStateINITIAL"], 0),
    ("BossesElectricAvenuePain", ["BossesElectricAvenueStatePAIN_01", "BossesElectricAvenueStatePAIN_02"], 0),
    ("BossesElectricAvenuePrepAttack", ["BossesElectricAvenueStatePREPAREATTACK"], 0),
    ("BossesElectricAvenueDeath", ["BossesElectricAvenueStateDEATH"], 0),
    ("BossesElectricAvenueStartAttack", ["BossesElectricAvenue_STARTLASER_01", "BossesElectricAvenue_STARTLASER_02"], 0),
    ("BossesElectricAvenueLaserAttack", ["BossesElectricAvenue_LASERATTACK_01", "BossesElectricAvenue_LASERATTACK_02"], 0),
    ("BossesElectricAvenueEndAttack", ["BossesElectricAvenue_ENDLASER"], 0),
    ("BossesElectricAvenuePlugHitConnected", ["BossesElectricAvenue_PLUG_HITCONNECTED_01",
                                              "BossesElectricAvenue_PLUG_HITCONNECTED_02"], 0),
    ("BossesElectricAvenuePlugHitLoose", ["BossesElectricAvenue_PLUG_HITLOOSE"], 0),
    ("BossesElectricAvenueShieldHit", ["BossesElectricAvenue_SHIELDHIT_01", "BossesElectricAvenue_SHIELDHIT_02"], 0),
    ("BossesElectricAvenueShieldPowerDown", ["BossesElectricAvenue_SHIELDPOWERDOWN"], 0),
    ("BossesElectricAvenueShieldPowerUp", ["BossesElectricAvenue_SHIELDPOWERUP"], 0),
    ("BossesClockTick", ["BossesClockCLOCKTICK"], 0),
    ("BossesClockTock", ["BossesClockCLOCKTOCK"], 0),
    ("BossesClockWinding", ["BossesClockCLOCKWINDING"], 0),
    ("BossesClockAttack", ["BossesClockStateATTACK01", "BossesClockStateATTACK02"], 0),
    ("BossesClockDeath", ["BossesClockStateDEATH"], 0),
    ("BossesClockInitial", ["BossesClockStateINITIAL"], 0),
    ("BossesClockPain", ["BossesClockStatePAIN01", "BossesClockStatePAIN02"], 0),
    ("BossesXenonInitial", ["BossesXenonState_INITIAL"], 0),
    ("BossesXenonPain", ["BossesXenonState_PAIN_01", "BossesXenonState_PAIN_02", "BossesXenonState_PAIN_03"], 0),
    ("BossesXenonLaserPrepare", ["BossesXenonState_PREPAREATTACK"], 0),
    ("BossesXenonDeath", ["BossesXenonState_DEATH"], 0),
    ("BossesXenonBodyOpen", ["BossesXenon_BODYOPEN"], 0),
    ("BossesXenonGunsDestroyed", ["BossesXenon_GUNSDESTROYED_01", "BossesXenon_GUNSDESTROYED_02"], 0),
    ("BossesXenonGunTurretHit", ["BossesXenon_GUNTURRETHIT"], 0),
    ("BossesXenonGlassHit", ["BossesXenon_GLASSHIT_01", "BossesXenon_GLASSHIT_02"], 0),
    ("BossesXenonSpawnBirth", ["BossesXenon_SPAWNBIRTH_01", "BossesXenon_SPAWNBIRTH_02"], 0),
    ("BossesXenonLaserStart", ["BossesXenon_LASERSTART_01", "BossesXenon_LASERSTART_02"], 0),
    ("BossesXenonLaserAttack", ["BossesXenon_LASERATTACK", "BossesXenon_LASERATTACK_02"], 0),
    ("BossesXenonLaserEnd", ["BossesXenon_LASEREND"], 0),
    ("BossesFreezeAttack", ["BossesFreezeState_ATTACK_01", "BossesFreezeState_ATTACK_02", "BossesFreezeState_ATTACK_03"], 0),
    ("BossesFreezeBrickSmash", ["BossesFreeze_BRICKSMASH_SPAWN_01", "BossesFreeze_BRICKSMASH_SPAWN_02", "BossesFreeze_BRICKSMASH_SPAWN_03"], 0),
    ("BossesFreezeInitial", ["BossesFreezeState_INITIAL"], 0),
    ("BossesFreezePain", ["BossesFreezeState_PAIN_01", "BossesFreezeState_PAIN_02", "BossesFreezeState_PAIN_03"], 0),
    ("BossesFreezePrepAttack", ["BossesFreezeState_PREPAREATTACK"], 0),
    ("BossesFreezeSpawnBirth", ["BossesFreeze_SPAWNBIRTH_01", "BossesFreeze_SPAWNBIRTH_02", "BossesFreeze_SPAWNBIRTH_03", "BossesFreeze_SPAWNBIRTH_04"], 0),
    ("BossesFreezeShieldMove", ["BossesFreeze_SHIELDMOVE"], 0),
    ("BossesFreezeShieldLock", ["BossesFreeze_SHIELDLOCK"], 0),
    ("BossesFreezeGlassHit", ["BossesFreeze_GLASSHIT_01", "BossesFreeze_GLASSHIT_02", "BossesFreeze_GLASSHIT_03"], 0),
    ("BossesFreezeDeath", ["BossesFreezeState_DEATH"], 0),
    ("BossesSteamAttack", ["BossesSteamState_ATTACK_01", "BossesSteamState_ATTACK_02", "BossesSteamState_ATTACK_03"], 0),
    ("BossesSteamBrickSmash", ["BossesSteam_BRICK_SMASH_01", "BossesSteam_BRICK_SMASH_02", "BossesSteam_BRICK_SMASH_03"], 0),
    ("BossesSteamInitial", ["BossesSteamState_INITIAL"], 0),
    ("BossesSteamPain", ["BossesSteamState_PAIN_01", "BossesSteamState_PAIN_02", "BossesSteamState_PAIN_03"], 0),
    ("BossesSteamPrepAttack", ["BossesSteamState_PREPAREATTACK"], 0),
    ("BossesSteamSpawnBirth", ["BossesSteam_BRICK_SPAWN_01", "BossesSteam_BRICK_SPAWN_02", "BossesSteam_BRICK_SPAWN_03", "BossesSteam_BRICK_SPAWN_04"], 0),
    ("BossesSteamShieldMove", ["BossesFreezeSteam_SHIELDMOVE"], 0),
    ("BossesSteamShieldLock", ["BossesFreezeSteam_SHIELDLOCK"], 0),
    ("BossesSteamGlassHit", ["BossesSteam_GLASSHIT_01", "BossesSteam_GLASSHIT_02", "BossesSteam_GLASSHIT_03"], 0),
    ("BossesSteamDeath", ["BossesSteamState_DEATH"], 0),
    ("BossesOctopusBodySmash", ["BossesOctopus_BODYSMASH01", "BossesOctopus_BODYSMASH02",
                                "BossesOctopus_BODYSMASH03"], 0),
    ("BossesOctopusHeadHit", ["BossesOctopus_HEADHIT01", "BossesOctopus_HEADHIT02", "BossesOctopus_HEADHIT03"], 0),
    ("BossesOctopusDeath", ["BossesOctopusState_DEATH"], 0),
    ("BossesOctopusInitial", ["BossesOctopusState_INITIAL"], 0),
    ("BossesOctopusPain", ["BossesOctopusState_PAIN01", "BossesOctopusState_PAIN02", "BossesOctopusState_PAIN03"], 0),
    ("BossesOctopusPrepareAttack", ["BossesOctopusState_PREPAREATTACK"], 0),
    ("BossesFlowerInitial", ["BossesFlowerStateINTIAL"], 0),
    ("BossesFlowerPain", ["BossesFlowerStatePAIN_01", "BossesFlowerStatePAIN_02", "BossesFlowerStatePAIN_03"], 0),
    ("BossesFlowerAttack", ["BossesFlowerStateATTACK_01", "BossesFlowerStateATTACK_02",
                            "BossesFlowerStateATTACK_03"], 0),
    ("BossesFlowerPrepAttack", ["BossesFlowerStatePREPAREATTACK"], 0),
    ("BossesFlowerDeath", ["BossesFlowerStateDEATH"], 0),
    ("BossesFlowerGlassHit", ["BossesFlower_GLASS_HIT_01", "BossesFlower_GLASS_HIT_02", "BossesFlower_GLASS_HIT_03"], 2),
    ("BossesFlowerBrickSmash", ["BossesFlower_BRICKSMASH_01", "BossesFlower_BRICKSMASH_02",
                                "BossesFlower_BRICKSMASH_03"], 2),
    ("BossesFlowerBrickSpawn", ["BossesFlower_CRYSTALBRICK_SPAWN"], 0),
    # A whole ring is fired in one step: a few at a time are enough.
    ("BossesFlowerBrickFire", ["BossesFlower_CRYSTALBRICK_FIRE"], 3),
    ("BossesFlowerBrickHitWall", ["BossesFlower_CRYSTALBRICK_HITWALL"], 3),
    ("BossesFlowerShieldMove", ["BossesFlower_SHIELDMOVE"], 0),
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
