#include "knot/census/census_triples.h"

#include "curve/lissajous_curve.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace vorla {

std::vector<std::array<int, 3>> CensusTriples(int maxFrequency) {
    std::vector<std::array<int, 3>> triples;
    for (int a = 1; a <= maxFrequency; ++a)
        for (int b = a; b <= maxFrequency; ++b)
            for (int c = b; c <= maxFrequency; ++c)
                if (PairwiseCoprime({a, b, c}))
                    triples.push_back({a, b, c});
    return triples;
}

bool SmallerTriple(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    const auto key = [](const std::array<int, 3>& n) {
        return std::tuple(std::max({n[0], n[1], n[2]}), n[0] + n[1] + n[2], n);
    };
    return key(a) < key(b);
}

} // namespace vorla
