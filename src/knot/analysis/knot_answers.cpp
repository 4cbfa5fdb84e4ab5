#include "knot/analysis/knot_answers.h"

#include "curve/lissajous_curve.h"

#include <algorithm>
#include <numeric>

namespace vorla {

namespace {

std::string DiagramKey(const KnotDiagram& diagram) {
    std::string key;
    key.reserve(diagram.passages.size() * 4 + diagram.signs.size() * 2);
    for (const KnotDiagram::Passage& passage : diagram.passages)
        key += (passage.over ? '+' : '-') + std::to_string(passage.crossing) + ' ';
    key += '|';
    for (const int sign : diagram.signs)
        key += sign > 0 ? '+' : '-';
    return key;
}

bool ChambersKnown(const std::array<int, 3>& n) {
    for (int f : n)
        if (f < 1 || f > kMaxChamberFrequencyCached)
            return false;
    return PairwiseCoprime(n);
}

} // namespace

const std::optional<TableDrawing>& KnotAnswer::TableLayout() const {
    std::call_once(m_laidOut, [this] {
        if (identity && layOut)
            m_layout = layOut(identity->invariants.simplified);
        m_ready.store(true, std::memory_order_release);
    });
    return m_layout;
}

const std::optional<TableDrawing>* KnotAnswer::TableLayoutIfReady() const {
    return m_ready.load(std::memory_order_acquire) ? &m_layout : nullptr;
}

int KnotAnswers::ClassAt(const std::array<int, 3>& n, PhasePoint phase) const {
    if (!m_byChamber || !ChambersKnown(n))
        return -1;
    auto [it, added] = m_triples.try_emplace(n);
    Triple& triple = it->second;
    if (added) {
        triple.locator = std::make_unique<ChamberLocator>(n);
        for (const PhaseChamber& chamber : PhaseChambers(n))
            triple.representative.push_back(chamber.representative);
    }
    const int chamber = (*triple.locator)(phase);
    return chamber < 0 ? -1 : triple.representative[std::size_t(chamber)];
}

std::shared_ptr<const KnotAnswer> KnotAnswers::ForDiagram(const KnotDiagram& diagram) const {
    const std::string key = DiagramKey(diagram);
    const std::lock_guard lock(m_mutex);
    const auto it = m_byDiagram.find(key);
    return it == m_byDiagram.end() ? nullptr : it->second;
}

std::shared_ptr<const KnotAnswer> KnotAnswers::ForChamber(const std::array<int, 3>& n,
                                                          PhasePoint phase) const {
    const std::lock_guard lock(m_mutex);
    const int chamberClass = ClassAt(n, phase);
    if (chamberClass < 0)
        return nullptr;
    const Triple& triple = m_triples.at(n);
    const auto it = triple.byClass.find(chamberClass);
    return it == triple.byClass.end() ? nullptr : it->second;
}

void KnotAnswers::Add(const KnotDiagram& diagram, const std::optional<std::array<int, 3>>& n,
                      PhasePoint phase, std::shared_ptr<const KnotAnswer> answer) {
    std::string key = DiagramKey(diagram);
    const std::lock_guard lock(m_mutex);
    m_byDiagram.try_emplace(std::move(key), answer);
    if (n) {
        const int chamberClass = ClassAt(*n, phase);
        if (chamberClass >= 0)
            m_triples.at(*n).byClass.try_emplace(chamberClass, std::move(answer));
    }
}

std::size_t KnotAnswers::diagramCount() const {
    const std::lock_guard lock(m_mutex);
    return m_byDiagram.size();
}

std::size_t KnotAnswers::chamberCount() const {
    const std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [n, triple] : m_triples)
        count += triple.byClass.size();
    return count;
}

} // namespace vorla
