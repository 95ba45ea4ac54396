#!/usr/bin/env python3
"""Counts the X round trips and the waits for the window manager on the
popup's hover path in an xtrace log (written with --timestamps) of a program
moved by bench/ScreenProbe --popup, and prints them as a Markdown table.

A phase begins with the first pointer event at a new place: a show when the
pointer left the place where the program saw it first (where the probe rests
it), a hide when it came back there. A show ends with the first image put
into the window mapped after it began, a hide with that window's unmapping.

A round trip is a request whose reply (or error) comes back before the
client sends anything else on that connection; its cost is the time from the
request to the reply as xtrace saw them (xtrace stamps lines to the
millisecond). A wait for the window manager runs from a
_NET_REQUEST_FRAME_EXTENTS message to the PropertyNotify of
_NET_FRAME_EXTENTS for the same window on the same connection.

Usage: round-trips.py [--shows N] TRACE
  --shows N  fail unless the trace holds N shows and N hides"""

import argparse
import re
import statistics
import sys
from collections import Counter, defaultdict
from dataclasses import dataclass, field

LINE = re.compile(r"^(\d+\.\d+) (\d+):([<>]):([0-9a-f]{4}):(.*)$")
REQUEST = re.compile(r"^\s*\d+: (?:(\S+)-)?Request\((\d+)(?:,(\d+))?\): (\S+) ?(.*)$")
REPLY = re.compile(r"^\d+: (?:Reply to \w+|unexpected Reply)")
EVENT = re.compile(r"^ Event (.*)$")
ROOT_PLACE = re.compile(r"root[-_]x=(-?[\d.]+) root[-_]y=(-?[\d.]+)")
# The argument that tells requests of one kind apart in the table.
MAIN_ARGUMENT = {"InternAtom": "name", "GetProperty": "property", "GetSelectionOwner": "atom", "GetAtomName": "atom"}
# Extension requests xtrace does not decode.
UNDECODED = {("MIT-SHM", "7"): "CreateSegment"}
WM_WAIT = "wait for the window manager's frame extents"


@dataclass
class Line:
    index: int
    time: float
    connection: str
    sent: bool
    sequence: str
    text: str


@dataclass
class Request:
    line: Line
    name: str
    arguments: str


@dataclass
class Phase:
    kind: str
    start: int
    window: str  # a hide's from its beginning, a show's once mapped
    end: int = -1
    start_time: float = 0.0
    end_time: float = 0.0


@dataclass
class Wait:
    index: int
    kind: str
    cost_ms: float


@dataclass
class Figures:
    counts: list = field(default_factory=list)  # per phase: how often each kind occurred
    waited_ms: list = field(default_factory=list)  # per phase: the time of all its waits
    costs: dict = field(default_factory=lambda: defaultdict(list))  # per kind: every cost


def read_lines(path):
    with open(path, encoding="utf-8", errors="replace") as trace:
        for index, text in enumerate(trace):
            match = LINE.match(text.rstrip("\n"))
            if match:
                time, connection, direction, sequence, rest = match.groups()
                yield Line(index, float(time), connection, direction == "<", sequence, rest)


def argument(arguments, key):
    """The value of `key=...` in a request's arguments: an atom's name where
    xtrace knows it, else the value as written."""
    match = re.search(rf"(?<![\w-]){key}=(?:'([^']*)'|0x[0-9a-f]+\(\"([^\"]+)\"\)|([^\s(]+))", arguments)
    return next((group for group in match.groups() if group is not None), "") if match else ""


def parse_request(line):
    match = REQUEST.match(line.text)
    if not match:
        return None
    extension, _, minor, name, arguments = match.groups()
    if extension:
        name = f"{extension} {UNDECODED.get((extension, minor), name)}"
    return Request(line, name, arguments)


def label(request, main_connection, error):
    name = request.name
    if name == "GetInputFocus":
        name += " (sync)"
    elif request.name in MAIN_ARGUMENT:
        name += " " + argument(request.arguments, MAIN_ARGUMENT[request.name])
    if error:
        name += ", answered by an error"
    if request.line.connection != main_connection:
        name += f" (connection {request.line.connection})"
    return name


def waits(lines):
    """The round trips and the waits for the window manager, in trace order."""
    main_connection = lines[0].connection if lines else ""
    last_sent = {}
    requests = {}
    asked = {}
    found = []
    for line in lines:
        if line.sent:
            request = parse_request(line)
            if request:
                last_sent[line.connection] = request
                requests[line.connection, line.sequence] = request
                if request.name == "SendEvent" and '"_NET_REQUEST_FRAME_EXTENTS"' in request.arguments:
                    asked[line.connection, argument(request.arguments, "window")] = line
            continue
        event = EVENT.match(line.text)
        if event:
            wait = frame_extents_arrived(event.group(1), line, asked)
            if wait:
                found.append(wait)
            continue
        error = line.text.startswith("Error")
        request = requests.get((line.connection, line.sequence))
        if (error or REPLY.match(line.text)) and request is last_sent.get(line.connection):
            last_sent.pop(line.connection)
            cost = (line.time - request.line.time) * 1000
            found.append(Wait(request.line.index, label(request, main_connection, error), cost))
    return sorted(found, key=lambda wait: wait.index)


