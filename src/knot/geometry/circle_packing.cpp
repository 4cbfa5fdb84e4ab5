#include "knot/geometry/circle_packing.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace vorla {

namespace {

using Complex = std::complex<double>;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The angle sums every inner vertex is brought to within.
constexpr double kAngleTolerance = 1e-11;
// A bound on the sweeps that finish what Newton's steps leave (none are
// left on the diagrams of Rolfsen's table and the census up to 40 crossings).
constexpr int kMostSweeps = 20000;

// Radii are kept as s = exp(-r) for the hyperbolic radius r: 0 is a
// horocycle (a circle touching the disc's rim), 1 a point.
//
// The angle at the centre of the circle s1 in the triangle of the centres
// of three touching circles s1, s2, s3: the hyperbolic law of cosines with
// sides r1 + r2, r1 + r3 and r2 + r3, multiplied out in s (so that a
// horocycle, s = 0, needs no limit) and taken as the tangent of half the
// angle, 1 - cos and 1 + cos being products there (no cancellation).
double AngleAt(double s1, double s2, double s3) {
    const double a = s1 * s1, b = s2 * s2, c = s3 * s3;
    return 2.0 * std::atan(std::sqrt(a * (1.0 - b) * (1.0 - c) / ((1.0 - a) * (1.0 - a * b * c))));
}

// The angle AngleAt(s1, s2, s3) with its derivatives in s1, s2 and s3:
// A = 2 atan(sqrt(Q)), dA = sqrt(Q) / (1 + Q) d(log Q), log Q a sum of logs.
struct AngleWithSlopes {
    double angle, bySelf, byFirst, bySecond;
};
AngleWithSlopes AngleAndSlopes(double s1, double s2, double s3) {
    const double a = s1 * s1, b = s2 * s2, c = s3 * s3;
    const double q = a * (1.0 - b) * (1.0 - c) / ((1.0 - a) * (1.0 - a * b * c));
    const double root = std::sqrt(q), scale = root / (1.0 + q);
    const double byA = 1.0 / a + 1.0 / (1.0 - a) + b * c / (1.0 - a * b * c);
    const double byB = -1.0 / (1.0 - b) + a * c / (1.0 - a * b * c);
    const double byC = -1.0 / (1.0 - c) + a * b / (1.0 - a * b * c);
    return {2.0 * std::atan(root), scale * byA * 2.0 * s1, scale * byB * 2.0 * s2,
            scale * byC * 2.0 * s3};
}

double AngleSum(const std::vector<int>& flower, double sv, const std::vector<double>& s) {
    double sum = 0.0;
    for (std::size_t i = 0; i < flower.size(); ++i)
        sum +=
            AngleAt(sv, s[std::size_t(flower[i])], s[std::size_t(flower[(i + 1) % flower.size()])]);
    return sum;
}

// The s that gives the flower an angle sum of 2 pi: the sum grows from 0
// (s = 0) to pi times the petals (s = 1), so Newton's steps, kept inside a
// shrinking bracket, always find it.
double SolveVertex(const std::vector<int>& flower, double start, const std::vector<double>& s) {
    double low = 0.0, high = 1.0, x = start;
    for (int step = 0; step < 100; ++step) {
        double sum = 0.0, slope = 0.0;
        for (std::size_t i = 0; i < flower.size(); ++i) {
            const AngleWithSlopes angle = AngleAndSlopes(
                x, s[std::size_t(flower[i])], s[std::size_t(flower[(i + 1) % flower.size()])]);
            sum += angle.angle;
            slope += angle.bySelf;
        }
        const double error = sum - kTwoPi;
        if (std::abs(error) < kAngleTolerance * 0.01)
            break;
        (error < 0.0 ? low : high) = x;
        double next = slope > 0.0 ? x - error / slope : -1.0;
        if (!(next > low && next < high))
            next = (low + high) / 2.0;
        if (next == x)
            break;
        x = next;
    }
    return x;
}

// Solves a x = b (dense, row-major, n by n) by elimination with partial
// pivoting; false when a is singular.
bool Eliminate(std::vector<double>& a, std::vector<double>& b, std::size_t n) {
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::abs(a[row * n + col]) > std::abs(a[pivot * n + col]))
                pivot = row;
        if (a[pivot * n + col] == 0.0)
            return false;
        if (pivot != col) {
            std::swap_ranges(a.begin() + std::ptrdiff_t(col * n),
                             a.begin() + std::ptrdiff_t(col * n + n),
                             a.begin() + std::ptrdiff_t(pivot * n));
            std::swap(b[col], b[pivot]);
        }
        for (std::size_t row = col + 1; row < n; ++row) {
            const double factor = a[row * n + col] / a[col * n + col];
            if (factor == 0.0)
                continue;
            for (std::size_t k = col; k < n; ++k)
                a[row * n + k] -= factor * a[col * n + k];
            b[row] -= factor * b[col];
        }
    }
    for (std::size_t row = n; row-- > 0;) {
        double sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= a[row * n + k] * b[k];
        b[row] = sum / a[row * n + row];
    }
    return true;
}

