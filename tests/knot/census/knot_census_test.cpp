// The census's answers depend on the curve alone: the same chamber analysed
// at any point inside it, on any thread, gives the same type, at every
// frequency the census accepts.
#include "knot/census/knot_census.h"
#include "knot/geometry/phase_chambers.h"
#include "knot/invariants/knot_invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

using namespace vorla;

namespace {

// A fixed sequence of numbers in [0, 1), the same on every machine.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed = 42) : m_state(seed) {}
    double Next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state;
};

// Points strictly inside a chamber: between its centre (its widest point)
// and its corners; a chamber's pieces are convex.
std::vector<PhasePoint> InteriorPoints(const PhaseChamber& chamber, int count, Sequence& random) {
    std::vector<PhasePoint> points;
    const std::vector<PhasePoint>& piece = chamber.pieces.front();
    const PhasePoint c = chamber.centre;
    for (int k = 0; k < count; ++k) {
        const PhasePoint corner = piece[std::size_t(random.Next() * double(piece.size()))];
        // A corner of a piece cut by the torus's edge is wrapped next to the centre.
        const double dx = corner.dx + 360.0 * std::round((c.dx - corner.dx) / 360.0);
        const double dy = corner.dy + 360.0 * std::round((c.dy - corner.dy) / 360.0);
        const double t = 0.05 + 0.85 * random.Next();
        points.push_back({std::fmod(c.dx + t * (dx - c.dx) + 360.0, 360.0),
                          std::fmod(c.dy + t * (dy - c.dy) + 360.0, 360.0)});
    }
    return points;
}

ChamberRecord RecordAt(const std::array<int, 3>& n, PhasePoint point) {
    PhaseChamber probe;
    probe.phase = point;
    return AnalyseChambers(n, {probe}, false).front();
}

} // namespace

struct LargeTriple {
    std::array<int, 3> n;
    int sampledChambers;
    // Whether its diagrams are small enough to analyse; those beyond the
    // limit must say so, never pass for a type.
    bool analysed = true;
};

// As gtest prints a case: its triple (not its bytes, padding included).
void PrintTo(const LargeTriple& triple, std::ostream* out) {
    *out << triple.n[0] << "," << triple.n[1] << "," << triple.n[2];
}

class CensusOfLargeTriples : public testing::TestWithParam<LargeTriple> {};

