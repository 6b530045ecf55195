"""Each table row taken away in turn: a new and a late save must start, show their screens and go on."""

import json
import random
from functools import partial
from pathlib import Path

import progress
from harness import Fault, clock_line

DATA = Path(__file__).resolve().parents[2] / "data"
FOLDERS = ("Json", "Setting")
# Each row of a table this long or shorter is taken away in turn; of a longer one, a sample.
SMALL_TABLE = 30
LARGE_SAMPLE = 10
CURRENCIES = ("tc_udg", "tc_udc", "tc_at")
# What a player holds: a visit that spends has to leave one of these higher, or with a new record.
HOLDINGS = (*CURRENCIES, "tc_udf", "tc_uings", "tc_ucus", "tc_uints", "tc_uems", "tc_uexs", "tc_ures",
            "tc_mes", "tc_urus", "tc_usps", "tc_usubs", "tc_utss")
# Of those, what rises by itself while the café runs.
RUNNING_FIELDS = ("favorite", "point")
# The main screens of the late save, each opened from the café, tried and left. A control that a
# row's loss hides is passed over; whether the player can still get back is for
# `expect-working-cafe` to find out. A word that is no command is a node to tap.
VISITS = {
    "gold": ["ShopBtn", "Tabs/currency", "gold_small/BuyBtn", "YesBtn"],
    "booster": ["ShopBtn", "Tabs/operation", "boost_auto_order_day/BuyBtn", "YesBtn"],
    "furniture": ["InteriorBtn", "Slot_wall", "Offer_wall_berry/BuyBtn", "YesBtn"],
    "expert": ["StaffBtn", "expert_rooster", "HireBtn", "YesBtn"],
    "draw": ["StaffBtn", "DrawTab", "DrawBtn", "wait 2", "OneMoreBtn", "wait 2"],
    "book": ["BookBtn", "Entry_rabbit", "CloseBtn", "Tab_special", "Tab_rude"],
    "recipes": ["ShowcaseBtn", "RecipeBookBtn", "Entry", "CloseBtn", "CloseBtn", "InventoryBtn"],
    "puzzle": ["ShowcaseBtn", "BakingPuzzleBtn", "wait 3", "LeavePuzzleBtn", "ExitBtn", "wait 2"],
    "quests": ["QuestBtn", "ClaimBtn", "AchievementTab", "ClaimBtn"],
    "event": ["e_christmas_btn", "Product/ClaimBtn", "YesBtn", "EventPuzzleBtn", "wait 3",
              "LeavePuzzleBtn", "ExitBtn", "wait 2"],
    "popup store": ["PopupStoreBtn", "Product/BuyBtn@2", "YesBtn"],
    "garden": ["GardenBtn", "wait 2", "GardenMenuBtn", "CloseBtn", "BakeryBtn"],
    "settings": ["SettingBtn", "CloseBtn", "AdTicketBtn"],
}
COMMANDS = ("wait ", "key ")
# Rows without which a new player has no seat until a table is bought, so a player plays first.
BUY_FIRST = {"Setting/UserSetting/userDefaultInteriors/table_rustic", "Json/InteriorPlaceData/table_0",
             "Json/InteriorProductData/0:bakery"}
# Rows without which no customer can pay, on these saves: the bakery's own, and the one bread that a
# new player sells. Of these only a café that is left to the player's taps is asked for.
ESSENTIAL = {
    "Setting/FacilitySetting/facilityInfos/0:bakery": ("new", "late"),
    "Setting/MenuSetting/breadMenuDatas/country_loaf": ("new",),
    "Setting/UserSetting/userDefaultMenus/country_loaf": ("new",),
}
NOBODY_PAYS = ": no customer pays;"
ESCAPES = 3


def tables(document):
    """The paths of the tables in one file: a list of records, or a map from keys to records."""
    if isinstance(document, list):
        yield ()
        return
    for name, value in document.items():
        rows = list(value.values()) if isinstance(value, dict) else value
        if not isinstance(rows, list) or len(rows) < 2:
            continue
        if all(isinstance(row, dict) for row in rows) or isinstance(value, dict) and all(
                isinstance(row, str) for row in rows):
            yield (name,)


def without(document, table, row):
    """A copy of the document with one row of the table taken away."""
    copy = json.loads(json.dumps(document))
    rows = copy
    for name in table:
        rows = rows[name]
    if isinstance(rows, dict):
        del rows[list(rows)[row]]
    else:
        del rows[row]
    return copy


def name_of(rows, row):
    """A row's key, or else its place and its first value."""
    if isinstance(rows, dict):
        return list(rows)[row]
    return str(rows[row].get("key", f"{row}:{next(iter(rows[row].values()), '')}"))


def cases(dice):
    for file in sorted(path for folder in FOLDERS for path in (DATA / folder).glob("*.json")):
        document = json.loads(file.read_text())
        for table in tables(document):
            rows = document
            for name in table:
                rows = rows[name]
            chosen = range(len(rows))
            if len(rows) > SMALL_TABLE:
                chosen = sorted(dice.sample(chosen, LARGE_SAMPLE))
            path = file.relative_to(DATA)
            for row in chosen:
                yield "/".join([path.with_suffix("").as_posix(), *table, name_of(rows, row)]), path, \
                    without(document, table, row)


def spent_for_nothing(before, after):
    """The currencies that fell while nothing that a player holds rose."""
    spent = [key for key in CURRENCIES if after.get((key, "", ""), 0) < before.get((key, "", ""), 0)]
    gained = any(key in HOLDINGS and field not in RUNNING_FIELDS and number > before.get(place, 0)
                 for place, number in after.items() for key, _, field in [place])
    return [] if gained else spent


def visit_lines():
    lines = list(progress.PRINT_SAVE)
    for steps in VISITS.values():
        for step in steps:
            lines += [step] if step.startswith(COMMANDS) else [f"tap-if-shown {step}", "wait 0.5"]
        lines += [*["key escape"] * ESCAPES, "tap-if-shown BakeryBtn", "wait 1", *progress.PRINT_SAVE]
    return lines


def run(harness, save, seed, where, path, table):
    with harness.device(save, seed) as device:
        overlay = device.folder / "data"
        (overlay / path).parent.mkdir(parents=True)
        (overlay / path).write_text(json.dumps(table, ensure_ascii=False))
        device.options = ["--data", str(overlay)]
        first = ["autoplay 400"] if save.name == "new" and where in BUY_FIRST else []
        try:
            output, _ = device.play([clock_line(save.clock), "allow-errors", "ads reward", "start",
                                     *visit_lines(), *first, "expect-working-cafe"])
        except Fault as fault:
            if save.name in ESSENTIAL.get(where, ()) and NOBODY_PAYS in str(fault):
                return
            raise
        printed = progress.printouts(output)
        for name, before, after in zip(VISITS, printed, printed[1:]):
            if spent := spent_for_nothing(before, after):
                raise Fault(f"the {name} visit spent {', '.join(spent)} and gave nothing")


def trials(harness, saves, seed, most):
    """`most` is None for every case on each save, or the size of a sample."""
    if most == 0:
        return
    chosen = [(save, *case) for case in cases(random.Random(seed)) for save in saves]
    if most:
        chosen = random.Random(seed).sample(chosen, min(most, len(chosen)))
    for save, where, path, table in chosen:
        yield (f"without {where} on the {save.name} save",
               partial(run, harness, save, seed, where, path, table))