// Solves a x = b for a symmetric negative definite a (dense, row-major, n by
// n, a few entries a row) by conjugate gradients on -a, in place of b:
// sparse products cost far less than an elimination of the dense matrix.
// False when the iteration does not settle (then eliminate).
bool ConjugateGradients(const std::vector<double>& a, std::vector<double>& b, std::size_t n) {
    std::vector<std::vector<std::pair<std::size_t, double>>> rows(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (a[i * n + j] != 0.0)
                rows[i].emplace_back(j, -a[i * n + j]);
    const auto dot = [n](const std::vector<double>& u, const std::vector<double>& v) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sum += u[i] * v[i];
        return sum;
    };
    std::vector<double> x(n, 0.0), r(n), p(n), ap(n);
    for (std::size_t i = 0; i < n; ++i)
        r[i] = -b[i];
    p = r;
    double rr = dot(r, r);
    const double goal = 1e-26 * rr;
    for (std::size_t k = 0; k < 4 * n + 10 && rr > goal; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            double sum = 0.0;
            for (const auto& [j, value] : rows[i])
                sum += value * p[j];
            ap[i] = sum;
        }
        const double pap = dot(p, ap);
        if (!(pap > 0.0))
            return false;
        const double alpha = rr / pap;
        for (std::size_t i = 0; i < n; ++i) {
            x[i] += alpha * p[i];
            r[i] -= alpha * ap[i];
        }
        const double next = dot(r, r);
        for (std::size_t i = 0; i < n; ++i)
            p[i] = r[i] + next / rr * p[i];
        rr = next;
    }
    if (!(rr <= goal))
        return false;
    b = std::move(x);
    return true;
}

