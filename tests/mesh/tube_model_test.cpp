#include "mesh/mesh_files.h"
#include "mesh/tube_model.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"
#include "support/value_of.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>

using namespace vorla;

namespace {

Scene CurveScene(std::array<double, 3> frequency, std::array<double, 3> phase) {
    Scene scene;
    scene.amplitude = {100.0, 100.0, 100.0};
    scene.frequency = frequency;
    scene.phase = phase;
    return scene;
}

// A binary STL read back, corners welded by their exact position.
TubeMesh ReadStl(const std::string& bytes) {
    TubeMesh mesh;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    EXPECT_EQ(bytes.size(), 84u + 50u * count);
    std::map<std::array<float, 3>, std::uint32_t> index;
    for (std::uint32_t i = 0; i < count; ++i) {
        const char* record = bytes.data() + 84 + 50 * std::size_t(i);
        std::array<float, 3> normal;
        std::memcpy(normal.data(), record, 12);
        std::array<std::uint32_t, 3> tri;
        for (int c = 0; c < 3; ++c) {
            std::array<float, 3> p;
            std::memcpy(p.data(), record + 12 + 12 * c, 12);
            auto [it, inserted] = index.try_emplace(p, std::uint32_t(mesh.positions.size()));
            if (inserted)
                mesh.positions.push_back(p);
            tri[std::size_t(c)] = it->second;
        }
        mesh.triangles.push_back(tri);
        mesh.normals.push_back(normal);
    }
    return mesh;
}

double Length(const CentreLine& line) {
    double length = 0.0;
    const std::size_t n = line.points.size();
    for (std::size_t i = 0; i + (line.closed ? 0 : 1) < n; ++i) {
        const Point3& a = line.points[i];
        const Point3& b = line.points[(i + 1) % n];
        length += std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
    }
    return length;
}

} // namespace

TEST(TubeModel, WrittenModelsAreWatertightSolidsOfTheirSize) {
    struct Case {
        const char* name;
        Scene scene;
        double tubeMm;
        bool closed;
    };
    const Case cases[] = {
        {"5_2 knot", CurveScene({3, 2, 7}, {40.107, 11.459, 0}), 0.0, true},
        {"open curve", CurveScene({1, 2.5, 4}, {20, 40, 10}), 0.5, false},
        {"repeated loop", CurveScene({6, 4, 14}, {40.107, 11.459, 0}), 0.0, true},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TubeModelOptions options;
        options.sizeMm = 80.0;
        options.tubeMm = c.tubeMm;
        const TubeModel model = ValueOf(PrepareTubeModel(c.scene, options));
        EXPECT_EQ(model.closed, c.closed);
        EXPECT_FALSE(model.fused);
        const TubeMesh built = BuildModelTube(model);
        ASSERT_TRUE(WriteMeshFile(folder.file("model.stl"), built).ok);
        const TubeMesh mesh = ReadStl(ReadBytes(folder.file("model.stl")));
        const MeshCheck check = CheckMesh(mesh);
        EXPECT_TRUE(check.watertight);
        EXPECT_TRUE(check.consistent);
        EXPECT_EQ(check.degenerateTriangles, 0u);
        // Facet normals point outwards: away from the centre line's nearest point.
        // The volume is positive only then; it is the exact tube's to 0.5%.
        EXPECT_NEAR(check.volume /
                        (std::numbers::pi * model.radiusMm * model.radiusMm * Length(model.line)),
                    1.0, 0.005);
        // The largest extent, tube included, is the size asked for.
        float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
        for (const auto& p : mesh.positions)
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], p[std::size_t(a)]);
                high[a] = std::max(high[a], p[std::size_t(a)]);
            }
        const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
        EXPECT_NEAR(extent, 80.0,
                    2.0 * model.ringRadiusMm * (1.0 - std::cos(std::numbers::pi / model.segments)) +
                        0.05);
        EXPECT_LE(extent, 80.0 + 1e-3);
    }
}

