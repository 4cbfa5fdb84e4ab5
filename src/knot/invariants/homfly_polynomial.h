#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vorla {

// A HOMFLY-PT polynomial in the variables alpha and z (Regina's homflyAZ,
// printed with x for alpha and y for z): integer coefficients by the pair of
// exponents. Plain data, so that the name table and the search for sums need
// no topology library.
struct HomflyPolynomial {
    std::map<std::pair<long, long>, long> terms; // (alpha exponent, z exponent) -> coefficient

    // Reads the text Regina prints ("x^-2 y^2 + 2 x^-2 - x^-4"); nothing when
    // the text is not such a polynomial.
    static std::optional<HomflyPolynomial> Parse(const std::string& text);

    // The mirror image's polynomial: alpha becomes -1/alpha.
    HomflyPolynomial Mirror() const;
    // Connected sum: the product.
    HomflyPolynomial operator*(const HomflyPolynomial& other) const;
    bool operator==(const HomflyPolynomial& other) const = default;

    // The value at alpha = a, z = b modulo the prime 2^61 - 1 (a, b nonzero):
    // equal polynomials have equal values, and products multiply them, so a
    // search compares values before it multiplies polynomials.
    std::uint64_t ValueModPrime(std::uint64_t a, std::uint64_t b) const;

    // Highest minus lowest exponent of alpha and of z; both add up under
    // products, which prunes the search for sums.
    std::pair<long, long> Spans() const;
};

// Arithmetic modulo 2^61 - 1.
inline constexpr std::uint64_t kHomflyPrime = (std::uint64_t(1) << 61) - 1;
std::uint64_t MultiplyModPrime(std::uint64_t a, std::uint64_t b);
std::uint64_t InverseModPrime(std::uint64_t a); // a nonzero

} // namespace vorla
