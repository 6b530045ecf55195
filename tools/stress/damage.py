"""Each stored value spoilt in turn: the game must go on, and lose nothing else."""

import random
import re
import sqlite3
from collections import defaultdict
from contextlib import closing
from functools import partial

import progress
from harness import FLAG, INTEGER, REAL, STORE, TEXT, Fault, clock_line

INT_MAX, INT_MIN = 2**31 - 1, -2**31
GARBAGE = b'\xff\xfe{"\x01%s{0}<color=/../\xc3\x28]'
TIME = r"\d\d/\d\d/\d{4} \d\d:\d\d:\d\d"
JSON_NUMBER = r"(?<=:)-?\d+(?=[,}])"
JSON_TEXT = r'(?<=:)"[^"]*"'
# Of more keys than this that differ only in their numbers, each gets one damage, in rotation.
LARGE_FAMILY = 10
TAPS_AFTER_ONE, TAPS_AFTER_ALL = 20, 400
EXPECTED_ERROR = re.compile(r"The saved \S+ is damaged")
# What the game works out from another value, and so rightly falls with it: the level from the
# followers, tips from their case, and a day's counts from the day that they belong to.
DEPENDANTS = {
    "tc_udf": ("tc_curlv",),
    "tc_mes": ("tc_curlv",),
    "tc_uints": ("tc_curlv", "STACKED_TIP_VALUE_IDX"),
    "tc_ljt": ("ah_coapfd",),
    "LAST_PURCHASE_TIME_": ("PURCHASE_COUNT_",),
    "LAST_TIME_USER_DAILY_QUEST_IDX": ("USER_DAILY_QUEST_",),
    "USER_DAILY_REWARD_STATE_IDX": ("DAILY_REWARD_TODAY_TARGET_IDX",),
}


def damages(kind, value):
    """Maps the name of each damage that suits a value to what is then stored, or None."""
    if kind != TEXT:
        spoilt = {"mistyped": (TEXT, "seven"), "emptied": None}
        if kind == FLAG:
            spoilt["flipped"] = (FLAG, not value)
        elif kind == REAL:
            spoilt.update(highest=(REAL, 3e38), lowest=(REAL, -3e38), garbage=(REAL, None))
        else:
            spoilt.update(highest=(kind, INT_MAX), lowest=(kind, INT_MIN))
        return spoilt

    def extreme(number, time):
        return re.sub(TIME, time, re.sub(JSON_NUMBER, str(number), value))

    texts = {
        "truncated": value[:len(value) // 2],
        "emptied": "",
        "garbage": GARBAGE,
        "highest": extreme(INT_MAX, "12/31/9999 23:59:59"),
        "lowest": extreme(INT_MIN, "01/01/0001 00:00:00"),
        "renamed inside": re.sub(JSON_TEXT, '"nonsense"', value),
        "mistyped inside": re.sub(JSON_NUMBER + "|true|false", '"seven"', value, count=1),
        "flipped": re.sub("true|false", lambda flag: str(flag[0] == "false").lower(), value),
    }
    return {"mistyped": (INTEGER, 7), **{name: (TEXT, text) for name, text in texts.items() if text != value}}


def store(profile, spoilt):
    with closing(sqlite3.connect(profile / STORE)) as database, database:
        for key, stored in spoilt.items():
            database.execute("DELETE FROM preferences WHERE key = ?", (key,))
            if stored:
                database.execute("INSERT INTO preferences VALUES (?, ?, ?)", (key, *stored))


def play_spoilt(device, save, spoilt, taps):
    """Gives the save as it is just after the start."""
    store(device.profile, spoilt)
    output, log = device.play([
        clock_line(save.clock), "allow-errors", "ads reward", "start", *progress.PRINT_SAVE,
        "autoplay 5", f"monkey {taps}", "expect-working-cafe"])
    errors = [line for line in log.split("\n")
              if line.startswith(("Error", "Assert", "Exception")) and not EXPECTED_ERROR.search(line)]
    if errors:
        raise Fault(errors[0])
    return progress.printouts(output)[0]


def spoil_one(harness, save, seed, sound, key, stored):
    with harness.device(save, seed) as device:
        found = play_spoilt(device, save, {key: stored}, TAPS_AFTER_ONE)
        excused = next((names for start, names in DEPENDANTS.items() if key.startswith(start)), ())
        if lost := progress.losses(sound, found, lambda other, *_: other != key and not other.startswith(excused)):
            raise Fault("lost with it: " + "; ".join(lost[:10]))


def spoil_all(harness, save, seed, spoilt):
    with harness.device(save, seed) as device:
        play_spoilt(device, save, spoilt, TAPS_AFTER_ALL)


def cases(values):
    families = defaultdict(list)
    for key in values:
        families[re.sub(r"\d+", "", key)].append(key)
    for family in families.values():
        for number, key in enumerate(family):
            suited = list(damages(*values[key]).items())
            for name, stored in [suited[number % len(suited)]] if len(family) > LARGE_FAMILY else suited:
                yield key, name, stored


def trials(harness, save, seed, most):
    """`most` is None for every case, or the size of a sample."""
    if most == 0:
        return
    values = save.values()
    with harness.device(save, seed) as device:
        sound = play_spoilt(device, save, {}, taps=0)

    # Few taps follow a single damage, so each kind is also done to every key at once, with many.
    suited = {key: damages(*value) for key, value in values.items()}
    for name in ("highest", "lowest") if most else sorted({name for of in suited.values() for name in of}):
        spoilt = {key: of[name] for key, of in suited.items() if name in of}
        yield f"every key {name}", partial(spoil_all, harness, save, seed, spoilt)

    chosen = list(cases(values))
    if most:
        chosen = random.Random(seed).sample(chosen, min(most, len(chosen)))
    for key, name, stored in chosen:
        yield f"{key} {name}", partial(spoil_one, harness, save, seed, sound, key, stored)
