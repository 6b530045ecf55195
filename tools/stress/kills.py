"""SIGKILL for a playing process, and then a good start on what it left."""

import random
import time
from datetime import timedelta
from functools import partial

import progress
from harness import HANG_SEC, Fault, clock_line

# Each kill of a series finds the save as the one before left it.
KILLS_A_SERIES = 5
LONGEST_PLAY_SEC = 3
# The share of kills that come while the game is still starting.
EARLY_SHARE = 0.25
# More play than there is time for before any kill.
ENDLESS_PLAY = ["autoplay 3", *progress.PRINT_SAVE, "monkey 5", *progress.PRINT_SAVE] * 2000


def play_and_kill(device, dice, clock, start_sec):
    """Gives the saves that the process had printed, and how long a start takes."""
    log = device.folder / "killed.log"
    lines = [clock_line(clock), "ads reward", "start", *progress.PRINT_SAVE, *ENDLESS_PLAY]
    began = time.monotonic()
    with log.open("wb") as output, device.spawn(lines, output) as process:
        if start_sec and dice.random() < EARLY_SHARE:
            time.sleep(dice.uniform(0, start_sec))
        else:
            while process.poll() is None and progress.END_LINE.encode() not in log.read_bytes():
                if time.monotonic() - began > HANG_SEC:
                    process.kill()
                    raise Fault("the start hangs")
                time.sleep(0.05)
            start_sec = time.monotonic() - began
            time.sleep(dice.uniform(0, LONGEST_PLAY_SEC))
        ended = process.poll()
        process.kill()
    printed = log.read_text(errors="replace")
    if ended is not None:
        raise Fault(f"it ended by itself, with status {ended}\n{printed[-4000:]}")
    return progress.printouts(printed), start_sec


def run(harness, save, seed, kills):
    dice = random.Random(seed)
    clock, start_sec, known = save.clock, None, {}
    with harness.device(save, seed) as device:
        for _ in range(kills):
            printed, start_sec = play_and_kill(device, dice, clock, start_sec)
            known = printed[-1] if printed else known
            clock += timedelta(hours=dice.uniform(1, 12))
            output, _ = device.play([clock_line(clock), "start", *progress.PRINT_SAVE,
                                     "expect-working-cafe", "quit"])
            found, = progress.printouts(output)
            if lost := progress.losses(known, found, progress.is_lasting):
                raise Fault("lost by a kill: " + "; ".join(lost))
            clock += timedelta(hours=1)
            known = found
            device.seed += 1


def trials(harness, saves, seed, kills):
    series = min(kills, max(len(saves), -(-kills // KILLS_A_SERIES)))
    for number in range(series):
        save = saves[number % len(saves)]
        share = kills // series + (number < kills % series)
        yield (f"{share} kills on the {save.name} save, seed {seed + number}",
               partial(run, harness, save, seed + number, share))
