#!/usr/bin/env python3
"""Checks the `#include "..."` lines of the program's folders against the
Layers of CONTRIBUTING.md: which folder may include which, and which files of
setupctrls/ may know each other mutually. Prints every include that breaks a
rule and exits 1; prints the components of setupctrls/ with --components.

    python3 scripts/check-includes.py [--components] [root]
"""
import re
import sys
from pathlib import Path

# The rooms of platform/, by what they hold.
PLATFORM = {"platform/toolkit", "platform/formats", "platform/system", "platform/card", "platform/x11"}

# The folders a folder's files may include from (its own besides). Only
# x11/ speaks to the window system: the rest of platform/ and the program
# reach it through its headers, so a port to another one touches x11/ alone.
MAY_INCLUDE = {
    "platform/x11": set(),
    "platform/system": set(),
    "platform/card": set(),
    "platform/toolkit": {"platform/x11"},
    "platform/formats": {"platform/toolkit"},
    "driver": set(),
    "setupctrls": PLATFORM | {"driver"},
    "plan": PLATFORM | {"setupctrls"},
    "app": PLATFORM | {"setupctrls", "plan"},
}

# The files of setupctrls/ (by name, header and source together) that may
# include each other: the board and its circles, the jumpers and the radio
# panel they sit in. Any other include circle is an error.
MUTUAL = [
    {"TBoardImage", "TBoardHighlight"},
    {"TCustomJumper", "TTwoJumper", "TThreeJumper", "TRadioPanel"},
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"|^\s*Q_MOC_INCLUDE\s*\(\s*"([^"]+)"\s*\)')
# Headers of the window system, which only platform/x11/ may include.
WINDOW_SYSTEM = re.compile(r"^\s*#\s*include\s*<((?:xcb|X11)/[^>]+)>")
SOURCES = (".h", ".cpp")


def read_includes(root):
    """Every (file, line number, included name) of the program's folders, the
    folder each of their file names lives in, and every (file, line number,
    header) that includes the window system's headers outside x11/."""
    where = {}
    includes = []
    window_system = []
    for folder in MAY_INCLUDE:
        for path in sorted((root / folder).glob("*")):
            if path.suffix not in SOURCES:
                continue
            if path.name in where:
                sys.exit(f"{path.relative_to(root)}: a second file named {path.name} (includes name files alone)")
            where[path.name] = folder
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match:
                    includes.append((path, number, Path(match.group(1) or match.group(2)).name))
                system = WINDOW_SYSTEM.match(line)
                if system and folder != "platform/x11":
                    window_system.append((path, number, system.group(1)))
    return where, includes, window_system


def components(edges):
    """The strongly connected components of the graph `edges` (node -> set of
    nodes) with more than one node (Tarjan's algorithm)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(edges.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = set()
            while True:
                other = stack.pop()
                on_stack.discard(other)
                component.add(other)
                if other == node:
                    break
            if len(component) > 1:
                found.append(component)

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main(argv):
    show = "--components" in argv
    args = [a for a in argv if a != "--components"]
    root = Path(args[0]) if args else Path(__file__).resolve().parent.parent
    where, includes, window_system = read_includes(root)
    errors = [
        f"{path.relative_to(root)}:{number}: #include <{header}>: only platform/x11/ speaks to the window system"
        for path, number, header in window_system
    ]
    edges = {}
    lines = {}
    for path, number, name in includes:
        folder = path.parent.relative_to(root).as_posix()
        target = where.get(name)
        if target is None:
            continue  # a generated or outside header
        place = f"{path.relative_to(root)}:{number}"
        if target != folder and target not in MAY_INCLUDE[folder]:
            errors.append(f'{place}: #include "{name}": {folder}/ may not include {target}/')
        if folder == target == "setupctrls":
            a, b = path.stem, Path(name).stem
            if a != b:
                edges.setdefault(a, set()).add(b)
                lines.setdefault((a, b), []).append(f'{place}: #include "{name}"')
    circles = components(edges)
    for component in circles:
        if any(component <= allowed for allowed in MUTUAL):
            continue
        errors.append("setupctrls/: an include circle beyond the allowed pairs: " + ", ".join(sorted(component)))
        for a in sorted(component):
            for b in sorted(edges[a] & component):
                errors.extend("    " + line for line in lines[(a, b)])
    if show:
        for component in circles:
            print("component:", ", ".join(sorted(component)))
    for error in errors:
        print(error)
    if errors:
        print("See Layers in CONTRIBUTING.md.")
        return 1
    print(f"{len(includes)} includes follow the Layers of CONTRIBUTING.md.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
