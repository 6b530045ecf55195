"""Tells what one printout of the save has lost against another."""

import json

# An absent key that `get` is asked for closes each printout, so that half of one can be told.
PRINT_SAVE = ["keys", "get end-of-save"]
END_LINE = "end-of-save absent\n"

IDENTITY = ("key", "k", "type", "facilityType", "placeType", "subCategory")
# What no play takes back, unlike money, stock and today's quests.
LASTING_KEYS = ("tc_st_", "tc_curlv", "tc_ret", "CHAIR_UNLOCK_STATE", "CHECK_AGE_STATE")
LASTING_FIELDS = ("own", "lv", "regular", "rewarded", "clearCount")


def printouts(output):
    """Each whole save in a script's output, as {(key, record, field): number}."""
    return [_figures(text) for text in output.split(END_LINE)[:-1]]


def _figures(text):
    figures = {}
    for line in text.split("\n"):
        key, _, stored = line.partition("=")
        try:
            value = json.loads(stored)
        except ValueError:
            value = len(stored) > 0  # Of a plain text, only that there is one.
        for record in value if isinstance(value, list) else [value]:
            fields = record if isinstance(record, dict) else {"": record}
            name = "/".join(str(fields[field]) for field in IDENTITY if field in fields)
            if "rewarded" in fields:
                name = f"level {fields.get('lv')}"
            for field, number in fields.items():
                if isinstance(number, (int, float)):
                    figures[key, name, field] = number
    return figures


def is_lasting(key, _record, field):
    return key.startswith(LASTING_KEYS) or field in LASTING_FIELDS or (key, field) == ("tc_umqs", "clear")


def losses(before, after, matters):
    """The figures that matter and have fallen, in words. A flag counts as 0 or 1."""
    return [f"{' '.join(filter(None, place))} was {number} and is {after.get(place, 'gone')}"
            for place, number in before.items() if matters(*place) and after.get(place, 0) < number]
