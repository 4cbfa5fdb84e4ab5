#include "knot/geometry/phase_chambers.h"

#include "curve/lissajous_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

namespace vorla {

namespace {

using Int = std::int64_t;

// Which wall families the frequencies have, and the scale that makes every
// corner whole: u = X / scale, v = Y / scale.
struct Arrangement {
    Int nx, ny, nz;
    bool columns; // u = whole number
    bool rows;    // v = whole number
    bool slanted; // ny u - nx v = m nz
    Int scale;    // nx ny
    Int side;     // the torus in u and v: 2 nz

    // n: as CheckChamberFrequencies takes it.
    explicit Arrangement(const std::array<int, 3>& n)
        : nx(n[0]), ny(n[1]), nz(n[2]), columns(n[1] >= 2), rows(n[0] >= 2), slanted(n[2] >= 2),
          scale(Int(n[0]) * n[1]), side(2 * Int(n[2])) {}
    // Where the cell or band is glued to itself across the torus's edge, only
    // the parity of the band counts: going round shifts it by 2.
    bool Glued() const { return !(columns && rows); }
};

// A chamber's name: its column, row and band of the slanted walls.
struct ChamberId {
    Int column = 0, row = 0, band = 0;
    auto operator<=>(const ChamberId&) const = default;
};

Int FloorDiv(Int a, Int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

double Reduce(double value, double period) {
    double r = std::fmod(value, period);
    if (r < 0)
        r += period;
    return r >= period ? 0.0 : r;
}

ChamberId IdAt(const Arrangement& a, double u, double v) {
    u = Reduce(u, double(a.side));
    v = Reduce(v, double(a.side));
    ChamberId id;
    if (a.columns)
        id.column = std::min(Int(std::floor(u)), a.side - 1);
    if (a.rows)
        id.row = std::min(Int(std::floor(v)), a.side - 1);
    if (a.slanted) {
        id.band = Int(std::floor((double(a.ny) * u - double(a.nx) * v) / double(a.nz)));
        if (a.Glued())
            id.band = ((id.band % 2) + 2) % 2;
    }
    return id;
}

std::vector<ChamberId> ChamberIds(const Arrangement& a) {
    std::vector<ChamberId> ids;
    const Int columns = a.columns ? a.side : 1, rows = a.rows ? a.side : 1;
    for (Int c = 0; c < columns; ++c)
        for (Int r = 0; r < rows; ++r) {
            if (!a.slanted) {
                ids.push_back({c, r, 0});
            } else if (a.Glued()) {
                ids.push_back({c, r, 0});
                ids.push_back({c, r, 1});
            } else {
                // The bands that cross the open cell.
                const Int low = a.ny * c - a.nx * (r + 1), high = a.ny * (c + 1) - a.nx * r;
                for (Int k = FloorDiv(low, a.nz); k * a.nz < high; ++k)
                    if ((k + 1) * a.nz > low)
                        ids.push_back({c, r, k});
            }
        }
    std::sort(ids.begin(), ids.end());
    return ids;
}

struct Corner {
    Int x, y;
};
using Polygon = std::vector<Corner>;

// Keeps the part of the polygon where a x + b y <= c. Every corner stays
// whole: the walls meet only at whole points once scaled.
Polygon Clip(const Polygon& polygon, Int a, Int b, Int c) {
    Polygon kept;
    const auto excess = [&](const Corner& p) { return a * p.x + b * p.y - c; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& p = polygon[i];
        const Corner& q = polygon[(i + 1) % polygon.size()];
        const Int ep = excess(p), eq = excess(q);
        if (ep <= 0)
            kept.push_back(p);
        if ((ep < 0 && eq > 0) || (ep > 0 && eq < 0)) {
            const __int128 dx = __int128(q.x - p.x) * ep, dy = __int128(q.y - p.y) * ep;
            const Int d = ep - eq;
            if (dx % d != 0 || dy % d != 0) {
                // The scale makes every corner whole: this is a fault of this code.
                std::fputs("phase chambers: a chamber corner is not whole\n", stderr);
                std::abort();
            }
            kept.push_back({p.x + Int(dx / d), p.y + Int(dy / d)});
        }
    }
    return kept;
}

Polygon Box(Int x0, Int y0, Int x1, Int y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Twice the area, as whole numbers.
Int TwiceArea(const Polygon& polygon) {
    Int sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& p = polygon[i];
        const Corner& q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

// The chamber as one convex polygon, unwrapped, moved so that its corners'
// mean lies in the torus's square.
Polygon ChamberPolygon(const Arrangement& a, const ChamberId& id) {
    const Int s = a.scale, length = a.side * s;
    const Int reach = length * (a.nx + a.ny + 3);
    Polygon p = Box(-reach, -reach, reach, reach);
    if (a.columns) {
        p = Clip(p, -1, 0, -id.column * s);
        p = Clip(p, 1, 0, (id.column + 1) * s);
    }
    if (a.rows) {
        p = Clip(p, 0, -1, -id.row * s);
        p = Clip(p, 0, 1, (id.row + 1) * s);
    }
    if (a.slanted) {
        p = Clip(p, -a.ny, a.nx, -id.band * a.nz * s);
        p = Clip(p, a.ny, -a.nx, (id.band + 1) * a.nz * s);
    }
    // Where no wall closes the chamber, one turn of the torus does.
    if (!a.rows && (!a.columns || !a.slanted)) {
        p = Clip(p, 0, -1, 0);
        p = Clip(p, 0, 1, length);
    }
    if (!a.columns && !a.slanted) {
        p = Clip(p, -1, 0, 0);
        p = Clip(p, 1, 0, length);
    }
    Int sx = 0, sy = 0;
    for (const Corner& c : p)
        sx += c.x, sy += c.y;
    const Int n = Int(p.size());
    const Int shiftX = FloorDiv(FloorDiv(sx, n), length) * length;
    const Int shiftY = FloorDiv(FloorDiv(sy, n), length) * length;
    for (Corner& c : p)
        c.x -= shiftX, c.y -= shiftY;
    return p;
}

// Edges as inward half-planes n . x <= c with |n| = 1, in u, v units.
struct Edge {
    double nx, ny, c;
};

std::vector<Edge> Edges(const std::vector<PhasePoint>& corners) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PhasePoint& p = corners[i];
        const PhasePoint& q = corners[(i + 1) % corners.size()];
        // Counter-clockwise: the outward normal points right of p -> q.
        const double ex = q.dx - p.dx, ey = q.dy - p.dy, length = std::hypot(ex, ey);
        if (length == 0)
            continue;
        const double nx = ey / length, ny = -ex / length;
        edges.push_back({nx, ny, nx * p.dx + ny * p.dy});
    }
    return edges;
}

double Slack(const std::vector<Edge>& edges, PhasePoint p) {
    double slack = INFINITY;
    for (const Edge& e : edges)
        slack = std::min(slack, e.c - e.nx * p.dx - e.ny * p.dy);
    return slack;
}

// The centre of the largest inscribed circle: each three edges touched by a
// circle are tried; where the best circle can slide (a strip), the middle of
// its track is taken.
PhasePoint InscribedCentre(const std::vector<Edge>& edges, double& radius) {
    radius = -INFINITY;
    std::vector<PhasePoint> best;
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            for (std::size_t k = j + 1; k < edges.size(); ++k) {
                // n . x + r = c for the three edges.
                const Edge* e[3] = {&edges[i], &edges[j], &edges[k]};
                const double det = e[0]->nx * (e[1]->ny - e[2]->ny) -
                                   e[0]->ny * (e[1]->nx - e[2]->nx) +
                                   (e[1]->nx * e[2]->ny - e[2]->nx * e[1]->ny);
                if (std::abs(det) < 1e-12)
                    continue;
                const auto solve = [&](int column) {
                    double m[3][3];
                    for (int r = 0; r < 3; ++r) {
                        const double row[3] = {e[r]->nx, e[r]->ny, 1.0};
                        for (int c = 0; c < 3; ++c)
                            m[r][c] = c == column ? e[r]->c : row[c];
                    }
                    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                            m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                            m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0])) /
                           det;
                };
                const PhasePoint centre{solve(0), solve(1)};
                const double r = solve(2);
                if (Slack(edges, centre) < r - 1e-9 * (1 + std::abs(r)))
                    continue;
                if (r > radius + 1e-9) {
                    radius = r;
                    best = {centre};
                } else if (r > radius - 1e-9) {
                    best.push_back(centre);
                }
            }
    PhasePoint mean{0, 0};
    for (const PhasePoint& p : best)
        mean.dx += p.dx / double(best.size()), mean.dy += p.dy / double(best.size());
    return mean;
}