// The radii (as s) of the inner vertices that give each an angle sum of
// 2 pi, the rim's being horocycles. A few Gauss-Seidel sweeps come near;
// Newton's method on all at once, in u = log tanh(r / 2) (in which the sums
// are the gradient of a convex function), converges from there in a
// handful of steps, each checked to lessen the worst error; sweeps finish
// what Newton's steps cannot.
Result<std::vector<double>> SolveRadii(const std::vector<std::vector<int>>& flowers,
                                       const std::vector<int>& inner) {
    std::vector<double> s(flowers.size(), 0.0);
    std::vector<int> index(flowers.size(), -1);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        s[std::size_t(inner[i])] = 0.5;
        index[std::size_t(inner[i])] = int(i);
    }
    const auto worstError = [&] {
        double worst = 0.0;
        for (int v : inner)
            worst = std::max(
                worst, std::abs(AngleSum(flowers[std::size_t(v)], s[std::size_t(v)], s) - kTwoPi));
        return worst;
    };
    const auto sweep = [&] {
        for (int v : inner)
            s[std::size_t(v)] = SolveVertex(flowers[std::size_t(v)], s[std::size_t(v)], s);
    };
    const auto sFromU = [](double u) { return (1.0 - std::exp(u)) / (1.0 + std::exp(u)); };
    const auto uFromS = [](double x) { return std::log((1.0 - x) / (1.0 + x)); };
    constexpr int kWarmSweeps = 4, kNewtonSteps = 40;
    for (int k = 0; k < kWarmSweeps; ++k)
        sweep();
    const std::size_t n = inner.size();
    double worst = worstError();
    for (int step = 0; step < kNewtonSteps && worst >= kAngleTolerance; ++step) {
        // The Jacobian of the sums in u, from the angles' slopes: moving u_w
        // changes only the sums of w and its neighbours.
        std::vector<double> jacobian(n * n, 0.0), error(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t w = std::size_t(inner[i]);
            const std::vector<int>& flower = flowers[w];
            double sum = 0.0;
            for (std::size_t k = 0; k < flower.size(); ++k) {
                const std::size_t p = std::size_t(flower[k]),
                                  q = std::size_t(flower[(k + 1) % flower.size()]);
                const AngleWithSlopes angle = AngleAndSlopes(s[w], s[p], s[q]);
                sum += angle.angle;
                jacobian[i * n + i] += angle.bySelf;
                if (const int column = index[p]; column >= 0)
                    jacobian[i * n + std::size_t(column)] += angle.byFirst;
                if (const int column = index[q]; column >= 0)
                    jacobian[i * n + std::size_t(column)] += angle.bySecond;
            }
            error[i] = kTwoPi - sum;
        }
        // From s to u: ds / du = -(1 - s^2) / 2, column by column.
        for (std::size_t j = 0; j < n; ++j) {
            const double x = s[std::size_t(inner[j])], ds = -(1.0 - x * x) / 2.0;
            for (std::size_t i = 0; i < n; ++i)
                jacobian[i * n + j] *= ds;
        }
        if (!ConjugateGradients(jacobian, error, n) && !Eliminate(jacobian, error, n))
            break;
        const std::vector<double> before = s;
        bool lessened = false;
        for (double length = 1.0; length > 1e-3 && !lessened; length /= 2.0) {
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t w = std::size_t(inner[i]);
                s[w] = sFromU(uFromS(before[w]) + length * error[i]);
            }
            const double now = worstError();
            lessened = now < worst;
            if (lessened)
                worst = now;
        }
        if (!lessened) {
            s = before;
            break;
        }
    }
    for (int k = 0; worst >= kAngleTolerance; ++k) {
        if (k == kMostSweeps)
            return Status::Failure("the circle packing did not settle in " +
                                   std::to_string(kMostSweeps) + " sweeps");
        sweep();
        worst = worstError();
    }
    return s;
}

PackedCircle ThroughThree(Complex p, Complex q, Complex r) {
    const Complex u = q - p, v = r - p;
    const double d = 2.0 * (u.real() * v.imag() - u.imag() * v.real());
    const Complex centre = p + Complex(v.imag() * std::norm(u) - u.imag() * std::norm(v),
                                       u.real() * std::norm(v) - v.real() * std::norm(u)) /
                                   d;
    return {centre, std::abs(centre - p)};
}

} // namespace

Complex MoebiusToCentre(Complex z, Complex a) {
    return (z - a) / (1.0 - std::conj(a) * z);
}
Complex MoebiusFromCentre(Complex z, Complex a) {
    return (z + a) / (1.0 + std::conj(a) * z);
}