def frame_extents_arrived(event, line, asked):
    if not event.startswith("PropertyNotify") or '"_NET_FRAME_EXTENTS"' not in event:
        return None
    window = re.search(r"window=(\S+)", event).group(1)
    request = asked.pop((line.connection, window), None)
    return Wait(request.index, WM_WAIT, (line.time - request.time) * 1000) if request else None


def phases(lines):
    """The shows and hides, each with the lines it spans."""
    rest = place = None
    found = []
    for line in lines:
        event = EVENT.match(line.text) if not line.sent else None
        moved = ROOT_PLACE.search(event.group(1)) if event else None
        if moved:
            here = tuple(round(float(value)) for value in moved.groups())
            if rest is None:
                rest = place = here
            elif here != place:
                place = here
                popup = next((phase.window for phase in reversed(found) if phase.kind == "show"), "")
                kind, window = ("hide", popup) if here == rest else ("show", "")
                found.append(Phase(kind, line.index, window, start_time=line.time))
        elif found and found[-1].end < 0 and line.sent:
            advance(found[-1], line)
    complete = [phase for phase in found if phase.end >= 0]
    if len(complete) != len(found):
        print(f"round-trips: {len(found) - len(complete)} phase(s) without an end left out", file=sys.stderr)
    return complete


def advance(phase, line):
    """Follows a phase over a request of the program."""
    request = parse_request(line)
    if not request:
        return
    window = argument(request.arguments, "window")
    drawn = argument(request.arguments, "drawable") or argument(request.arguments, "dst-drawable")
    if phase.kind == "hide":
        ended = request.name == "UnmapWindow" and window == phase.window
    elif not phase.window:
        phase.window = window if request.name == "MapWindow" else ""
        ended = False
    else:
        ended = request.name in ("PutImage", "MIT-SHM PutImage", "CopyArea") and drawn == phase.window
    if ended:
        phase.end, phase.end_time = line.index, line.time


def tally(phase_list, wait_list):
    figures = Figures()
    for phase in phase_list:
        inside = [wait for wait in wait_list if phase.start <= wait.index <= phase.end]
        figures.counts.append(Counter(wait.kind for wait in inside))
        figures.waited_ms.append(sum(wait.cost_ms for wait in inside))
        for wait in inside:
            figures.costs[wait.kind].append(wait.cost_ms)
    return figures


def number(value):
    return f"{value:.1f}".removesuffix(".0")


def mean_of(values):
    """The mean of per-phase figures, with their range where they differ."""
    if not values:
        return "0"
    low, high = number(min(values)), number(max(values))
    text = number(statistics.mean(values))
    return text if low == high else f"{text} ({low}–{high})"


def table(shows, hides, wait_list):
    show_figures, hide_figures = tally(shows, wait_list), tally(hides, wait_list)
    first, reshows = show_figures.counts[0], show_figures.counts[1:]
    costs = defaultdict(list)
    for figures in (show_figures, hide_figures):
        for kind, values in figures.costs.items():
            costs[kind] += values
    kinds = sorted(costs, key=lambda kind: (kind == WM_WAIT, -first[kind], -len(costs[kind]), kind))
    rows = ["| kind | first show | re-show | hide | median cost (ms) | mean cost (ms) |", "|---|---|---|---|---|---|"]
    for kind in kinds:
        rows.append(
            f"| {kind} | {first[kind]} | {mean_of([c[kind] for c in reshows])} | "
            f"{mean_of([c[kind] for c in hide_figures.counts])} | "
            f"{statistics.median(costs[kind]):.1f} | {statistics.mean(costs[kind]):.2f} |"
        )
    rows += totals(show_figures, hide_figures, shows, hides)
    return "\n".join(rows)


def lengths_ms(phase_list):
    return [(phase.end_time - phase.start_time) * 1000 for phase in phase_list]


def totals(show_figures, hide_figures, shows, hides):
    def row(name, first, reshows, hides):
        return f"| **{name}** | **{number(first)}** | **{mean_of(reshows)}** | **{mean_of(hides)}** | | |"

    def total(counts, wanted):
        return [sum(n for kind, n in count.items() if wanted(kind)) for count in counts]

    rows = []
    for name, wanted in (
        ("round trips", lambda kind: kind != WM_WAIT),
        ("waits for the window manager", lambda kind: kind == WM_WAIT),
    ):
        first, *reshows = total(show_figures.counts, wanted)
        rows.append(row(name, first, reshows, total(hide_figures.counts, wanted)))
    first, *reshows = show_figures.waited_ms
    rows.append(row("time waited, as xtrace saw it (ms)", first, reshows, hide_figures.waited_ms))
    first, *reshows = lengths_ms(shows)
    rows.append(row("phase length, as xtrace saw it (ms)", first, reshows, lengths_ms(hides)))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("trace")
    parser.add_argument("--shows", type=int, help="fail unless the trace holds this many shows and hides")
    options = parser.parse_args()
    lines = list(read_lines(options.trace))
    phase_list = phases(lines)
    shows = [phase for phase in phase_list if phase.kind == "show"]
    hides = [phase for phase in phase_list if phase.kind == "hide"]
    if not shows or (options.shows and (len(shows), len(hides)) != (options.shows, options.shows)):
        sys.exit(f"round-trips: found {len(shows)} shows and {len(hides)} hides, expected {options.shows or 'some'}")
    print(table(shows, hides, waits(lines)))


if __name__ == "__main__":
    main()