TEST(TubeModel, TheSeamClosesWithoutATwist) {
    const TubeModel model =
        ValueOf(PrepareTubeModel(CurveScene({3, 2, 7}, {40.107, 11.459, 0}), {}));
    double twist = 0.0;
    const std::vector<Frame> frames = RotationMinimisingFrames(model.line, &twist);
    EXPECT_GT(std::abs(twist), 1e-6); // there was a twist to spread
    const std::size_t n = frames.size();
    // Carried the last step round and turned by the spread's share of that
    // step, the frame is the first one again.
    const Point3 carried =
        CarryNormal(model.line.points[n - 1], model.line.points[0], frames[n - 1].tangent,
                    frames[0].tangent, frames[n - 1].normal);
    const Point3& t = frames[0].tangent;
    const Point3 b = {t[1] * carried[2] - t[2] * carried[1], t[2] * carried[0] - t[0] * carried[2],
                      t[0] * carried[1] - t[1] * carried[0]};
    const double share = -twist / double(n);
    for (int a = 0; a < 3; ++a) {
        const double turned =
            std::cos(share) * carried[std::size_t(a)] + std::sin(share) * b[std::size_t(a)];
        EXPECT_NEAR(turned, frames[0].normal[std::size_t(a)], 1e-9);
    }
}

TEST(TubeModel, CloseStrandsAreRefusedWithARadiusThatPrints) {
    const Scene scene = CurveScene({3, 4, 7}, {20, 50, 0});
    TubeModelOptions options;
    options.sizeMm = 80.0;
    const TubeModel model = ValueOf(PrepareTubeModel(scene, options));
    ASSERT_TRUE(model.fused);
    EXPECT_LT(model.fused->distanceMm, 2.0 * model.radiusMm + options.gapMm);
    const Point3& a = model.fused->atT;
    const Point3& b = model.fused->atS;
    EXPECT_NEAR(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), model.fused->distanceMm, 1e-6);
    options.tubeMm = std::floor(model.fused->largestCleanRadiusMm * 100.0) / 100.0;
    ASSERT_GT(options.tubeMm, 0.0);
    EXPECT_FALSE(ValueOf(PrepareTubeModel(scene, options)).fused);
    options.tubeMm += 0.02;
    EXPECT_TRUE(ValueOf(PrepareTubeModel(scene, options)).fused);
}

TEST(TubeModel, ObjCarriesNormalsAndColours) {
    Scene scene = CurveScene({3, 2, 7}, {40.107, 11.459, 0});
    scene.startColour = 0x0000FF;
    TubeModelOptions options;
    options.samples = 50;
    options.segments = 6;
    const TubeModel model = ValueOf(PrepareTubeModel(scene, options));
    const std::string obj = EncodeObj(BuildModelTube(model));
    EXPECT_EQ(obj.find("v ", 0) != std::string::npos, true);
    std::size_t vertices = 0, normals = 0, faces = 0;
    for (std::size_t at = 0; (at = obj.find('\n', at)) != std::string::npos; ++at) {
        const std::string_view next = std::string_view(obj).substr(at + 1, 3);
        vertices += next.starts_with("v ");
        normals += next.starts_with("vn ");
        faces += next.starts_with("f ");
    }
    EXPECT_EQ(vertices, 300u);
    EXPECT_EQ(normals, 300u);
    EXPECT_EQ(faces, 600u);
    EXPECT_NE(obj.find("v 0.0") == std::string::npos, false); // positions are numbers
    EXPECT_NE(obj.find(" 1 0 0\n"), std::string::npos);       // the red start colour
}

TEST(TubeModel, ObjNumbersIgnoreTheProcessLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    TubeModelOptions options;
    options.samples = 20;
    options.segments = 4;
    const TubeModel model =
        ValueOf(PrepareTubeModel(CurveScene({3, 2, 7}, {40.107, 11.459, 0}), options));
    const std::string obj = EncodeObj(BuildModelTube(model));
    std::setlocale(LC_ALL, "C");
    const std::string body = obj.substr(obj.find('\n')); // past the comment line
    EXPECT_EQ(body.find(','), std::string::npos);
    EXPECT_NE(body.find('.'), std::string::npos);
}

// A phase past the largest double over pi made every point NaN; whole turns
// are reduced away first, so it is the model of an ordinary phase.
TEST(TubeModel, HugePhasesMakeTheModelOfTheirAngle) {
    const double huge = 1e308; // 1e308 = 160 (mod 360)
    const double reduced = std::fmod(huge, 360.0);
    const TubeModel far = ValueOf(PrepareTubeModel(CurveScene({3, 2, 7}, {huge, 0, 0}), {}));
    const TubeModel near = ValueOf(PrepareTubeModel(CurveScene({3, 2, 7}, {reduced, 0, 0}), {}));
    ASSERT_EQ(far.line.points.size(), near.line.points.size());
    for (std::size_t i = 0; i < far.line.points.size(); i += 97)
        for (std::size_t a = 0; a < 3; ++a) {
            ASSERT_TRUE(std::isfinite(far.line.points[i][a]));
            EXPECT_EQ(far.line.points[i][a], near.line.points[i][a]);
        }
}

