#include "mesh/web_page_scene.h"

#include "curve/curve_model.h"
#include "curve/gradient.h"
#include "curve/scene_curve.h"
#include "knot/words/knot_caption.h"
#include "mesh/tube_model.h"
#include "mesh/tube_resolution.h"

#include <algorithm>

namespace vorla {

namespace {

// The window samples the curve this finely, at this scale.
constexpr double kWindowStep = 0.001;
constexpr double kWindowScale = 10.0;
// The tube on a page: within this share of the curve's extent of the exact
// one, far below a pixel, and a fraction of the printed model's triangles.
constexpr double kPageTolerance = 1.0 / 4000.0;

std::array<float, 3> Float(const Vector3& v) {
    return {float(v.x), float(v.y), float(v.z)};
}

// The lit tube as the window shows it: 2.5% of the centre line's extent thick.
void AddTube(WebPageContent& page, const Scene& scene, const std::vector<Vector3>& samples) {
    Vector3 low = samples.front(), high = samples.front();
    for (const Vector3& p : samples) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const double extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    if (!(extent > 0.0)) {
        page.whyNoDrawing = "there is no tube to draw: the curve is a single point";
        return;
    }
    TubeModelOptions options;
    options.tubeMm = 0.025 * extent;
    options.toleranceMm = kPageTolerance * extent;
    options.segments = RingSides(options.tubeMm, options.toleranceMm);
    // The size holds the ring's corners: the centre line keeps the window's scale.
    options.sizeMm = extent + 2.0 * RingVertexRadius(options.tubeMm, options.segments);
    const Result<TubeModel> model = PrepareTubeModel(scene, options);
    if (!model) {
        page.whyNoDrawing = "there is no tube to draw: " + model.error();
        return;
    }
    const TubeMesh mesh = BuildModelTube(*model);
    // The model is centred on its box; the window's curve is where it is.
    const std::array<double, 3> centre = {0.5 * (low.x + high.x), 0.5 * (low.y + high.y),
                                          0.5 * (low.z + high.z)};
    for (const auto& p : mesh.positions)
        page.positions.push_back(
            {float(p[0] + centre[0]), float(p[1] + centre[1]), float(p[2] + centre[2])});
    page.normals = mesh.normals;
    page.colours = mesh.colours;
    for (const auto& triangle : mesh.triangles)
        page.triangles.insert(page.triangles.end(), triangle.begin(), triangle.end());
}

} // namespace

WebPageContent WebPageOfScene(const Scene& scene, bool tube, const std::string& sceneName,
                              KnotSolver solve) {
    WebPageContent page;
    page.caption = KnotCaption(scene, solve);
    page.title =
        sceneName.empty() ? "Vorla 3D: " + page.caption.front() : sceneName + " - Vorla 3D";
    const CurveInputs in = CurveInputsOf(scene);
    page.background = ColourComponents(scene.backgroundColour);
    page.rotationDegrees = {scene.rotationX, scene.rotationY, scene.rotationZ};
    page.distance = scene.distance;
    page.lineWidth = float(std::max(in.curveWidth, 1));
    page.drawing = tube           ? PageDrawing::Tube
                   : scene.ribbon ? PageDrawing::Ribbon
                                  : PageDrawing::Line;

    CurveModel model;
    ApplyToCurveModel(scene, model);
    model.SampleCurve(kWindowStep, kWindowScale);
    auto& points = model.points;
    if (points.size() < 3)
        return page;
    if (page.drawing == PageDrawing::Tube) {
        AddTube(page, scene, points);
        return page;
    }
    // As the window's strip: a closed ribbon draws its first pair again at the end.
    const bool closesOnItself =
        (points.back() - points.front()).Length() <= (points[1] - points.front()).Length();
    if (page.drawing == PageDrawing::Ribbon)
        model.BuildRibbon(double(model.curveWidth) / 10.0);
    GradientWalker gradient(points.size(), model.gradientRepeat);
    for (std::size_t i = 0; i < points.size(); ++i) {
        page.positions.push_back(Float(points[i]));
        page.colours.push_back(
            BlendColour(model.startColour, model.midColour, gradient.WeightAt(i)));
    }
    if (page.drawing == PageDrawing::Ribbon && closesOnItself && points.size() >= 2)
        for (std::size_t i = 0; i < 2; ++i) {
            page.positions.push_back(page.positions[i]);
            page.colours.push_back(page.colours[i]);
        }
    return page;
}

} // namespace vorla
