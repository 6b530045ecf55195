#!/usr/bin/env python3
"""Renders every SVG under ART to OUTPUT/<path>.pixels and lists them in OUTPUT/pictures.txt.

A figure with data-poses="walk" also gives <path>/walk_0, <path>/walk_1... (one for each stylesheet
poses/walk_N.css) and <path>/portrait. A backdrop's data-margins="left top right bottom" are the
strips that only some shapes of screen show: they are packed as pieces of their own, which the game
loads only when they are on screen. Each is packed with its halved levels too. Rendered pictures are kept by content hash in the user's cache
folder, so that every checkout and preset shares them.
"""

import argparse
import hashlib
import itertools
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, replace
from pathlib import Path
from xml.etree import ElementTree

# Pictures up to this many logical pixels are rendered at twice their size, to stay sharp when
# enlarged. Backdrops would take too long to load.
SMALL_AREA = 640 * 640
# Every level down to the lowest density that the game draws at (kLowestDensity in artwork.cpp) is
# packed beside the full size, so that none is made while the game runs.
LOWEST_DENSITY = 1 / 8
# Part of every name in the cache: raise it when packed_bitmap.cpp changes its format.
FORMAT_VERSION = 3
MANIFEST_HEADING = (
    "# path width height pivot-x pivot-y density slice-left top right bottom"
    " margin-left top right bottom\n"
)
# Another file that an SVG or a stylesheet pulls in.
REFERENCE = re.compile(rb"""(?:href\s*=\s*|@import\s+(?:url\()?)["']([^"'#:]+)["'#]""")


class ArtError(Exception):
    pass


@dataclass(frozen=True)
class Artwork:
    path: str
    source: Path
    size: tuple
    pivot: tuple
    borders: tuple
    margins: tuple
    pose: Path = None

    @property
    def density(self):
        return 2 if self.size[0] * self.size[1] <= SMALL_AREA else 1

    def manifest_line(self):
        numbers = (*self.size, *self.pivot, self.density, *self.borders, *self.margins)
        return " ".join([self.path, *(f"{number:g}" for number in numbers)]) + "\n"


def four_numbers(source, name, text):
    try:
        numbers = tuple(float(word) for word in text.replace(",", " ").split())
    except ValueError:
        numbers = ()
    if len(numbers) != 4:
        raise ArtError(f"{source}: {name} needs four numbers")
    return numbers


def pose_sheets(art, source, animations):
    for animation in animations:
        numbered = (art / "poses" / f"{animation}_{frame}.css" for frame in itertools.count())
        sheets = list(itertools.takewhile(Path.exists, numbered))
        if not sheets:
            raise ArtError(f"{source}: there is no poses/{animation}_0.css")
        yield from sheets
    portrait = art / "poses" / "portrait.css"
    if animations and portrait.exists():
        yield portrait


def pictures_of(art, source):
    try:
        root = ElementTree.parse(source).getroot()
    except ElementTree.ParseError as error:
        raise ArtError(f"{source}: {error}") from None
    left, top, width, height = four_numbers(source, "viewBox", root.get("viewBox", ""))
    borders = four_numbers(source, "data-slice", root.get("data-slice", "0 0 0 0"))
    margins = four_numbers(source, "data-margins", root.get("data-margins", "0 0 0 0"))
    path = source.relative_to(art).with_suffix("").as_posix()
    if width <= 0 or height <= 0 or " " in path:
        raise ArtError(f"{source}: a picture needs a size, and a name without spaces")

    # SVG's y points down; the game measures the pivot from the bottom left.
    picture = Artwork(path, source, (width, height), (0 - left, top + height), borders, margins)
    yield picture
    for sheet in pose_sheets(art, source, root.get("data-poses", "").split()):
        yield replace(picture, path=f"{path}/{sheet.stem}", pose=sheet)


def hash_with_references(digest, file, seen):
    if file in seen or not file.is_file():
        return
    seen.add(file)
    content = file.read_bytes()
    digest.update(content)
    for name in REFERENCE.findall(content):
        hash_with_references(digest, (file.parent / name.decode()).resolve(), seen)


def cache_folder(output):
    home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    folder = Path(home) / "hazelnut-loft" / "pictures"
    try:
        folder.mkdir(parents=True, exist_ok=True)
        if os.access(folder, os.W_OK):
            return folder
    except OSError:
        pass
    folder = output.parent / "picture-cache"
    folder.mkdir(exist_ok=True)
    return folder


def render(picture, packer, cache, renderer_version):
    """Returns the picture's file in the cache, rendering it if it is not there yet."""
    width, height = (math.ceil(side * picture.density) for side in picture.size)
    # The game works out the same pixels from the manifest.
    margins = [str(math.floor(margin * picture.density + 0.5)) for margin in picture.margins]
    halvings = str(round(math.log2(picture.density / LOWEST_DENSITY)))
    packing = " ".join([*margins, halvings])
    digest = hashlib.sha256(f"{FORMAT_VERSION} {renderer_version} {width} {height} {packing}".encode())
    for file in filter(None, (picture.source, picture.pose)):
        hash_with_references(digest, file, set())
    cached = cache / f"{digest.hexdigest()[:32]}.pixels"
    if cached.exists():
        return cached

    command = ["rsvg-convert", "-w", str(width), "-h", str(height), picture.source]
    if picture.pose:
        command += ["-s", picture.pose]
    # Another build may be reading the cache: the file must appear whole.
    with tempfile.TemporaryDirectory(dir=cache) as work:
        png, packed = Path(work) / "picture.png", Path(work) / "picture.pixels"
        for step in (command + ["-o", png], [packer, png, packed, *margins, halvings]):
            result = subprocess.run(step, capture_output=True, check=False)
            if result.returncode != 0:
                raise ArtError(f"{picture.source}: {result.stderr.decode().strip()}")
        packed.chmod(0o644)
        packed.replace(cached)
    return cached


def install(cached, target):
    if target.exists() and target.samefile(cached):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    target.unlink(missing_ok=True)
    try:
        os.link(cached, target)
    except OSError:
        shutil.copyfile(cached, target)


def build(packer, art, output):
    output.mkdir(parents=True, exist_ok=True)
    cache = cache_folder(output)
    version = subprocess.check_output(["rsvg-convert", "--version"], text=True)
    pictures = [each for svg in sorted(art.rglob("*.svg")) for each in pictures_of(art, svg)]
    targets = [output / f"{picture.path}.pixels" for picture in pictures]

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        rendered = pool.map(lambda picture: render(picture, packer, cache, version), pictures)
        for cached, target in zip(rendered, targets):
            install(cached, target)
    for stale in set(output.rglob("*.*")) - set(targets):
        stale.unlink()

    lines = (picture.manifest_line() for picture in pictures)
    (output / "pictures.txt").write_text(MANIFEST_HEADING + "".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("packer", type=Path, metavar="PACK_PICTURE")
    parser.add_argument("art", type=Path, metavar="ART")
    parser.add_argument("output", type=Path, metavar="OUTPUT")
    arguments = parser.parse_args()
    try:
        build(arguments.packer, arguments.art, arguments.output)
    except ArtError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
