#!/usr/bin/env regina-python
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds src/knot/data/knot_table.tsv.gz, the knot names looked up by
# HOMFLY-PT polynomial, from the census of prime knots up to 14 crossings
# that Regina ships (examples/knot-census.rga).
#
#   regina-python scripts/make_knot_table.py [census.rga] [output.tsv.gz]
#
# One line per census knot, tab-separated:
#   crossings  regina-name  dt-name  rolfsen-name  homfly-or-hash  volume  symmetry
# The volume is the hyperbolic volume of the complement (SnapPea, from the
# census diagram, 9 decimals), "-" where SnapPea finds no geometric solution
# (torus and satellite knots). The symmetry is known for the knots of
# Rolfsen's table: "amphichiral" for those that are their own mirror image,
# "chiral" for the others; "-" (not known) beyond.
# The HOMFLY-PT polynomial (Regina's homflyAZ as text) is given in full for
# knots up to 10 crossings, whose products the identification searches for
# sums; beyond that as the FNV-1a 64-bit hash of that text, in hex.
#
# Rolfsen names come from src/knot/data/rolfsen-braids.tsv (the 249 prime
# knots up to 10 crossings as closed braids): the census knot of that
# crossing number with the closure's HOMFLY-PT, or its mirror's (Rolfsen fixed
# no chirality), and the closure's hyperbolic volume takes the name. Exactly
# one census knot must match each braid, and no census knot two braids.
import gzip
import os
import re
import sys

import regina

# regina-python runs the script without __file__: run it from the repository.
ROOT = os.getcwd()
CENSUS = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/regina-normal/examples/knot-census.rga'
OUTPUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, 'src/knot/data/knot_table.tsv.gz')
FULL_UP_TO = 10


def fnv1a64(text):
    h = 0xcbf29ce484222325
    for b in text.encode('utf-8'):
        h ^= b
        h = (h * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return '%016x' % h


def braid_closure(strands, word):
    """Oriented Gauss code tokens of the closure of a braid word."""
    tokens = []
    position, start = 0, 0
    while True:
        for k, letter in enumerate(word):
            i = abs(letter) - 1  # the crossing swaps positions i and i+1
            if position not in (i, i + 1):
                continue
            positive = letter > 0
            # A positive generator's over strand moves from i to i+1.
            over = (position == i) == positive
            if over:
                tokens.append(('+<' if positive else '+>') + str(k + 1))
            else:
                tokens.append(('->' if positive else '-<') + str(k + 1))
            position = i + 1 if position == i else i
        if position == start:
            break
    return tokens


# The knots up to 10 crossings that are their own mirror image (8_17 only
# with its orientation reversed).
AMPHICHIRAL = {'4_1', '6_3', '8_3', '8_9', '8_12', '8_17', '8_18', '10_17', '10_33', '10_37',
               '10_43', '10_45', '10_79', '10_81', '10_88', '10_99', '10_109', '10_115',
               '10_118', '10_123'}


def table_braids():
    path = os.path.join(ROOT, 'src/knot/data/rolfsen-braids.tsv')
    for line in open(path):
        if line.startswith('#') or not line.strip():
            continue
        name, strands, word = (line.rstrip('\n').split('\t') + [''])[:3]
        if name == '0_1':
            continue
        yield name, int(strands), [int(x) for x in word.split()]


def volume_of(link):
    """The hyperbolic volume, or None without a geometric solution."""
    snappea = regina.SnapPeaTriangulation(link)
    # Another triangulation of the same complement often solves where the
    # first did not.
    for attempt in range(8):
        if snappea.solutionType() == regina.SnapPeaTriangulation.geometric_solution:
            return snappea.volume()
        snappea.randomize()
    return None


def main():
    census = regina.open(CENSUS)
    if census is None:
        sys.exit('cannot read the census ' + CENSUS)
    knots = []
    for packet in census.descendants():
        if not isinstance(packet, regina.PacketOfLink):
            continue
        label = packet.label()
        match = re.match(r'(\S+)(?: \(DT: (\S+)\))?$', label)
        if not match:
            sys.exit('unexpected census label ' + label)
        knots.append({'regina': match.group(1), 'dt': match.group(2) or '',
                      'crossings': packet.size(), 'homfly': str(packet.homflyAZ()),
                      'rolfsen': '', 'volume': volume_of(packet)})

    by_homfly = {}
    for knot in knots:
        by_homfly.setdefault((knot['crossings'], knot['homfly']), []).append(knot)
    named = 0
    for name, strands, word in table_braids():
        crossings = int(name.split('_')[0])
        link = regina.Link.fromOrientedGauss(braid_closure(strands, word))
        mirror = regina.Link(link)
        mirror.reflect()
        found = []
        for poly in {str(link.homflyAZ()), str(mirror.homflyAZ())}:
            found += by_homfly.get((crossings, poly), [])
        volume = volume_of(link)
        # SnapPea may find no geometric solution for one diagram of a
        # hyperbolic knot: volumes part knots only where both are known.
        found = [k for k in found if volume is None or k['volume'] is None or
                 abs(k['volume'] - volume) < 1e-6]
        if len(found) != 1 or found[0]['rolfsen']:
            sys.exit('%s: %d census knots match, expected 1' % (name, len(found)))
        if name in AMPHICHIRAL and str(link.homflyAZ()) != str(mirror.homflyAZ()):
            sys.exit('%s: listed as amphichiral, but its HOMFLY-PT is not' % name)
        found[0]['rolfsen'] = name
        named += 1

    missing = sum(1 for k in knots if 'h_' in k['regina'] and k['volume'] is None)
    print('%d hyperbolic census knots without a geometric solution' % missing)
    rows = []
    for knot in knots:
        poly = knot['homfly'] if knot['crossings'] <= FULL_UP_TO else 'h' + fnv1a64(knot['homfly'])
        volume = '-' if knot['volume'] is None else '%.9f' % knot['volume']
        symmetry = ('amphichiral' if knot['rolfsen'] in AMPHICHIRAL else
                    'chiral' if knot['rolfsen'] else '-')
        rows.append('\t'.join([str(knot['crossings']), knot['regina'], knot['dt'],
                               knot['rolfsen'], poly, volume, symmetry]))
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    temporary = OUTPUT + '.part'
    with gzip.GzipFile(temporary, 'wb', mtime=0) as out:
        out.write(('\n'.join(rows) + '\n').encode('utf-8'))
    os.replace(temporary, OUTPUT)
    if named != 249:
        sys.exit('%d Rolfsen names, expected 249' % named)
    print('%d knots, %d with Rolfsen names, written to %s' % (len(rows), named, OUTPUT))


main()