// The coarsest round number of degrees near the centre that keeps at least
// half the inradius from every edge.
PhasePoint ReadablePoint(const std::vector<Edge>& edges, PhasePoint centre, double radius) {
    static constexpr double kSteps[] = {30,  15,   10,   5,     2,     1,    0.5,  0.25,
                                        0.1, 0.05, 0.01, 0.005, 0.001, 1e-4, 1e-5, 1e-6};
    for (const double step : kSteps) {
        const PhasePoint p{std::round(centre.dx / step) * step,
                           std::round(centre.dy / step) * step};
        if (Slack(edges, p) >= radius / 2)
            return p;
    }
    return centre;
}

PhasePoint Wrapped(PhasePoint p) {
    return {Reduce(p.dx, 360.0), Reduce(p.dy, 360.0)};
}

// Distance in degrees within the (dx, dy) plane to the nearest wall;
// infinite when there is none.
double WallDistance(const Arrangement& a, PhasePoint p) {
    const auto offset = [](double value) {
        return std::abs(value - 180.0 * std::round(value / 180.0));
    };
    double distance = INFINITY;
    if (a.slanted)
        distance = offset(double(a.ny) * p.dx - double(a.nx) * p.dy) /
                   std::hypot(double(a.nx), double(a.ny));
    if (a.columns)
        distance = std::min(distance, offset(double(a.nz) * p.dx) / double(a.nz));
    if (a.rows)
        distance = std::min(distance, offset(double(a.nz) * p.dy) / double(a.nz));
    return distance;
}

} // namespace

