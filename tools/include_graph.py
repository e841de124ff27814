#!/usr/bin/env python3
"""Derives the include graph of the sources from a build's compile_commands.json and checks it.

Each translation unit's quoted includes are resolved as the compiler resolves them: the
including file's own folder first, then the unit's -I folders in order. The graph has one node
per source file. The check fails on

  * an include that points up the layers  app -> calculators -> window pieces -> common
    (app/ is included by nothing below it; a calculator includes no other calculator; the
    window pieces are common/gui/ and the history window);
  * a circle of includes between files;
  * a header of the sources included under two spellings ("cancel.h" and "common/cancel.h").

Usage: include_graph.py BUILD_DIR [SOURCE_DIR]   prints the graph by folder, then the faults.
"""

import json
import os
import re
import shlex
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)

# Layers from the bottom up. Files under tools/, fuzz/, tests/ and bench/ stand above them all.
WINDOW_PIECES = ("common/gui/", "history/history_window")
CALCULATORS = ("standard", "scientific", "programmer", "converter", "precise")
TOP = ("tools", "fuzz", "tests", "bench")
LAYER_NAMES = ["common", "window pieces", "calculator", "app", "top"]


def layer(path):
    """(rank, group) of a source path relative to the source folder."""
    folder = path.split("/", 1)[0]
    if folder in TOP:
        return 4, folder
    if folder == "app":
        return 3, folder
    if folder in CALCULATORS:
        return 2, folder
    if path.startswith(WINDOW_PIECES):
        return 1, "window pieces"
    return 0, "common"


def units(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        for entry in json.load(f):
            args = entry.get("arguments") or shlex.split(entry["command"])
            dirs = []
            for i, arg in enumerate(args):
                if arg == "-I" and i + 1 < len(args):
                    dirs.append(args[i + 1])
                elif arg.startswith("-I") and len(arg) > 2:
                    dirs.append(arg[2:])
            yield os.path.realpath(entry["file"]), [
                os.path.realpath(os.path.join(entry["directory"], d)) for d in dirs]


def includes(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8", errors="replace") as f:
            cache[path] = INCLUDE.findall(f.read())
    return cache[path]


def build_graph(build_dir, source_dir, spellings=None):
    """Edges between source files (paths relative to source_dir) over every unit of the build;
    `spellings` gathers, for each header, the include texts that reach it."""
    edges = set()
    spellings = spellings if spellings is not None else defaultdict(set)
    def inside(path):  # a source file, not one the build generated
        return path.startswith(source_dir + os.sep) and not path.startswith(build_dir + os.sep)

    for unit, dirs in units(build_dir):
        if not inside(unit):
            continue
        seen, todo = {unit}, [unit]
        while todo:
            current = todo.pop()
            for name in includes(current):
                for folder in [os.path.dirname(current)] + dirs:
                    target = os.path.realpath(os.path.join(folder, name))
                    if os.path.isfile(target):
                        break
                else:
                    continue  # a system or generated header
                if not inside(target):
                    continue
                edges.add((os.path.relpath(current, source_dir), os.path.relpath(target, source_dir)))
                spellings[os.path.relpath(target, source_dir)].add(name)
                if target not in seen:
                    seen.add(target)
                    todo.append(target)
    return edges


def circles(edges):
    """The strongly connected groups of more than one file (Tarjan), and files including themselves."""
    graph = defaultdict(list)
    for a, b in edges:
        graph[a].append(b)
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in graph[node]:
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1 or (node, node) in edges:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def upward(edges):
    faults = []
    for a, b in sorted(edges):
        (rank_a, group_a), (rank_b, group_b) = layer(a), layer(b)
        if rank_a == 4:
            continue
        if rank_b > rank_a or (rank_a == rank_b == 2 and group_a != group_b):
            faults.append(f"{a} ({LAYER_NAMES[rank_a]}) includes {b} ({LAYER_NAMES[rank_b]})")
    return faults


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    build_dir = os.path.realpath(sys.argv[1])
    source_dir = os.path.realpath(sys.argv[2] if len(sys.argv) == 3 else
                                  os.path.join(os.path.dirname(__file__), ".."))
    spellings = defaultdict(set)
    edges = build_graph(build_dir, source_dir, spellings)
    by_folder = defaultdict(int)
    for a, b in edges:
        fa, fb = os.path.dirname(a) or ".", os.path.dirname(b) or "."
        if fa != fb:
            by_folder[(fa, fb)] += 1
    print(f"{len(edges)} includes between {len({x for e in edges for x in e})} files")
    print("folder -> folder (number of includes):")
    for (fa, fb), count in sorted(by_folder.items()):
        print(f"  {fa} -> {fb} ({count})")
    by_layer = defaultdict(int)
    for a, b in edges:
        (rank_a, group_a), (rank_b, group_b) = layer(a), layer(b)
        if rank_a != 4 and (rank_a, group_a) != (rank_b, group_b):
            by_layer[(LAYER_NAMES[rank_a], LAYER_NAMES[rank_b])] += 1
    print("layer -> layer, tools and tests left out (number of includes):")
    for (la, lb), count in sorted(by_layer.items()):
        print(f"  {la} -> {lb} ({count})")
    faults = upward(edges)
    found = circles(edges)
    for fault in faults:
        print("UPWARD:", fault)
    for group in found:
        print("CIRCLE:", " -> ".join(group))
    twice = sorted((header, sorted(names)) for header, names in spellings.items() if len(names) > 1)
    for header, names in twice:
        print("SPELLINGS:", header, "is included as", " and ".join(f'"{n}"' for n in names))
    print(f"{len(faults)} upward includes, {len(found)} circles, {len(twice)} headers spelt twice")
    return 1 if faults or found or twice else 0


if __name__ == "__main__":
    sys.exit(main())
