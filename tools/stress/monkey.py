"""Random taps in bouts, with a mishap of the device between each two."""

import random
from datetime import datetime
from functools import partial

from harness import clock_line

TAPS_A_RUN = 1000
BOUT_TAPS = (5, 120)
HOUR, DAY = 3600, 86400
# Out of season, in each event, and minutes before an event or a year ends or begins.
DATES = [datetime(2026, 3, 4, 10), datetime(2026, 10, 20, 10), datetime(2026, 12, 15, 10),
         datetime(2026, 9, 30, 23, 58), datetime(2026, 11, 11, 23, 58),
         datetime(2026, 12, 31, 23, 58), datetime(2027, 1, 11, 23, 58)]
JUMPS_SEC = [90, HOUR, 9 * HOUR, DAY, 8 * DAY, 45 * DAY, 400 * DAY, 80 * 365 * DAY]
AD_OUTCOMES = ["reward", "reward", "close", "fail", "none", "player", "player"]
LANGUAGES = ["english", "korean", "japanese", "vietnamese", "thai"]
SCREENS = ["1080x1920", "1080x1440", "1080x2400"]


def mishap(dice):
    jump = dice.choice(JUMPS_SEC) * dice.choice([1, -1])
    return dice.choice([
        [f"ads {dice.choice(AD_OUTCOMES)}"],
        [f"ads {dice.choice(AD_OUTCOMES)}"],
        [f"skip {jump}"],
        [clock_line(dice.choice(DATES))],
        ["pause", f"skip {jump}", "wait 2", "resume"],
        [dice.choice(["quit", "kill"]), f"skip {jump}", "launch"],
        [dice.choice(["quit", "kill"]), "launch"],
        # Takes the monkey on to where it would seldom get alone, such as a tutorial's later steps.
        ["expect-working-cafe", f"autoplay {dice.randint(2, 20)}"],
    ])


def script(dice, clock, taps):
    lines = [clock_line(clock), "start"]
    while taps > 0:
        bout = min(taps, dice.randint(*BOUT_TAPS))
        taps -= bout
        lines += [f"monkey {bout}", *(mishap(dice) if taps else [])]
    return lines + ["expect-working-cafe"]


def run(harness, save, seed, taps):
    dice = random.Random(seed)
    with harness.device(save, seed) as device:
        device.options = ["--language", dice.choice(LANGUAGES), "--screen", dice.choice(SCREENS)]
        device.play(script(dice, dice.choice([save.clock, *DATES]), taps))


def trials(harness, saves, seed, taps):
    runs = max(len(saves), -(-taps // TAPS_A_RUN)) if taps else 0
    for number in range(runs):
        save = saves[number % len(saves)]
        share = taps // runs + (number < taps % runs)
        yield (f"{share} taps on the {save.name} save, seed {seed + number}",
               partial(run, harness, save, seed + number, share))
