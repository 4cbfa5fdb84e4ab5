#!/usr/bin/python3
"""Writes src/knot/data/smooth_knots.tsv: a smooth curve for every knot of
Rolfsen's table and its mirror image.

Usage: make_smooth_table.py VORLA3D_CLI OUTPUT [--census FILE] [--fourier FILE]

For each knot, and each sum of two of them of up to 9 crossings: the Lissajous curve of the census up to frequency 17 when its
strands are at least 1% of the largest amplitude apart; else (and also when
the Lissajous curve is thinner) the curve fourier-search finds. The mirror
image of a chiral knot whose polynomials equal its own, which the engine
cannot tell apart from it, gets the knot's curve upside down. Every curve is
named again by `vorla3d-cli knot` before it is written. The census and the
search are run unless their JSON is given (knot --census --json, and
fourier-search --json, one line a knot).
"""
import argparse
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BRAIDS = os.path.join(ROOT, "src", "knot", "data", "rolfsen-braids.tsv")
CENSUS_BOUND = 17
SEARCH = ["--candidates", "48", "--max-z-frequency", "12", "--max-patterns", "2097152"]
PRINTABLE = 0.01
SUM_CROSSINGS = 9


def run(cli, *arguments):
    return subprocess.run([cli, *arguments], check=False, capture_output=True, text=True)


def table_names():
    names = []
    for line in open(BRAIDS):
        if line.startswith("#") or not line.strip():
            continue
        name = line.split("\t")[0]
        if name != "0_1":
            names += [name, "mirror image of " + name]
    return names


def sum_names():
    """Sums of two knots of the table (or their mirror images) of at most
    SUM_CROSSINGS crossings in all; fourier-search names each one way."""
    knots = [n for n in table_names() if not n.startswith("mirror")]
    crossings = lambda name: int(name.split("_")[0])
    both = lambda name: [name, "mirror image of " + name]
    names = []
    for i, a in enumerate(knots):
        for b in knots[i:]:
            if crossings(a) + crossings(b) <= SUM_CROSSINGS:
                names += [f"{x} # {y}" for x in both(a) for y in both(b)]
    return names


def flags(entry):
    joined = lambda values: ",".join(format_number(v) for v in values)
    words = ["--frequency", joined(entry["frequency"]), "--phase", joined(entry["phase"]),
             "--amplitude", joined(entry["amplitude"])]
    for term in entry["z_terms"]:
        words += ["--z-term", joined(term)]
    return words


def format_number(value):
    # Six decimals at most, as the search rounds them: 6.5040000000000004 is 6.504.
    value = round(float(value), 6) + 0.0
    return repr(value).removesuffix(".0") if value == int(value) else repr(value)


def analyse(cli, entry):
    printed = run(cli, "knot", "--json", *flags(entry))
    if printed.returncode != 0:
        sys.exit(f"knot {' '.join(flags(entry))}: {printed.stderr}")
    return json.loads(printed.stdout)


def upside_down(entry):
    flipped = dict(entry)
    flipped["amplitude"] = entry["amplitude"][:2] + [-entry["amplitude"][2]]
    flipped["z_terms"] = [[-a, f, p] for a, f, p in entry["z_terms"]]
    return flipped


def line(name, entry, clearance, reflected):
    joined = lambda values: ",".join(format_number(v) for v in values)
    terms = ";".join(joined(t) for t in entry["z_terms"]) or "-"
    kind = "fourier" if entry["z_terms"] else "lissajous"
    return "\t".join([name, kind, joined(entry["frequency"]), joined(entry["phase"]),
                      joined(entry["amplitude"]), terms, f"{clearance:.6g}",
                      "reflected" if reflected else "-"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli")
    parser.add_argument("output")
    parser.add_argument("--census")
    parser.add_argument("--fourier")
    args = parser.parse_args()

    if args.census:
        census = json.load(open(args.census))
    else:
        census = json.loads(run(args.cli, "knot", "--census", "--max-frequency",
                                str(CENSUS_BOUND), "--json").stdout)
    if args.fourier:
        fourier_lines = open(args.fourier).read().splitlines()
    else:
        fourier_lines = run(args.cli, "fourier-search", *table_names(), *sum_names(), "--json",
                            *SEARCH).stdout.splitlines()
    fourier = {}
    order = []
    for text in fourier_lines:
        answer = json.loads(text)
        order.append(answer["name"])
        if answer["found"]:
            fourier[answer["name"]] = answer
    lissajous = {t["name"]: t for t in census["types"]}

    rows, missing, counts = [], [], {}
    for name in order:
        entries = []
        if name in lissajous:
            t = lissajous[name]
            entry = {"frequency": t["frequency"], "phase": t["phase"],
                     "amplitude": [100, 100, 100], "z_terms": []}
            analysis = analyse(args.cli, entry)
            clearance = (analysis["clearance"] or {}).get("fraction", 0)
            if analysis["identity"]["text"] == name:
                entries.append((entry, clearance, False))
        if not any(c >= PRINTABLE for _, c, _ in entries) and name in fourier:
            entries.append((fourier[name], fourier[name]["clearance"], False))
        base = name.removeprefix("mirror image of ")
        if not entries and base != name and "#" not in name:
            for entry, clearance, _ in [e for e in rows_of(rows, base)]:
                entries.append((upside_down(entry), clearance, True))
        if not entries:
            missing.append(name)
        for entry, clearance, reflected in entries:
            if not reflected and entry["z_terms"]:
                named = analyse(args.cli, entry)["identity"]["text"]
                if named != name:
                    sys.exit(f"{name}: the search's curve is named {named}")
            rows.append((name, entry, clearance, reflected))
        printable = [e for e in entries if e[1] >= PRINTABLE]
        best = (printable or entries or [None])[0]
        if best:
            counts[len(best[0]["z_terms"])] = counts.get(len(best[0]["z_terms"]), 0) + 1

    with open(args.output + ".partial", "w") as out:
        out.write("# A smooth curve for each knot of Rolfsen's table and its mirror image, made by\n"
                  "# scripts/make_smooth_table.py: name, lissajous or fourier, frequencies nx,ny,nz,\n"
                  "# phases in degrees, amplitudes in percent, z terms amplitude,frequency,phase\n"
                  "# (- for none), the strands' clearance in parts of the largest amplitude, and\n"
                  "# 'reflected' for a mirror image given as its knot's curve upside down.\n")
        for name, entry, clearance, reflected in rows:
            out.write(line(name, entry, clearance, reflected) + "\n")
    os.replace(args.output + ".partial", args.output)
    print("knots by the terms of their printable curve:",
          ", ".join(f"{k}: {counts[k]}" for k in sorted(counts)))
    if missing:
        print("no curve:", ", ".join(missing))


def rows_of(rows, name):
    return [(entry, clearance, reflected) for n, entry, clearance, reflected in rows if n == name]


if __name__ == "__main__":
    main()
