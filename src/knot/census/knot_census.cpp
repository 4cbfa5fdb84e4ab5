#include "knot/census/knot_census.h"

#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_answers.h"
#include "knot/geometry/phase_chambers.h"
#include "knot/invariants/hyperbolic_volume.h"
#include "knot/invariants/knot_invariants.h"
#include "knot/notation.h"
#include "knot/table/knot_identity.h"
#include "knot/words/identity_report.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <list>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>
#include <tuple>
#include <utility>

namespace vorla {

namespace {

KnotCurve ChamberCurve(const std::array<int, 3>& frequency, PhasePoint phase) {
    KnotCurve curve;
    curve.frequency = {double(frequency[0]), double(frequency[1]), double(frequency[2])};
    curve.phaseDegrees = {phase.dx, phase.dy, 0.0};
    curve.amplitude = {1.0, 1.0, 1.0};
    return curve;
}

// A knot named outright is its table knot, volume and all: SnapPea may miss
// the structure on one diagram of it and find it on another, and a volume
// found at one point and not at the next must not make two types of one knot.
std::string TypeVolume(const KnotIdentity& identity) {
    if (identity.kind == KnotIdentity::Kind::Prime && identity.matches.size() == 1) {
        const std::optional<double>& table = identity.matches[0].knot->volume;
        return table ? VolumeText(*table) : std::string();
    }
    const std::optional<double>& found = identity.invariants.volume;
    return found ? VolumeText(*found) : std::string();
}

ChamberRecord Analyse(const std::array<int, 3>& n, const PhaseChamber& chamber,
                      KnotAnswers* answers) {
    ChamberRecord record;
    record.frequency = n;
    const KnotCurve curve = ChamberCurve(n, chamber.phase);
    record.phase = curve.phaseDegrees;
    record.marginDegrees = chamber.phaseMarginDegrees;
    KnotAnalysis a = AnalyzeKnot(curve, answers);
    record.status = StatusName(a.status);
    if (a.status != KnotStatus::Knot)
        return record;
    if (!a.identity) {
        // A knot all the same: kept apart from the curves that are not knots.
        record.key = kUnidentifiedKey;
        record.type.name = "a knot, not identified: its diagram would have more than " +
                           std::to_string(kMaxCrossingsForDiagram) + " crossings";
        return record;
    }
    const KnotIdentity& identity = *a.identity;
    const KnotInvariants& invariants = identity.invariants;
    record.type = {a.alexander ? a.alexander->coefficients : std::vector<std::string>{},
                   a.alexander ? a.alexander->determinant : std::string(),
                   invariants.homfly,
                   IdentityText(identity),
                   IdentityNames(identity),
                   invariants.simplifiedCrossings,
                   TypeVolume(identity)};
    record.key = CensusTypeKey(record.type);
    // Its last use: moved, not copied.
    record.identity = std::make_shared<const KnotIdentity>(std::move(*a.identity));
    return record;
}

} // namespace

std::optional<KnotIdentity> IdentityOfType(const CensusType& type) {
    KnotInvariants invariants;
    invariants.simplifiedCrossings = type.simplifiedCrossings;
    if (!type.volume.empty()) {
        // Read as it is written, whatever the process's locale (a German
        // window's strtod would stop at the decimal point).
        double volume = 0.0;
        const char* const end = type.volume.data() + type.volume.size();
        const auto [at, error] = std::from_chars(type.volume.data(), end, volume);
        if (error != std::errc() || at != end)
            return std::nullopt;
        invariants.volume = volume;
    }
    if (type.homfly.empty()) {
        if (type.simplifiedCrossings <= kMaxCrossingsForPolynomials)
            return std::nullopt; // not computed for a reason the type does not keep
        invariants.polynomialsNote = PolynomialsNoteIn(invariants);
    } else {
        invariants.homfly = type.homfly;
        invariants.mirrorHomfly = MirrorHomflyText(type.homfly);
        if (invariants.mirrorHomfly.empty())
            return std::nullopt;
    }
    return IdentifyKnot(invariants, KnotNameTable::BuiltIn());
}

std::string CensusTypeKey(const CensusType& type) {
    const auto part = [](const std::string& text) { return text.empty() ? "-" : text; };
    return "homfly " + part(type.homfly) + "; volume " + part(type.volume) + "; alexander " +
           (type.alexander.empty() ? "-" : PolynomialText(type.alexander));
}

namespace {

// About one class of chambers in 2 nz: the shifts of t make nz of a class,
// the reversal of t doubles it.
long EstimatedClasses(long chambers, const std::array<int, 3>& n) {
    return chambers / (2 * n[2]) + 1;
}

double TripleCost(const std::array<int, 3>& n, long chambers) {
    // An analysis costs a fixed part and a part that grows with the cube of
    // the crossings of the z projection (simplification and the Alexander
    // determinant dominate); both fitted to the CPU time of the censuses up
    // to 11, 13 and 15 (within 10% of each) on a two-core machine of 2027.
    constexpr double kFixedSeconds = 3.4e-3, kSecondsPerCubedCrossing = 1.03e-8;
    const double crossings = 2.0 * n[0] * n[1] - n[0] - n[1];
    return double(EstimatedClasses(chambers, n)) *
           (kFixedSeconds + kSecondsPerCubedCrossing * crossings * crossings * crossings);
}

} // namespace

double TripleCost(const std::array<int, 3>& n) {
    return TripleCost(n, ChamberCount(n));
}

std::vector<std::array<int, 3>> ShardTriples(const std::vector<std::array<int, 3>>& triples,
                                             int shard, int shards) {
    std::vector<std::pair<double, std::array<int, 3>>> byCost;
    for (const std::array<int, 3>& n : triples)
        byCost.emplace_back(TripleCost(n), n);
    std::stable_sort(byCost.begin(), byCost.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> load(std::size_t(std::max(1, shards)), 0.0);
    std::vector<std::array<int, 3>> mine;
    for (const auto& [cost, n] : byCost) {
        const std::size_t lightest =
            std::size_t(std::min_element(load.begin(), load.end()) - load.begin());
        load[lightest] += cost;
        if (int(lightest) == shard - 1)
            mine.push_back(n);
    }
    std::sort(mine.begin(), mine.end());
    return mine;
}

std::vector<ChamberRecord> AnalyseTriple(const std::array<int, 3>& n, bool foldSymmetries) {
    return AnalyseChambers(n, PhaseChambers(n), foldSymmetries);
}

namespace {

// The record of the class whose first chamber is `i`, analysed at its point.
ChamberRecord ClassRecord(const std::array<int, 3>& n, const std::vector<PhaseChamber>& chambers,
                          std::size_t i, bool foldSymmetries, KnotAnswers* answers = nullptr) {
    const PhaseChamber& chamber = chambers[i];
    ChamberRecord record = Analyse(n, chamber, answers);
    record.chamber = int(i);
    record.chambers = foldSymmetries ? chamber.classSize : 1;
    const std::int64_t numerator = chamber.areaNumerator * record.chambers;
    const std::int64_t common = std::gcd(numerator, chamber.areaDenominator);
    record.areaNumerator = numerator / common;
    record.areaDenominator = chamber.areaDenominator / common;
    return record;
}

std::vector<std::size_t> ClassChambers(const std::vector<PhaseChamber>& chambers,
                                       bool foldSymmetries) {
    std::vector<std::size_t> firsts;
    for (std::size_t i = 0; i < chambers.size(); ++i)
        if (!foldSymmetries || chambers[i].representative == int(i))
            firsts.push_back(i);
    return firsts;
}

} // namespace

std::vector<ChamberRecord> AnalyseChambers(const std::array<int, 3>& n,
                                           const std::vector<PhaseChamber>& chambers,
                                           bool foldSymmetries,
                                           const std::function<void(long, long)>& progress,
                                           const ChamberOrder& order) {
    const std::vector<std::size_t> classes = ClassChambers(chambers, foldSymmetries);
    std::vector<std::size_t> work(classes.size());
    std::iota(work.begin(), work.end(), std::size_t(0));
    if (order.nearestFirst) {
        // Distance on the torus, ties by chamber order: the same order every run.
        const auto distance = [&](std::size_t k) {
            const PhasePoint c = chambers[classes[k]].centre;
            const auto along = [](double a, double b) {
                const double d = std::abs(a - b);
                return std::min(d, 360.0 - d);
            };
            return std::hypot(along(c.dx, order.nearestFirst->dx),
                              along(c.dy, order.nearestFirst->dy));
        };
        std::stable_sort(work.begin(), work.end(),
                         [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
    }
    std::vector<ChamberRecord> records(classes.size());
    long done = 0;
    for (std::size_t k : work) {
        records[k] = ClassRecord(n, chambers, classes[k], foldSymmetries, order.answers);
        if (progress)
            progress(++done, long(classes.size()));
    }
    return records;
}

namespace {

// Sums partial areas in triple order, whatever order they were added in.
double TotalArea(const std::map<std::array<int, 3>, double>& areaByTriple) {
    double total = 0;
    for (const auto& [triple, area] : areaByTriple)
        total += area;
    return total;
}

} // namespace

// Whether a point is a better representative of a type than its own: the
// smallest frequencies, there the point farthest from its walls, and of
// those the first chamber.
bool CensusTally::ComesFirst(const std::array<int, 3>& frequency, double margin, int chamber,
                             const Type& t) {
    const CensusEntry& e = t.entry;
    return SmallerTriple(frequency, e.frequency) ||
           (frequency == e.frequency &&
            (margin > e.marginDegrees || (margin == e.marginDegrees && chamber < t.chamber)));
}

void CensusTally::Add(const ChamberRecord& r) {
    const double area = double(r.areaNumerator) / double(r.areaDenominator);
    m_chambers += r.chambers;
    ++m_analysed;
    if (r.key.empty()) {
        m_otherArea[r.frequency] += area;
        return;
    }
    if (r.key == kUnidentifiedKey) {
        m_unidentifiedArea[r.frequency] += area;
        m_unidentifiedChambers += r.chambers;
        return;
    }
    auto [it, inserted] = m_types.try_emplace(r.key);
    Type& t = it->second;
    CensusEntry& e = t.entry;
    if (inserted || ComesFirst(r.frequency, r.marginDegrees, r.chamber, t)) {
        e.type = r.type;
        e.frequency = r.frequency;
        e.phase = r.phase;
        e.marginDegrees = r.marginDegrees;
        t.chamber = r.chamber;
    }
    e.chambers += r.chambers;
    t.areaByTriple[r.frequency] += area;
}

namespace {

// How many of the invariants that tell types apart the type has.
int KnownInvariants(const CensusType& type) {
    return int(!type.homfly.empty()) + int(!type.volume.empty()) + int(!type.alexander.empty());
}

// Named outright (a table knot, a sum, the unknot): what it lacks, it lacks
// (a torus knot has no volume), and it is its own type.
bool NamedOutright(const CensusType& type) {
    return type.name == "unknot" ||
           (type.candidates.size() == 1 && type.candidates[0] == type.name);
}

// Whether the two could be one knot: every invariant both have is the same.
bool Compatible(const CensusType& a, const CensusType& b) {
    const auto same = [](const auto& x, const auto& y) { return x.empty() || y.empty() || x == y; };
    return same(a.homfly, b.homfly) && same(a.volume, b.volume) && same(a.alexander, b.alexander);
}

} // namespace

std::map<std::string, std::string> CensusTally::FilledTypes() const {
    // A type missing an invariant (a volume SnapPea did not find there, an
    // Alexander polynomial beyond its limit) is the type that agrees with it
    // on every invariant it has and has the most others, when there is
    // exactly one such.
    std::map<std::string, std::string> into;
    for (const auto& [key, t] : m_types) {
        const int known = KnownInvariants(t.entry.type);
        if (known == 3 || NamedOutright(t.entry.type))
            continue;
        const std::string* target = nullptr;
        int most = known, targets = 0;
        for (const auto& [other, u] : m_types) {
            const int more = KnownInvariants(u.entry.type);
            if (other == key || more < most || more == known ||
                !Compatible(t.entry.type, u.entry.type))
                continue;
            if (more > most) {
                most = more;
                targets = 0;
            }
            target = &other;
            ++targets;
        }
        if (targets == 1)
            into.emplace(key, *target);
    }
    // A target that lacks an invariant itself goes on to its own: what it
    // agrees with, the type it joins agrees with too.
    for (auto& [key, target] : into)
        while (into.count(target))
            target = into.at(target);
    return into;
}

std::map<std::string, std::pair<std::string, std::string>> CensusTally::MirrorSplitTypes() const {
    std::map<std::string, std::pair<std::string, std::string>> split;
    for (const auto& [key, t] : m_types) {
        const CensusType& lacking = t.entry.type;
        if (!lacking.homfly.empty() || NamedOutright(lacking) || t.entry.chambers % 2 != 0)
            continue;
        std::vector<const std::string*> fuller;
        for (const auto& [other, u] : m_types)
            if (other != key && !u.entry.type.homfly.empty() && Compatible(lacking, u.entry.type))
                fuller.push_back(&other);
        if (fuller.size() != 2)
            continue;
        const std::string& first = m_types.at(*fuller[0]).entry.type.homfly;
        const std::string& second = m_types.at(*fuller[1]).entry.type.homfly;
        if (MirrorHomflyText(first) == second && first != second)
            split.emplace(key, std::pair(*fuller[0], *fuller[1]));
    }
    return split;
}

CensusResult CensusTally::Finish(long triples) const {
    CensusResult result;
    result.triples = triples;
    result.chambers = m_chambers;
    result.analysed = m_analysed;
    result.otherArea = TotalArea(m_otherArea);
    result.unidentifiedArea = TotalArea(m_unidentifiedArea);
    result.unidentifiedChambers = m_unidentifiedChambers;
    const std::map<std::string, std::string> filled = FilledTypes();
    const std::map<std::string, std::pair<std::string, std::string>> split = MirrorSplitTypes();
    std::map<std::string, Type> types;
    for (const auto& [key, t] : m_types) {
        if (const auto halves = split.find(key); halves != split.end()) {
            // A diagram and its mirror image are simplified alike, so the
            // chambers of a knot that stay beyond the polynomials' limit
            // come in pairs of mirror images, of one area each: half go to
            // the knot, half to its mirror image, whichever is which.
            for (const std::string& to : {halves->second.first, halves->second.second}) {
                Type& into = types.try_emplace(to, m_types.at(to)).first->second;
                into.entry.chambers += t.entry.chambers / 2;
                for (const auto& [triple, area] : t.areaByTriple)
                    into.areaByTriple[triple] += area / 2;
            }
            continue;
        }
        if (!filled.count(key)) {
            types.try_emplace(key, t);
            continue;
        }
        // Its chambers and areas count for the fuller type. Which of the
        // two has the invariant can be chance (SnapPea's), so the type's
        // point is the first of both; where it lacks only the volume, that
        // is filled in and its name worked out again with it.
        const Type& full = m_types.at(filled.at(key));
        Type& into = types.try_emplace(filled.at(key), full).first->second;
        const CensusType& lacking = t.entry.type;
        if (lacking.homfly == full.entry.type.homfly &&
            lacking.alexander == full.entry.type.alexander &&
            ComesFirst(t.entry.frequency, t.entry.marginDegrees, t.chamber, into)) {
            const long chambers = into.entry.chambers;
            into.entry = t.entry;
            into.entry.chambers = chambers;
            into.chamber = t.chamber;
            into.entry.type.volume = full.entry.type.volume;
            if (const std::optional<KnotIdentity> identity = IdentityOfType(into.entry.type)) {
                into.entry.type.name = IdentityText(*identity);
                into.entry.type.candidates = IdentityNames(*identity);
            }
        }
        into.entry.chambers += t.entry.chambers;
        for (const auto& [triple, area] : t.areaByTriple)
            into.areaByTriple[triple] += area;
    }
    for (const auto& [key, t] : types) {
        result.entries.push_back(t.entry);
        result.entries.back().area = TotalArea(t.areaByTriple);
    }
    std::sort(result.entries.begin(), result.entries.end(),
              [](const CensusEntry& a, const CensusEntry& b) {
                  if (a.type.simplifiedCrossings != b.type.simplifiedCrossings)
                      return a.type.simplifiedCrossings < b.type.simplifiedCrossings;
                  // Determinants are exact decimal text: shorter is smaller.
                  if (a.type.determinant.size() != b.type.determinant.size())
                      return a.type.determinant.size() < b.type.determinant.size();
                  return std::tie(a.type.determinant, a.frequency, a.phase) <
                         std::tie(b.type.determinant, b.frequency, b.phase);
              });
    return result;
}

CensusResult SummariseCensus(std::vector<ChamberRecord> records, long triples) {
    std::sort(records.begin(), records.end(), [](const ChamberRecord& a, const ChamberRecord& b) {
        return std::tie(a.frequency, a.chamber) < std::tie(b.frequency, b.chamber);
    });
    CensusTally tally;
    for (const ChamberRecord& r : records)
        tally.Add(r);
    return tally.Finish(triples);
}

CensusPlan PlanCensus(const std::vector<std::array<int, 3>>& triples) {
    CensusPlan plan;
    plan.triples = long(triples.size());
    for (const std::array<int, 3>& n : triples) {
        const long chambers = ChamberCount(n);
        plan.chambers += chambers;
        plan.analyses += EstimatedClasses(chambers, n);
        plan.seconds += TripleCost(n, chambers);
    }
    return plan;
}

namespace {

// A triple being analysed: its classes of chambers go to the threads one by
// one, so that even a census of one large triple keeps every thread busy.
struct OpenTriple {
    std::array<int, 3> n;
    double cost = 0;
    std::vector<PhaseChamber> chambers;
    std::vector<std::size_t> classes;   // each class's first chamber
    std::vector<ChamberRecord> records; // by class, filled as they finish
    std::size_t handedOut = 0, finished = 0;
};

} // namespace

std::vector<ChamberRecord> RunCensusTriples(const std::vector<std::array<int, 3>>& triples,
                                            int threads,
                                            const std::function<void(long, long)>& progress,
                                            const TripleRecords& finished, KnotAnswers* answers) {
    // The costliest first, so that no thread is left with a large triple at the end.
    std::vector<std::pair<double, std::array<int, 3>>> work;
    double totalCost = 0;
    for (const std::array<int, 3>& n : triples) {
        work.emplace_back(TripleCost(n), n);
        totalCost += work.back().first;
    }
    std::stable_sort(work.begin(), work.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    std::mutex mutex;
    std::condition_variable changed;
    std::list<OpenTriple> open;                    // cut, with classes left to finish
    std::vector<std::vector<ChamberRecord>> ready; // finished triples, not yet handed on
    std::size_t next = 0, opening = 0;
    bool stopped = false;
    double doneCost = 0;
    const auto worker = [&] {
        std::unique_lock lock(mutex);
        while (!stopped) {
            const auto available = std::find_if(open.begin(), open.end(), [](const auto& t) {
                return t.handedOut < t.classes.size();
            });
            if (available != open.end()) {
                OpenTriple& triple = *available; // list entries stay put while others come and go
                const std::size_t k = triple.handedOut++;
                lock.unlock();
                ChamberRecord record =
                    ClassRecord(triple.n, triple.chambers, triple.classes[k], true, answers);
                lock.lock();
                triple.records[k] = std::move(record);
                doneCost += triple.cost / double(triple.classes.size());
                if (++triple.finished == triple.classes.size()) {
                    ready.push_back(std::move(triple.records));
                    open.erase(available);
                }
                changed.notify_all();
            } else if (next < work.size()) {
                const auto [cost, n] = work[next++];
                ++opening;
                lock.unlock();
                OpenTriple triple{n, cost, PhaseChambers(n), {}, {}, 0, 0};
                triple.classes = ClassChambers(triple.chambers, true);
                triple.records.resize(triple.classes.size());
                lock.lock();
                --opening;
                if (triple.classes.empty())
                    ready.emplace_back();
                else
                    open.push_back(std::move(triple));
                changed.notify_all();
            } else if (opening > 0) {
                changed.wait(lock); // a triple being cut will bring work to share
            } else {
                return;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t)
        pool.emplace_back(worker);

    std::vector<ChamberRecord> all;
    std::exception_ptr failure; // from `finished`: the work stops, the threads end, it is thrown
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait_for(lock, std::chrono::milliseconds(100));
        std::vector<std::vector<ChamberRecord>> batch;
        batch.swap(ready);
        const bool over =
            opening == 0 &&
            (stopped ? std::all_of(open.begin(), open.end(),
                                   [](const auto& t) { return t.finished == t.handedOut; })
                     : next >= work.size() && open.empty());
        const double fraction = totalCost > 0 ? doneCost / totalCost : 1.0;
        lock.unlock();
        for (std::vector<ChamberRecord>& records : batch) {
            if (finished && !failure) {
                try {
                    finished(records);
                } catch (...) {
                    failure = std::current_exception();
                    const std::lock_guard stop(mutex);
                    stopped = true;
                }
            }
            all.insert(all.end(), std::make_move_iterator(records.begin()),
                       std::make_move_iterator(records.end()));
        }
        if (progress && !failure) {
            try {
                progress(long(fraction * 1000), 1000);
            } catch (...) { // a stop asked for: the same way out as a failure
                failure = std::current_exception();
                const std::lock_guard stop(mutex);
                stopped = true;
            }
        }
        lock.lock();
        if (over && ready.empty())
            break;
    }
    lock.unlock();
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
    return all;
}

CensusResult RunCensus(int maxFrequency, int threads,
                       const std::function<void(long, long)>& progress) {
    const std::vector<std::array<int, 3>> triples = CensusTriples(maxFrequency);
    KnotAnswers answers(false);
    return SummariseCensus(RunCensusTriples(triples, threads, progress, {}, &answers),
                           long(triples.size()));
}

} // namespace vorla