// The writers' last check: nothing that is not a number reaches a file.
TEST(TubeModel, WritersRefuseMeshesThatAreNotNumbers) {
    TempFolder folder;
    TubeMesh triangle;
    triangle.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    triangle.triangles = {{0, 1, 2}};
    ASSERT_TRUE(WriteMeshFile(folder.file("ok.stl"), triangle).ok);

    struct Case {
        const char* name;
        TubeMesh mesh;
        const char* reason;
    };
    TubeMesh nanPosition = triangle, infiniteNormal = triangle, dangling = triangle;
    nanPosition.positions[1][0] = std::nanf("");
    infiniteNormal.normals[2][2] = INFINITY;
    dangling.triangles[0][2] = 7;
    const Case cases[] = {
        {"nan.stl", nanPosition, "vertex 1 has the position (nan, 0, 0)"},
        {"inf.obj", infiniteNormal, "vertex 2 has the normal (0, 0, inf)"},
        {"dangling.stl", dangling, "a triangle names vertex 7 of 3"},
    };
    for (const Case& c : cases) {
        const Status written = WriteMeshFile(folder.file(c.name), c.mesh);
        EXPECT_FALSE(written.ok) << c.name;
        EXPECT_NE(written.error.find(c.reason), std::string::npos) << written.error;
        EXPECT_FALSE(std::filesystem::exists(folder.file(c.name))) << c.name;
    }
}

// Fused strands are found however unequal the amplitudes: the model's own
// centre line, compared pair by pair, is the judge.
TEST(TubeModel, FusedStrandsAreFoundAtAnyAmplitudeRatio) {
    for (const double ratio : {1.0, 10.0, 1e2, 1e3, 1e6, 1e9, 1e12}) {
        SCOPED_TRACE(ratio);
        Scene scene = CurveScene({3, 2, 7}, {39, 12, 0}); // 5_2
        scene.amplitude = {100.0 * ratio, 100.0, 50.0};
        TubeModelOptions options;
        options.samples = 6285; // evenly in t, for the pairwise search below
        const TubeModel model = ValueOf(PrepareTubeModel(scene, options));
        // Every pair of points of different strands: at least a strand's
        // share of the samples apart along the curve.
        const auto& points = model.line.points;
        const std::size_t n = points.size(), apart = n / (2 * (3 + 2 + 7));
        double closest = INFINITY;
        for (std::size_t i = 0; i < n; i += 3)
            for (std::size_t j = i + apart; j + apart <= i + n && j < n; j += 3)
                closest = std::min(closest, std::hypot(points[i][0] - points[j][0],
                                                       points[i][1] - points[j][1],
                                                       points[i][2] - points[j][2]));
        const double needed = 2.0 * model.radiusMm + options.gapMm;
        EXPECT_EQ(model.fused.has_value(), closest < needed)
            << "pairwise closest " << closest << " mm, needed " << needed << " mm";
        if (model.fused) {
            EXPECT_LE(model.fused->distanceMm, closest + 0.05);
            EXPECT_TRUE(std::isfinite(model.fused->distanceMm));
        }
    }
}

TEST(TubeModel, ZTermsShapeTheTubeAndItsClearance) {
    // The trefoil as a Fourier curve: its model follows z with the term,
    // and its strands, 34% of the largest amplitude apart, print.
    Scene trefoil = CurveScene({2, 3, 2}, {30, 0, 112.5});
    trefoil.amplitude[2] = 108.239;
    trefoil.zTerms = {{83.548, 1, 150}};
    TubeModelOptions options;
    options.sizeMm = 80.0;
    const TubeModel model = ValueOf(PrepareTubeModel(trefoil, options));
    EXPECT_FALSE(model.fused);
    Scene plain = trefoil;
    plain.zTerms = {};
    const TubeModel flat = ValueOf(PrepareTubeModel(plain, options));
    // Without the term, x and z share the factor 2: strands meet.
    ASSERT_TRUE(flat.fused);
    EXPECT_LT(flat.fused->distanceMm, 1e-6);

    // z even about t = 0 on a shadow that pairs t with -t at a crossing:
    // the strands meet there, which the crossings of the xy shadow show.
    Scene meeting = CurveScene({2, 3, 1}, {30, 0, 0});
    meeting.zTerms = {{50, 2, 0}};
    const TubeModel thin = ValueOf(PrepareTubeModel(meeting, options));
    ASSERT_TRUE(thin.fused);
    EXPECT_LT(thin.fused->distanceMm, 1e-6);
}
