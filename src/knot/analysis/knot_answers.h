#pragma once

#include "knot/geometry/knot_diagram.h"
#include "knot/geometry/phase_chambers.h"
#include "knot/invariants/alexander.h"
#include "knot/invariants/table_drawing.h"
#include "knot/table/knot_identity.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace vorla {

// The costly part of a knot analysis (simplification, polynomials, volume,
// names, and the Alexander polynomial of the simplified diagram): the same
// for every diagram of the same code, and for every phase of one chamber.
struct KnotAnswer {
    std::optional<AlexanderPolynomial> alexander;
    std::optional<KnotIdentity> identity;

    // Lays out the simplified diagram as a table draws it; set by whoever
    // solved the knot (the layout needs Regina, as solving does).
    std::optional<TableDrawing> (*layOut)(const KnotDiagram& simplified) = nullptr;

    // The simplified diagram laid out as a table draws it (none when it has
    // no crossings or too many, or no layOut): worked out on first use,
    // once, as the answer's pictures are drawn again at every step of a drag.
    const std::optional<TableDrawing>& TableLayout() const;
    // The layout when it was worked out already, else null: for a drag,
    // which never waits for a layout.
    const std::optional<TableDrawing>* TableLayoutIfReady() const;

private:
    mutable std::once_flag m_laidOut;
    mutable std::optional<TableDrawing> m_layout;
    mutable std::atomic<bool> m_ready{false};
};

// Answers already worked out in this process, found by the projection's
// diagram and by the chamber of the phase torus a curve lies in (the knot
// type is constant in a chamber and in its class, whatever the projection
// does there). One object is shared by whatever analyses in a process (the
// knot window, the phase map, a census, an atlas), so that no diagram and no
// chamber class is worked out twice. Safe to use from several threads. An
// answer depends on its diagram alone, so what is cached never changes one.
class KnotAnswers {
public:
    // byChamber false: answers are kept by diagram alone (a census, whose
    // chambers are each analysed once anyway, need not cut them twice).
    explicit KnotAnswers(bool byChamber = true) : m_byChamber(byChamber) {}

    std::shared_ptr<const KnotAnswer> ForDiagram(const KnotDiagram& diagram) const;
    // The answer of the chamber class holding this phase (dz = 0) of whole,
    // pairwise coprime frequencies up to kMaxChamberFrequencyCached; none
    // when not known yet, on a wall, or beyond.
    std::shared_ptr<const KnotAnswer> ForChamber(const std::array<int, 3>& n,
                                                 PhasePoint phase) const;
    // Keeps the answer under the diagram and, when given, the phase's chamber.
    void Add(const KnotDiagram& diagram, const std::optional<std::array<int, 3>>& n,
             PhasePoint phase, std::shared_ptr<const KnotAnswer> answer);
    std::size_t diagramCount() const;
    std::size_t chamberCount() const;

private:
    struct Triple {
        std::unique_ptr<ChamberLocator> locator;
        std::vector<int> representative; // each chamber's class
        std::map<int, std::shared_ptr<const KnotAnswer>> byClass;
    };
    // The chamber class at the phase, or -1; the triple's chambers are cut
    // on first use. Called with m_mutex held.
    int ClassAt(const std::array<int, 3>& n, PhasePoint phase) const;

    const bool m_byChamber;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::shared_ptr<const KnotAnswer>> m_byDiagram;
    mutable std::map<std::array<int, 3>, Triple> m_triples;
};

// Chambers are looked up for frequencies up to this (cut in under 10 ms).
inline constexpr int kMaxChamberFrequencyCached = 24;

} // namespace vorla
