"""Each stored value spoilt in turn: the game must go on, and lose nothing else."""

import random
import re
import sqlite3
from collections import defaultdict
from contextlib import closing
from datetime import timedelta
from functools import partial

import progress
from harness import FLAG, INTEGER, REAL, STORE, TEXT, TIME_FORMAT, Fault, clock_line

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

# A day after the save, with one saved time unreadable, the game must offer what it offers the
# sound save then. What a player who took every daily offer has saved too, at the save's time, on
# the third day of play and with the welcome pack still to buy:
DAILY_TAKES = {
    "tc_ret": (INTEGER, 3),
    "ONCE_LIMITED_SALE_pack_welcome": (FLAG, 0),
    "INIT_AUTO_BAKERY_INVITE_TIME_IDX": None,
    "tc_scalt_crystal_ad": None,
    "RECEIVE_STATE_crystal_ad_count_small_IDX": (FLAG, 1),
    "RECEIVE_TIME_crystal_ad_count_small_IDX": None,
    "AD_COUNT_boost_auto_order_IDX": (INTEGER, 5),
    "LAST_TIME_AD_WATCH_TIME_boost_auto_order_IDX": None,
}
UNREADABLE_TIME = "13/45/2025 25:61:61"
# What comes in while the game is away is rightly lost with the time that it counts from, and the
# play that follows differs with it: of these only the offers are compared.
AWAY = ("LAST_ADD_TIP_TIME_IDX",)
SHOP_PAGES = ("package", "operation", "currency")
SCROLLS_PER_PAGE = 4
UI_LINE = re.compile(r'^(?:tap|blocked|label) +(\S+) \[[-\d ]+\](?: (".*"))?')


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


def play(device, lines):
    """Gives what the script printed; an error other than the report of the damage is a fault."""
    output, log = device.play(lines)
    errors = [line for line in log.split("\n")
              if line.startswith(("Error", "Assert", "Exception")) and not EXPECTED_ERROR.search(line)]
    if errors:
        raise Fault(errors[0])
    return output


def play_spoilt(device, save, spoilt, taps):
    """Gives the save as it is just after the start."""
    store(device.profile, spoilt)
    output = play(device, [
        clock_line(save.clock), "allow-errors", "ads reward", "start", *progress.PRINT_SAVE,
        "autoplay 5", f"monkey {taps}", "expect-working-cafe"])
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
    yield from day_later_trials(harness, save, seed, most and max(1, most // 4))


def shop_offers_script():
    """Prints what every page of the shop shows, scrolled through."""
    lines = ["tap ShopBtn", "wait 0.5"]
    for page in SHOP_PAGES:
        lines += [f"tap Tabs/{page}", "wait 0.3", "ui"]
        for _ in range(SCROLLS_PER_PAGE):
            lines += [f"drag {page}_page 0 900", "wait 0.3", "ui"]
    return [*lines, "tap ShopCanvas/Window/CloseBtn", "wait 0.3"]


def play_day_later(device, save, spoilt):
    """Gives the offers of the shop and the save, a day after the save."""
    store(device.profile, spoilt)
    output = play(device, [
        clock_line(save.clock + timedelta(days=1)), "allow-errors", "ads reward", "start", "wait 6",
        "expect-working-cafe", *shop_offers_script(), *progress.PRINT_SAVE, "expect-working-cafe"])
    offers = set()
    for line in output.split("\n"):
        if (shown := UI_LINE.match(line)) and not line.startswith("label") and "/BuyBtn" in shown[1]:
            offers.add(f"{shown[1]} {shown[2] or ''}")
    saved = "\n".join(line for line in output.split("\n") if not UI_LINE.match(line))
    return offers, progress.printouts(saved)[0]


def spoil_time(harness, save, seed, sound, key, taken):
    with harness.device(save, seed) as device:
        offers, found = play_day_later(device, save, {**taken, key: (TEXT, UNREADABLE_TIME)})
        if missing := sorted(sound[0] - offers):
            raise Fault("no longer offered: " + "; ".join(missing[:10]))
        changed = [f"{' '.join(filter(None, place))} was {number} and is {found.get(place, 'gone')}"
                   for place, number in sound[1].items()
                   if place[0] != key and key not in AWAY and found.get(place) != number]
        if changed:
            raise Fault("unlike a sound save a day later: " + "; ".join(changed[:10]))


def day_later_trials(harness, save, seed, most):
    """Each saved time made unreadable in turn; `most` as for `trials`."""
    values = save.values()
    now = save.clock.strftime(TIME_FORMAT)
    taken = {key: stored or (TEXT, now) for key, stored in DAILY_TAKES.items()}
    keys = sorted({key for key, (kind, value) in values.items()
                   if kind == TEXT and re.fullmatch(TIME, value)} | {
                  key for key, stored in taken.items() if stored[0] == TEXT})
    if most:
        keys = random.Random(seed).sample(keys, min(most, len(keys)))
    if not keys:
        return
    with harness.device(save, seed) as device:
        sound = play_day_later(device, save, taken)
    for key in keys:
        yield f"{key} unreadable a day later", partial(spoil_time, harness, save, seed, sound, key, taken)
