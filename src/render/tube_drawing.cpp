#include "render/tube_drawing.h"

#include "curve/curve_model.h"
#include "curve/gradient.h"
#include "mesh/tube_mesh.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace vorla {

namespace {

constexpr double kViewStep = 0.003;
constexpr int kViewSegments = 16;

// The curve at the model's scale (10), one period for a closed curve, with
// the gradient of its line. A third of the line's samples: smooth shading
// hides the difference, and a software rasteriser draws it three times as fast.
CentreLine CentreLineOfModel(const CurveModel& model) {
    CentreLine line;
    line.closed = true;
    for (int a = 0; a < 3; ++a)
        if (model.axisEnabled[a] && model.amplitude[a] != 0.0)
            line.closed &= WholeFrequency(model.frequency[a]).has_value();
    const LissajousCurve curve = model.Curve();
    double t = 0.0;
    do {
        const std::array<double, 3> p = curve.Point(t);
        line.points.push_back({p[0] * 10.0, p[1] * 10.0, p[2] * 10.0});
        t += kViewStep;
    } while (line.closed ? t < kTwoPi : t <= kTwoPi + kViewStep);
    const std::vector<GradientWeight> weights =
        GradientWeights(line.points.size(), model.gradientRepeat);
    for (const GradientWeight& w : weights)
        line.colours.push_back(BlendColour(model.startColour, model.midColour, w));
    return line;
}

} // namespace

std::uint32_t TubeDisplayList::Get(const CurveModel& model) {
    if (m_builtForCompilation == model.compilations && m_list != 0)
        return m_list;
    m_builtForCompilation = model.compilations;
    const CentreLine line = CentreLineOfModel(model);
    Point3 low = line.points[0], high = line.points[0];
    for (const Point3& p : line.points)
        for (std::size_t a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], p[a]);
            high[a] = std::max(high[a], p[a]);
        }
    const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2], 1e-6});
    // As thick as the printed model's default: 2.5% of its size.
    const TubeMesh mesh = BuildTube(line, 0.025 * extent, kViewSegments);

    if (m_list == 0)
        m_list = glGenLists(1);
    if (m_list == 0)
        return 0;
    glNewList(m_list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    const bool coloured = mesh.colours.size() == mesh.positions.size();
    for (const auto& triangle : mesh.triangles)
        for (std::uint32_t v : triangle) {
            if (coloured)
                glColor3fv(mesh.colours[v].data());
            glNormal3fv(mesh.normals[v].data());
            glVertex3fv(mesh.positions[v].data());
        }
    glEnd();
    glEndList();
    ++m_builds;
    return m_list;
}

void TubeDisplayList::Release() {
    if (m_list != 0)
        glDeleteLists(m_list, 1);
    m_list = 0;
    m_builtForCompilation = ~std::uint64_t(0);
}

} // namespace vorla