TEST_P(CensusOfLargeTriples, EveryPointInsideAChamberGivesTheChambersType) {
    const auto [n, sampled, analysed] = GetParam();
    const std::vector<PhaseChamber> chambers = PhaseChambers(n);
    std::int64_t denominator = 1;
    for (const PhaseChamber& c : chambers)
        denominator = std::lcm(denominator, c.areaDenominator);
    std::int64_t numerator = 0;
    for (const PhaseChamber& c : chambers)
        numerator += c.areaNumerator * (denominator / c.areaDenominator);
    EXPECT_EQ(numerator, denominator) << "the chambers' areas sum to the torus";

    const ChamberLocator locate(n);
    Sequence random;
    for (int s = 0; s < sampled; ++s) {
        const std::size_t index = std::size_t(random.Next() * double(chambers.size()));
        const PhaseChamber& chamber = chambers[index];
        const ChamberRecord own = AnalyseChambers(n, {chamber}, false).front();
        EXPECT_EQ(own.status, "knot") << "chamber " << index;
        EXPECT_FALSE(own.key.empty()) << "chamber " << index << " is a knot, never 'not a knot'";
        if (analysed) {
            EXPECT_NE(own.key, kUnidentifiedKey) << "chamber " << index;
        } else {
            EXPECT_EQ(own.key, kUnidentifiedKey) << "chamber " << index;
            EXPECT_NE(own.type.name.find("more than 1000 crossings"), std::string::npos)
                << own.type.name;
        }
        for (const PhasePoint p : InteriorPoints(chamber, 5, random)) {
            ASSERT_EQ(locate(p), int(index)) << p.dx << ", " << p.dy;
            const ChamberRecord there = RecordAt(n, p);
            EXPECT_EQ(there.key, own.key) << "chamber " << index << " at " << p.dx << ", " << p.dy;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Census, CensusOfLargeTriples,
                         testing::Values(LargeTriple{{5, 7, 11}, 6}, LargeTriple{{19, 20, 21}, 3},
                                         LargeTriple{{23, 29, 31}, 3, false},
                                         LargeTriple{{97, 98, 99}, 3, false}),
                         // Named by the triple, so that each is a test of its own to ctest
                         // (by its bytes, all four had one name).
                         [](const testing::TestParamInfo<LargeTriple>& info) {
                             const auto& n = info.param.n;
                             return "frequency_" + std::to_string(n[0]) + "_" +
                                    std::to_string(n[1]) + "_" + std::to_string(n[2]);
                         });

// Every chamber of 2,5,7 (where 10_1 once split in two by a volume SnapPea
// missed at one point): its own point and three more inside give one key.
namespace {

// Chambers whose own point and three more inside do not all give one key,
// looked at on two threads, each chamber's points from a generator of its own.
std::vector<std::string> ChambersOfMoreThanOneKey(const std::array<int, 3>& n) {
    const std::vector<PhaseChamber> chambers = PhaseChambers(n);
    std::vector<std::string> split[2];
    const auto look = [&](std::size_t first) {
        for (std::size_t index = first; index < chambers.size(); index += 2) {
            const ChamberRecord own = AnalyseChambers(n, {chambers[index]}, false).front();
            Sequence random(index);
            for (const PhasePoint p : InteriorPoints(chambers[index], 3, random))
                if (const ChamberRecord there = RecordAt(n, p); there.key != own.key)
                    split[first].push_back("chamber " + std::to_string(index) + " at " +
                                           std::to_string(p.dx) + ", " + std::to_string(p.dy) +
                                           ": " + there.key + " against " + own.key);
        }
    };
    std::thread other(look, std::size_t(1));
    look(0);
    other.join();
    split[0].insert(split[0].end(), split[1].begin(), split[1].end());
    return split[0];
}

} // namespace

TEST(Census, EveryChamberOf257GivesOneKeyWhereverItIsAnalysed) {
    EXPECT_EQ(ChambersOfMoreThanOneKey({2, 5, 7}), std::vector<std::string>{});
}

// The same over the 11,13,17 torus, where a diagram once simplified to 106
// crossings at one point of a chamber and 99 at another: 45 minutes
// on two cores, so it is run by hand (--gtest_also_run_disabled_tests).
TEST(Census, DISABLED_EveryChamberOf11_13_17GivesOneKeyWhereverItIsAnalysed) {
    EXPECT_EQ(ChambersOfMoreThanOneKey({11, 13, 17}), std::vector<std::string>{});
}

TEST(Census, ThreadsAndRepeatsGiveTheSameRecords) {
    const std::vector<std::array<int, 3>> triples = CensusTriples(6);
    const auto text = [](std::vector<ChamberRecord> records) {
        std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            return std::tie(a.frequency, a.chamber) < std::tie(b.frequency, b.chamber);
        });
        std::string all;
        for (const ChamberRecord& r : records)
            all += std::to_string(r.chamber) + " " + r.key + " " + r.type.name + "\n";
        return all;
    };
    const std::string one = text(RunCensusTriples(triples, 1));
    EXPECT_EQ(text(RunCensusTriples(triples, 2)), one);
    EXPECT_EQ(text(RunCensusTriples(triples, 3)), one);
    EXPECT_NE(one.find("volume 2.828122"), std::string::npos) << "5_2's volume keys its type";
}

