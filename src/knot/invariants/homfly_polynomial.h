#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // The same at a point whose inverses are known, for many polynomials at
    // one point: an inverse costs a hundred products.
    struct PointModPrime {
        PointModPrime(std::uint64_t a, std::uint64_t b);
        std::uint64_t a, b, inverseA, inverseB;
    };
    std::uint64_t ValueModPrime(const PointModPrime& point) const;

    // Highest minus lowest exponent of alpha and of z; both add up under
    // products, which prunes the search for sums.
    std::pair<long, long> Spans() const;
};

// Arithmetic modulo 2^61 - 1.
inline constexpr std::uint64_t kHomflyPrime = (std::uint64_t(1) << 61) - 1;
std::uint64_t MultiplyModPrime(std::uint64_t a, std::uint64_t b);
std::uint64_t InverseModPrime(std::uint64_t a); // a nonzero
// The inverses of all the values at the cost of one inverse and three
// products each (Montgomery's trick); a value 0 gets 0.
std::vector<std::uint64_t> InversesModPrime(const std::vector<std::uint64_t>& values);

} // namespace vorla
