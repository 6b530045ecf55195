"""Runs playtest on copies of a save, and keeps what is needed to repeat a failure."""

import os
import shutil
import sqlite3
import subprocess
import tempfile
from contextlib import closing, contextmanager
from dataclasses import dataclass
from datetime import datetime
from pathlib import Path

TIME_FORMAT = "%m/%d/%Y %H:%M:%S"
STORE = "preferences.db"
# The store's `kind` column.
TEXT, INTEGER, REAL, FLAG = range(4)
# Far longer than any one script takes, also under the sanitizers on a busy machine.
HANG_SEC = 900


class Fault(Exception):
    """Something that the game must not do."""


@dataclass
class Save:
    """A profile folder to start from, and what the device's clock says by then."""

    name: str
    folder: Path
    clock: datetime

    @staticmethod
    def of(name, folder):
        save = Save(name, Path(folder), datetime(2025, 6, 2, 10))
        if last_tip := save.values().get("LAST_ADD_TIP_TIME_IDX"):
            save.clock = datetime.strptime(last_tip[1], TIME_FORMAT)
        return save

    def values(self):
        """Maps each key to its kind and value."""
        if not (self.folder / STORE).exists():
            return {}
        with closing(sqlite3.connect(self.folder / STORE)) as store:
            rows = store.execute("SELECT key, kind, value FROM preferences ORDER BY key")
            return {key: (kind, value) for key, kind, value in rows}


def clock_line(time):
    return "clock " + time.strftime(TIME_FORMAT)


class Device:
    """A scratch profile that scripts are played on, one after another."""

    def __init__(self, playtest, folder, seed):
        self.playtest = playtest
        self.folder = folder
        self.profile = folder / "profile"
        self.seed = seed
        self.options = []
        self.scripts = 0

    def _command(self, lines):
        """Leaves the script beside a copy of the profile as the script finds it."""
        self.scripts += 1
        script = self.folder / f"{self.scripts}.play"
        options = ["--seed", str(self.seed), *self.options]
        script.write_text("\n".join([f"# args: {' '.join(options)}", *lines, ""]))
        shutil.copytree(self.profile, self.folder / f"{self.scripts}.profile")
        return [self.playtest, "--profile", self.profile, *options, script]

    def play(self, lines):
        """Gives what the script printed and what the game logged."""
        try:
            run = subprocess.run(self._command(lines), capture_output=True, errors="replace",
                                 timeout=HANG_SEC)
        except subprocess.TimeoutExpired:
            raise Fault(f"it hangs: no end after {HANG_SEC} s") from None
        if run.returncode != 0:
            raise Fault(f"status {run.returncode}\n{run.stderr}")
        return run.stdout, run.stderr

    def spawn(self, lines, output):
        return subprocess.Popen(self._command(lines), stdout=output, stderr=output)


class Harness:
    def __init__(self, playtest):
        self.playtest = Path(playtest).resolve()
        self.scratch = Path(tempfile.mkdtemp(prefix="hazelnut-stress-"))
        os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")

    def make_save(self, name):
        """Plays saves/NAME.play on an empty profile."""
        device = Device(self.playtest, self.scratch / name, seed=1)
        device.profile.mkdir(parents=True)
        script = Path(__file__).parent / "saves" / f"{name}.play"
        device.play(script.read_text().splitlines())
        return Save.of(name, device.profile)

    @contextmanager
    def device(self, save, seed):
        """A device with a copy of the save. Its folder stays only after a fault."""
        device = Device(self.playtest, Path(tempfile.mkdtemp(dir=self.scratch)), seed)
        shutil.copytree(save.folder, device.profile)
        try:
            yield device
        except Fault as fault:
            raise Fault(f"see {device.folder}: {fault}") from None
        shutil.rmtree(device.folder)
