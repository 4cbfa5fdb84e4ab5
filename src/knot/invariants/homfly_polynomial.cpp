#include "knot/invariants/homfly_polynomial.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vorla {

namespace {

// Reads an exponent after '^', or 1 when there is none.
bool ReadPower(const std::string& text, std::size_t& at, long& power) {
    power = 1;
    if (at >= text.size() || text[at] != '^')
        return true;
    ++at;
    const char* start = text.c_str() + at;
    char* end = nullptr;
    power = std::strtol(start, &end, 10);
    if (end == start)
        return false;
    at += std::size_t(end - start);
    return true;
}

void SkipSpaces(const std::string& text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
}

} // namespace

std::optional<HomflyPolynomial> HomflyPolynomial::Parse(const std::string& text) {
    HomflyPolynomial result;
    std::size_t at = 0;
    SkipSpaces(text, at);
    if (at == text.size())
        return std::nullopt;
    if (text.substr(at) == "0")
        return result;
    bool first = true;
    while (at < text.size()) {
        long sign = 1;
        if (text[at] == '-' || text[at] == '+') {
            sign = text[at] == '-' ? -1 : 1;
            ++at;
            SkipSpaces(text, at);
        } else if (!first) {
            return std::nullopt;
        }
        first = false;
        long coefficient = 1;
        bool hasCoefficient = false;
        if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            const char* start = text.c_str() + at;
            char* end = nullptr;
            coefficient = std::strtol(start, &end, 10);
            at += std::size_t(end - start);
            hasCoefficient = true;
            SkipSpaces(text, at);
        }
        long a = 0, z = 0;
        bool hasVariable = false;
        for (const char variable : {'x', 'y'}) {
            if (at < text.size() && text[at] == variable) {
                ++at;
                if (!ReadPower(text, at, variable == 'x' ? a : z))
                    return std::nullopt;
                hasVariable = true;
                SkipSpaces(text, at);
            }
        }
        if (!hasCoefficient && !hasVariable)
            return std::nullopt;
        if (result.terms.count({a, z}))
            return std::nullopt;
        result.terms[{a, z}] = sign * coefficient;
        SkipSpaces(text, at);
    }
    return result;
}

HomflyPolynomial HomflyPolynomial::Mirror() const {
    HomflyPolynomial mirror;
    for (const auto& [exponents, coefficient] : terms) {
        const long a = exponents.first;
        mirror.terms[{-a, exponents.second}] = (a % 2 == 0) ? coefficient : -coefficient;
    }
    return mirror;
}

HomflyPolynomial HomflyPolynomial::operator*(const HomflyPolynomial& other) const {
    HomflyPolynomial product;
    for (const auto& [left, a] : terms)
        for (const auto& [right, b] : other.terms) {
            long& sum = product.terms[{left.first + right.first, left.second + right.second}];
            sum += a * b;
        }
    std::erase_if(product.terms, [](const auto& term) { return term.second == 0; });
    return product;
}

std::uint64_t MultiplyModPrime(std::uint64_t a, std::uint64_t b) {
    // The prime is 2^61 - 1, so 2^61 is 1 modulo it: the high bits fold onto
    // the low ones, twice, with no division.
    static_assert(kHomflyPrime == (std::uint64_t(1) << 61) - 1);
    unsigned __int128 x = (unsigned __int128)a * b;
    x = (x & kHomflyPrime) + (x >> 61);
    x = (x & kHomflyPrime) + (x >> 61);
    const std::uint64_t r = std::uint64_t(x);
    return r >= kHomflyPrime ? r - kHomflyPrime : r;
}

namespace {
std::uint64_t PowerModPrime(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (; exponent; exponent >>= 1, base = MultiplyModPrime(base, base))
        if (exponent & 1)
            result = MultiplyModPrime(result, base);
    return result;
}
// base^exponent, with the base's inverse given for negative exponents (one
// inversion per polynomial, not one per term).
std::uint64_t SignedPower(std::uint64_t base, std::uint64_t inverse, long exponent) {
    return exponent < 0 ? PowerModPrime(inverse, std::uint64_t(-exponent))
                        : PowerModPrime(base, std::uint64_t(exponent));
}
} // namespace

std::uint64_t InverseModPrime(std::uint64_t a) {
    return PowerModPrime(a, kHomflyPrime - 2); // Fermat
}

std::vector<std::uint64_t> InversesModPrime(const std::vector<std::uint64_t>& values) {
    std::vector<std::uint64_t> prefix(values.size() + 1, 1); // products of the nonzero values
    for (std::size_t i = 0; i < values.size(); ++i)
        prefix[i + 1] = values[i] == 0 ? prefix[i] : MultiplyModPrime(prefix[i], values[i]);
    std::vector<std::uint64_t> inverses(values.size(), 0);
    std::uint64_t rest = InverseModPrime(prefix.back()); // of the product up to i
    for (std::size_t i = values.size(); i-- > 0;) {
        if (values[i] == 0)
            continue;
        inverses[i] = MultiplyModPrime(rest, prefix[i]);
        rest = MultiplyModPrime(rest, values[i]);
    }
    return inverses;
}

HomflyPolynomial::PointModPrime::PointModPrime(std::uint64_t a, std::uint64_t b)
    : a(a), b(b), inverseA(InverseModPrime(a)), inverseB(InverseModPrime(b)) {}

std::uint64_t HomflyPolynomial::ValueModPrime(std::uint64_t a, std::uint64_t b) const {
    return ValueModPrime(PointModPrime(a, b));
}

std::uint64_t HomflyPolynomial::ValueModPrime(const PointModPrime& point) const {
    const auto [a, b, inverseA, inverseB] = point;
    std::uint64_t sum = 0;
    for (const auto& [exponents, coefficient] : terms) {
        const std::uint64_t magnitude =
            std::uint64_t(coefficient < 0 ? -coefficient : coefficient) % kHomflyPrime;
        std::uint64_t term = MultiplyModPrime(
            magnitude, MultiplyModPrime(SignedPower(a, inverseA, exponents.first),
                                        SignedPower(b, inverseB, exponents.second)));
        if (coefficient < 0)
            term = term == 0 ? 0 : kHomflyPrime - term;
        sum = (sum + term) % kHomflyPrime;
    }
    return sum;
}

std::pair<long, long> HomflyPolynomial::Spans() const {
    if (terms.empty())
        return {0, 0};
    long aLow = terms.begin()->first.first, aHigh = aLow;
    long zLow = terms.begin()->first.second, zHigh = zLow;
    for (const auto& term : terms) {
        aLow = std::min(aLow, term.first.first);
        aHigh = std::max(aHigh, term.first.first);
        zLow = std::min(zLow, term.first.second);
        zHigh = std::max(zHigh, term.first.second);
    }
    return {aHigh - aLow, zHigh - zLow};
}

} // namespace vorla
