#pragma once

#include "knot/census/census_triples.h"
#include "knot/geometry/phase_chambers.h"
#include "knot/table/knot_identity.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

class KnotAnswers;

struct PhaseChamber;

// Every knot type among the curves with pairwise coprime whole frequencies
// up to a bound (each triple once up to the order of the axes, nx <= ny <= nz)
// and dz = 0 (shifting t moves all three phases, so one may be fixed). The
// (dx, dy) torus of each triple is cut into the chambers of its walls
// (phase_chambers.h), inside which the knot type cannot change, and one point
// of each chamber is analysed: the census is exact, nothing is sampled.
// Chambers that the curve's own symmetries carry onto each other (shifts of t
// by 360 / nz degrees, t -> -t) hold the same curve and are analysed once.

// What a knot type is known by in the census: its invariants and names.
struct CensusType {
    std::vector<std::string> alexander;
    std::string determinant;
    std::string homfly;                  // as Regina prints it
    std::string name;                    // the identity in words ("mirror image of 7_4")
    std::vector<std::string> candidates; // every name the invariants allow
    int simplifiedCrossings = 0;
    std::string volume; // the hyperbolic volume, six decimals; empty when there is none
};

// What tells knot types apart: HOMFLY-PT where computed, the hyperbolic
// volume and the Alexander polynomial together ("-" for what is missing), so
// that a type without polynomials is still told apart by its volume.
std::string CensusTypeKey(const CensusType& type);
// The identity the table gives a type's invariants, worked out again from
// them, when they are enough to give one: a HOMFLY-PT polynomial, or a
// diagram too large to have one. What a census part must agree with, and
// what a type's name is made from when an invariant is filled in.
std::optional<KnotIdentity> IdentityOfType(const CensusType& type);

// The key of knots whose diagrams are too large to analyse: one group, never
// counted as a type.
inline constexpr const char* kUnidentifiedKey = "not identified";

// One class of chambers of one triple, analysed at one point.
struct ChamberRecord {
    std::array<int, 3> frequency = {1, 1, 1};
    int chamber = 0;  // the class's first chamber, an index into PhaseChambers
    int chambers = 1; // how many the class holds
    // Their area together, as a fraction of the torus.
    std::int64_t areaNumerator = 0;
    std::int64_t areaDenominator = 1;
    std::array<double, 3> phase = {0, 0, 0}; // degrees, the point analysed
    double marginDegrees = 0.0;              // from it to the nearest wall
    std::string status;                      // StatusName of the analysis
    std::string key;                         // CensusTypeKey of the type; empty when not a knot
    CensusType type;
    // The identity the type's name was worded from, so that a window may word
    // it in the reader's language; not kept in census parts.
    std::shared_ptr<const KnotIdentity> identity;
};

struct CensusEntry {
    CensusType type;
    std::array<int, 3> frequency; // the smallest that gives it
    std::array<double, 3> phase;  // degrees: the chamber of that triple farthest from its walls
    double marginDegrees = 0.0;
    long chambers = 0; // over every triple
    double area = 0.0; // summed over the triples, each torus counting 1
};

struct CensusResult {
    std::vector<CensusEntry> entries; // simplest first: fewest crossings, then determinant
    long triples = 0;
    long chambers = 0;    // over every triple
    long analysed = 0;    // chamber classes analysed
    double otherArea = 0; // of chambers whose curve is not a knot (flat), in tori
    // Knots whose diagrams were too large to analyse.
    long unidentifiedChambers = 0;
    double unidentifiedArea = 0;
};

// The seconds a triple's analyses take on one core, estimated from its
// chamber classes and its crossings: the same model balances the shards and
// tells what a census will take.
double TripleCost(const std::array<int, 3>& n);

// The triples of shard `shard` (1-based) of `shards`, balanced by expected
// cost: the costliest triple goes to the shard with the least work so far.
std::vector<std::array<int, 3>> ShardTriples(const std::vector<std::array<int, 3>>& triples,
                                             int shard, int shards);

// The classes of one triple's chambers, analysed in chamber order; with
// foldSymmetries false, every chamber is analysed apart (to check the folding).
std::vector<ChamberRecord> AnalyseTriple(const std::array<int, 3>& n, bool foldSymmetries = true);
// The same for chambers already cut (PhaseChambers(n)).
// progress(done, total) is called after each class. `answers` (may be null)
// gives what was worked out before and keeps what is worked out now. With
// `nearestFirst`, the classes are worked out nearest that phase first (the
// records come in chamber order all the same).
struct ChamberOrder {
    KnotAnswers* answers = nullptr;
    std::optional<PhasePoint> nearestFirst;
};
std::vector<ChamberRecord> AnalyseChambers(const std::array<int, 3>& n,
                                           const std::vector<PhaseChamber>& chambers,
                                           bool foldSymmetries = true,
                                           const std::function<void(long, long)>& progress = {},
                                           const ChamberOrder& order = {});

// Folds records into a census one at a time, so that parts larger than
// memory can be merged as they are read. Types that differ only by an
// invariant one of them lacks are counted as one at the end. Records may come in any order of
// triples, but within a triple in the order of their chambers (as parts and
// analyses give them): areas are summed per triple and then in triple order,
// and a type's representative is chosen by a total order, so any split of
// the records gives the same bits.
class CensusTally {
public:
    void Add(const ChamberRecord& record);
    CensusResult Finish(long triples) const;

private:
    struct Type {
        CensusEntry entry;
        int chamber = 0; // the representative's, breaking ties
        std::map<std::array<int, 3>, double> areaByTriple;
    };
    static bool ComesFirst(const std::array<int, 3>& frequency, double margin, int chamber,
                           const Type& t);
    // Types missing an invariant, by the key of the one type they are.
    std::map<std::string, std::string> FilledTypes() const;
    // Types without HOMFLY-PT that agree with a knot and with its mirror
    // image and with nothing else, by the keys of the two: half of their
    // chambers are each (see Finish).
    std::map<std::string, std::pair<std::string, std::string>> MirrorSplitTypes() const;

    std::map<std::string, Type> m_types;
    std::map<std::array<int, 3>, double> m_otherArea, m_unidentifiedArea;
    long m_chambers = 0, m_analysed = 0, m_unidentifiedChambers = 0;
};

// The census the records make, whatever order they come in.
CensusResult SummariseCensus(std::vector<ChamberRecord> records, long triples);

// What a census will cost, told before it starts: its triples, chambers,
// the analyses it needs and the seconds they take on one core (TripleCost).
struct CensusPlan {
    long triples = 0;
    long chambers = 0;
    long analyses = 0; // about: one per class of chambers
    double seconds = 0.0;
};
CensusPlan PlanCensus(const std::vector<std::array<int, 3>>& triples);

// Analyses the triples on `threads` threads; progress(done, total) is called
// from the calling thread now and then, and each finished triple's records go
// to `finished` (from the calling thread) when it is given.
using TripleRecords = std::function<void(const std::vector<ChamberRecord>&)>;
// `answers` (may be null) gives what was worked out before for the same
// diagram and keeps what is worked out now.
std::vector<ChamberRecord> RunCensusTriples(const std::vector<std::array<int, 3>>& triples,
                                            int threads,
                                            const std::function<void(long, long)>& progress = {},
                                            const TripleRecords& finished = {},
                                            KnotAnswers* answers = nullptr);

CensusResult RunCensus(int maxFrequency, int threads,
                       const std::function<void(long, long)>& progress = {});

} // namespace vorla
