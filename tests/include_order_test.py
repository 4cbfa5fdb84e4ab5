#!/usr/bin/python3
"""Includes follow the order of src/'s folders and of the rooms inside them,
and no two units (a header and its source file) include each other, directly
or around a loop.

    include_order_test.py SRC_DIR

A file may include headers of its own room, of the rooms before it in its
folder, and of the folders before its own. Files directly in a folder with
rooms stand below every room.
"""
import os
import re
import sys

# Lowest first.
FOLDERS = ["scene", "curve", "knot", "io", "mesh", "diagram", "render", "ui", "cli", "python"]
ROOMS = {
    "knot": ["", "data", "geometry", "invariants", "table", "analysis", "words", "census", "fourier", "module"],
    "ui": ["", "form", "launch", "common", "dialog", "res", "document", "knot", "help", "exports",
           "settings_window", "app", "translations"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def place(path):
    """(folder rank, room rank) of a path relative to src/."""
    parts = path.split("/")
    folder = parts[0]
    if folder not in FOLDERS:
        raise ValueError(f"{path}: the folder {folder!r} is not in the order of src/'s folders")
    rooms = ROOMS.get(folder)
    if rooms is None:
        return FOLDERS.index(folder), 0
    room = parts[1] if len(parts) > 2 else ""
    if room not in rooms:
        raise ValueError(f"{path}: the room {folder}/{room} is not in the order of {folder}'s rooms")
    return FOLDERS.index(folder), rooms.index(room)


def read_includes(src):
    includes = {}
    for root, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src)
            with open(full, encoding="utf-8") as f:
                text = f.read()
            includes[rel] = [i for i in INCLUDE.findall(text)
                             if os.path.exists(os.path.join(src, i))]
    return includes


def order_faults(includes):
    faults = []
    for path, targets in sorted(includes.items()):
        here = place(path)
        for target in targets:
            there = place(target)
            if there[0] > here[0] or (there[0] == here[0] and there[1] > here[1]):
                faults.append(f"{path} includes {target}, which stands above it")
    return faults


def unit(path):
    return os.path.splitext(path)[0]


def cycles(includes):
    """The strongly connected groups of more than one unit (Tarjan)."""
    graph = {}
    for path, targets in includes.items():
        edges = graph.setdefault(unit(path), set())
        edges.update(unit(t) for t in targets if unit(t) != unit(path))
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        # Iterative, so a long chain of includes cannot exhaust Python's stack.
        work = [(node, iter(sorted(graph.get(node, ()))))]
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        while work:
            current, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[current] = min(low[current], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[current])
            if low[current] == index[current]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == current:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(groups)


def main():
    src = sys.argv[1]
    try:
        includes = read_includes(src)
        faults = order_faults(includes)
    except ValueError as error:
        print(error)
        return 1
    faults += ["include cycle: " + " <-> ".join(group) for group in cycles(includes)]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    units = len({unit(p) for p in includes})
    edges = sum(len(t) for t in includes.values())
    print("folders, lowest first: " + " < ".join(FOLDERS))
    for folder, rooms in ROOMS.items():
        print(f"rooms of {folder}/: " + " < ".join(r or "(top level)" for r in rooms))
    print(f"{len(includes)} files, {units} units, {edges} includes of our headers: "
          "none against the order, no include cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
