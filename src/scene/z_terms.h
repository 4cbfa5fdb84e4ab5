#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace vorla {

// An extra term of the height: z gains amplitude cos(frequency t + phase).
// The units are those of the curve's own amplitudes, frequencies and phases
// where it sits (a scene: percent and degrees; a curve: fractions and radians).
struct ZTerm {
    double amplitude = 0.0;
    double frequency = 1.0;
    double phase = 0.0;

    friend bool operator==(const ZTerm&, const ZTerm&) = default;
};

inline constexpr std::size_t kMaxZTerms = 4;

// At most kMaxZTerms terms, held in place: a curve with terms is copied and
// evaluated in the analysis's inner loops, where an allocation a copy would
// cost. No terms is the plain Lissajous curve.
class ZTerms {
public:
    ZTerms() = default;
    ZTerms(std::initializer_list<ZTerm> terms) {
        for (const ZTerm& t : terms)
            if (!Add(t))
                throw std::length_error("more than four z terms");
    }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const ZTerm* begin() const { return m_terms.data(); }
    const ZTerm* end() const { return m_terms.data() + m_count; }
    ZTerm* begin() { return m_terms.data(); }
    ZTerm* end() { return m_terms.data() + m_count; }
    const ZTerm& operator[](std::size_t i) const { return m_terms[i]; }
    ZTerm& operator[](std::size_t i) { return m_terms[i]; }

    // False, and nothing added, when there are kMaxZTerms already.
    bool Add(const ZTerm& term) {
        if (m_count == kMaxZTerms)
            return false;
        m_terms[m_count++] = term;
        return true;
    }
    void RemoveAt(std::size_t i) {
        for (std::size_t k = i; k + 1 < m_count; ++k)
            m_terms[k] = m_terms[k + 1];
        if (i < m_count)
            m_terms[--m_count] = ZTerm{};
    }

    friend bool operator==(const ZTerms& a, const ZTerms& b) {
        if (a.m_count != b.m_count)
            return false;
        for (std::size_t i = 0; i < a.m_count; ++i)
            if (!(a.m_terms[i] == b.m_terms[i]))
                return false;
        return true;
    }

private:
    std::array<ZTerm, kMaxZTerms> m_terms{};
    std::size_t m_count = 0;
};

} // namespace vorla