// Types that differ only by an invariant one of them lacks are one type,
// shown at the point that has it; a knot named outright is never folded
// into another (5_1 has no volume, 10_132 shares its polynomials and has one).
TEST(Census, ATypeLackingAnInvariantIsTheOneTypeThatHasIt) {
    const auto record = [](int chamber, CensusType type) {
        ChamberRecord r;
        r.frequency = {3, 4, 5};
        r.chamber = chamber;
        r.areaNumerator = 1;
        r.areaDenominator = 10;
        r.status = "knot";
        r.type = std::move(type);
        r.key = CensusTypeKey(r.type);
        return r;
    };
    const std::string notInTable = "not in the table";
    const CensusType full{{"1", "-3", "1"}, "7", "x^2 y^2 + 1", notInTable, {}, 40, "12.345678"};
    CensusType noVolume = full, noAlexander = full, otherVolume = full;
    noVolume.volume.clear();
    noVolume.homfly.clear(); // beyond 40 crossings
    noVolume.simplifiedCrossings = 42;
    noAlexander.alexander.clear();
    otherVolume.volume = "9.999999";
    CensusType torus{{"1", "-1", "1", "-1", "1"}, "5", "x^4 y^4 + 1", "5_1", {"5_1"}, 5, ""};
    CensusType hyperbolic = torus;
    hyperbolic.name = notInTable;
    hyperbolic.candidates = {};
    hyperbolic.volume = "8.000000";

    CensusTally tally;
    for (const ChamberRecord& r : {record(0, noVolume), record(1, full), record(2, noAlexander),
                                   record(3, torus), record(4, hyperbolic)})
        tally.Add(r);
    const CensusResult census = tally.Finish(1);
    ASSERT_EQ(census.entries.size(), 3u);
    const auto entry = [&](const std::string& volume) {
        return *std::find_if(census.entries.begin(), census.entries.end(),
                             [&](const CensusEntry& e) { return e.type.volume == volume; });
    };
    EXPECT_EQ(entry("12.345678").chambers, 3);
    EXPECT_DOUBLE_EQ(entry("12.345678").area, 0.3);
    EXPECT_EQ(entry("12.345678").type.simplifiedCrossings, 40);
    EXPECT_EQ(entry("").type.name, "5_1");
    EXPECT_EQ(entry("8.000000").chambers, 1);

    // A point where only the volume was missed, farther from its walls: it
    // shows the type, with the volume filled in.
    CensusType volumeMissed = full;
    volumeMissed.volume.clear();
    ChamberRecord farther = record(5, volumeMissed);
    farther.marginDegrees = 5.0;
    CensusTally withIt;
    for (const ChamberRecord& r : {record(1, full), farther})
        withIt.Add(r);
    const std::vector<CensusEntry> shown = withIt.Finish(1).entries;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].marginDegrees, 5.0);
    EXPECT_EQ(shown[0].type.volume, "12.345678");
    EXPECT_EQ(shown[0].chambers, 2);

    // Beyond the polynomials' limit, a point without the volume is the
    // type of the points with it; one lacking both goes on to the full type.
    CensusType onlyAlexander = noVolume; // no HOMFLY-PT, no volume
    CensusType noHomfly = full;
    noHomfly.homfly.clear();
    CensusTally beyond;
    for (const ChamberRecord& r : {record(1, noHomfly), record(2, onlyAlexander)})
        beyond.Add(r);
    ASSERT_EQ(beyond.Finish(1).entries.size(), 1u);
    EXPECT_EQ(beyond.Finish(1).entries[0].chambers, 2);
    beyond.Add(record(3, full));
    ASSERT_EQ(beyond.Finish(1).entries.size(), 1u);
    EXPECT_EQ(beyond.Finish(1).entries[0].chambers, 3);

    // Two fuller types the lacking one could be: it stays apart.
    tally.Add(record(5, otherVolume));
    EXPECT_EQ(tally.Finish(1).entries.size(), 5u);

    // Unless the two are a knot and its mirror image: the chambers beyond
    // the polynomials' limit are then mirror pairs, half of them each.
    CensusType mirror = full;
    mirror.homfly = MirrorHomflyText(full.homfly);
    ASSERT_NE(mirror.homfly, full.homfly);
    CensusTally pair;
    ChamberRecord both = record(2, noHomfly);
    both.chambers = 4;
    for (const ChamberRecord& r : {record(0, full), record(1, mirror), both})
        pair.Add(r);
    const CensusResult split = pair.Finish(1);
    ASSERT_EQ(split.entries.size(), 2u);
    for (const CensusEntry& e : split.entries) {
        EXPECT_EQ(e.chambers, 3) << e.type.homfly;
        EXPECT_DOUBLE_EQ(e.area, 0.15) << e.type.homfly;
    }
}