Result<DiscPacking> MaximalCirclePacking(const std::vector<std::vector<int>>& flowers, int outer) {
    const std::size_t count = flowers.size();
    std::vector<bool> rim(count, false);
    for (int v : flowers[std::size_t(outer)])
        rim[std::size_t(v)] = true;
    std::vector<int> inner;
    for (std::size_t v = 0; v < count; ++v)
        if (int(v) != outer && !rim[v])
            inner.push_back(int(v));
    if (inner.empty())
        return Status::Failure("the triangulation has no vertex inside its rim");

    Result<std::vector<double>> radii = SolveRadii(flowers, inner);
    if (!radii)
        return radii.status();
    const std::vector<double> s = std::move(*radii);

    // Lay the circles out from the first inner vertex at the disc's centre:
    // round each laid-out inner vertex, in its own frame (moved to the centre
    // by a Moebius map), the petals follow at the angles of their triangles.
    // Inner vertices are kept as hyperbolic centres, rim vertices as the
    // points of the rim their horocycles touch.
    std::vector<Complex> at(count);
    std::vector<int> placedFrom(count, -1);
    std::vector<bool> placed(count, false);
    placed[std::size_t(inner.front())] = true;
    std::deque<int> queue{inner.front()};
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop_front();
        const std::vector<int>& flower = flowers[std::size_t(v)];
        const Complex a = at[std::size_t(v)];
        const double sv = s[std::size_t(v)];
        std::size_t first = 0;
        while (first < flower.size() && !placed[std::size_t(flower[first])])
            ++first;
        double angle = 0.0;
        if (first == flower.size())
            first = 0; // the first vertex: its first petal goes along the real axis
        else
            angle = std::arg(MoebiusToCentre(at[std::size_t(flower[first])], a));
        for (std::size_t k = 0; k < flower.size(); ++k) {
            const std::size_t i = (first + k) % flower.size();
            if (k > 0)
                angle +=
                    AngleAt(sv, s[std::size_t(flower[(i + flower.size() - 1) % flower.size()])],
                            s[std::size_t(flower[i])]);
            const int u = flower[i];
            if (placed[std::size_t(u)])
                continue;
            const double su = s[std::size_t(u)];
            const double reach = (1.0 - sv * su) / (1.0 + sv * su); // tanh((rv + ru) / 2)
            at[std::size_t(u)] = MoebiusFromCentre(std::polar(reach, angle), a);
            placed[std::size_t(u)] = true;
            placedFrom[std::size_t(u)] = v;
            if (!rim[std::size_t(u)])
                queue.push_back(u);
        }
    }
    for (std::size_t v = 0; v < count; ++v)
        if (int(v) != outer && !placed[v])
            return Status::Failure("the triangulation's inner vertices do not reach them all");

    return DiscPacking{outer, std::move(s), std::move(at), std::move(placedFrom)};
}

PackedCircle DiscPacking::CircleOf(int v, Complex toCentre) const {
    if (v == outer)
        return {0.0, 1.0};
    const std::size_t i = std::size_t(v);
    if (s[i] > 0.0) {
        const double t = (1.0 - s[i]) / (1.0 + s[i]); // the Euclidean radius at the centre
        const Complex z = MoebiusToCentre(at[i], toCentre);
        const double shrink = 1.0 - t * t * std::norm(z);
        return {z * (1.0 - t * t) / shrink, t * (1.0 - std::norm(z)) / shrink};
    }
    // A horocycle in the frame of the inner circle that laid it out: touching
    // the rim at its point and that circle on the way to it.
    const std::size_t from = std::size_t(laidOutFrom[i]);
    const Complex a = at[from];
    const double t = (1.0 - s[from]) / (1.0 + s[from]);
    const Complex point = MoebiusToCentre(at[i], a);
    const Complex middle = point * (1.0 + t) / 2.0;
    const double radius = (1.0 - t) / 2.0;
    const auto there = [&](Complex w) {
        return MoebiusToCentre(MoebiusFromCentre(w, a), toCentre);
    };
    return ThroughThree(there(point), there(point * t),
                        there(middle + Complex(0.0, radius) * point));
}

std::vector<PackedCircle> DiscPacking::Circles(Complex toCentre) const {
    std::vector<PackedCircle> circles;
    for (std::size_t v = 0; v < s.size(); ++v)
        circles.push_back(CircleOf(int(v), toCentre));
    return circles;
}

} // namespace vorla