Status CheckChamberFrequencies(const std::array<int, 3>& n) {
    for (const int f : n)
        if (f < 1 || f > kMaxChamberFrequency)
            return Status::Failure("the frequency " + std::to_string(f) + " is outside 1 to " +
                                   std::to_string(kMaxChamberFrequency));
    if (!PairwiseCoprime(n))
        return Status::Failure("the frequencies are not pairwise coprime");
    return {};
}

std::vector<PhaseChamber> PhaseChambers(const std::array<int, 3>& n) {
    if (!CheckChamberFrequencies(n))
        return {};
    const Arrangement a(n);
    const std::vector<ChamberId> ids = ChamberIds(a);
    const Int length = a.side * a.scale;
    const double degrees = 180.0 / double(a.nz * a.scale); // per scaled unit
    const auto toDegrees = [&](const Corner& c) {
        return PhasePoint{double(c.x) * degrees, double(c.y) * degrees};
    };

    std::vector<PhaseChamber> chambers(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        PhaseChamber& chamber = chambers[i];
        const Polygon polygon = ChamberPolygon(a, ids[i]);
        Int minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
        for (const Corner& c : polygon) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
        for (Int i0 = FloorDiv(minX, length); i0 * length < maxX; ++i0)
            for (Int j0 = FloorDiv(minY, length); j0 * length < maxY; ++j0) {
                Polygon piece = polygon;
                piece = Clip(piece, -1, 0, -i0 * length);
                piece = Clip(piece, 1, 0, (i0 + 1) * length);
                piece = Clip(piece, 0, -1, -j0 * length);
                piece = Clip(piece, 0, 1, (j0 + 1) * length);
                if (piece.size() < 3 || TwiceArea(piece) == 0)
                    continue;
                std::vector<PhasePoint> corners;
                for (const Corner& c : piece)
                    corners.push_back(toDegrees({c.x - i0 * length, c.y - j0 * length}));
                chamber.pieces.push_back(std::move(corners));
            }

        const Int twiceArea = TwiceArea(polygon);
        const Int whole = 2 * length * length;
        const Int common = std::gcd(twiceArea, whole);
        chamber.areaNumerator = twiceArea / common;
        chamber.areaDenominator = whole / common;

        std::vector<PhasePoint> corners;
        for (const Corner& c : polygon)
            corners.push_back(toDegrees(c));
        const std::vector<Edge> edges = Edges(corners);
        const PhasePoint centre = InscribedCentre(edges, chamber.inradiusDegrees);
        chamber.centre = Wrapped(centre);
        chamber.phase = Wrapped(ReadablePoint(edges, centre, chamber.inradiusDegrees));
        chamber.phaseMarginDegrees =
            std::min(WallDistance(a, chamber.phase), chamber.inradiusDegrees);
        chamber.representative = -1;
    }

    // Classes under t -> t + 360 j / nz, which adds (360 j nx / nz, 360 j ny / nz)
    // to the phases, and t -> -t, which negates them.
    const auto indexAt = [&](double u, double v) {
        const ChamberId id = IdAt(a, u, v);
        return int(std::lower_bound(ids.begin(), ids.end(), id) - ids.begin());
    };
    const double unitsPerDegree = double(a.nz) / 180.0;
    for (std::size_t i = 0; i < chambers.size(); ++i) {
        if (chambers[i].representative >= 0)
            continue;
        const double u = chambers[i].centre.dx * unitsPerDegree;
        const double v = chambers[i].centre.dy * unitsPerDegree;
        std::vector<int> members;
        for (Int j = 0; j < a.nz; ++j)
            for (const double sign : {1.0, -1.0}) {
                const int m =
                    indexAt(sign * (u + double(2 * j * a.nx)), sign * (v + double(2 * j * a.ny)));
                if (std::find(members.begin(), members.end(), m) == members.end())
                    members.push_back(m);
            }
        for (const int m : members) {
            chambers[std::size_t(m)].representative = int(i);
            chambers[std::size_t(m)].classSize = int(members.size());
        }
    }
    return chambers;
}

long ChamberCount(const std::array<int, 3>& n) {
    if (!CheckChamberFrequencies(n))
        return 0;
    return long(ChamberIds(Arrangement(n)).size());
}

struct ChamberLocator::Data {
    Arrangement arrangement;
    std::vector<ChamberId> ids;
};

ChamberLocator::ChamberLocator(const std::array<int, 3>& n) {
    if (!CheckChamberFrequencies(n))
        return;
    const Arrangement a(n);
    m_data = std::make_unique<const Data>(Data{a, ChamberIds(a)});
}

ChamberLocator::~ChamberLocator() = default;

int ChamberLocator::operator()(PhasePoint phase, double tolerance) const {
    if (!m_data)
        return -1;
    const Arrangement& a = m_data->arrangement;
    if (WallDistance(a, phase) <= tolerance)
        return -1;
    const double unitsPerDegree = double(a.nz) / 180.0;
    const ChamberId id = IdAt(a, phase.dx * unitsPerDegree, phase.dy * unitsPerDegree);
    const auto it = std::lower_bound(m_data->ids.begin(), m_data->ids.end(), id);
    return it != m_data->ids.end() && *it == id ? int(it - m_data->ids.begin()) : -1;
}

} // namespace vorla
