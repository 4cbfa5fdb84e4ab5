#pragma once

#include "curve/lissajous_curve.h"
#include "curve/vector3.h"

#include <cstdint>
#include <vector>

namespace vorla {

// The one curve the program shows: a three-dimensional Lissajous curve with
// per-axis amplitude, frequency and phase, and z terms when it has them. Setters only store values
// and mark the model dirty; the drawing code resamples lazily (render's CurveDisplayList), so a
// frame of a clean model costs no resampling.
//
// The fields are public for reading (drawing, tests); the program writes them
// only through the setters.
class CurveModel {
public:
    CurveModel();
    CurveModel(const CurveModel&) = delete;
    CurveModel& operator=(const CurveModel&) = delete;

    void SetAmplitudes(double x, double y, double z);
    void SetFrequencies(double x, double y, double z);
    // Phases arrive in degrees and are held in radians.
    void SetPhases(double x, double y, double z);
    void SetAxesEnabled(bool x, bool y, bool z);
    // Extra terms of z, amplitudes as fractions and phases in degrees, held
    // in radians. They go with the z axis: off, it has none.
    void SetZTerms(const ZTerms& terms);
    void SetStartColour(float red, float green, float blue);
    void SetMidColour(float red, float green, float blue);
    // Values below 1 store 1.
    void SetGradientRepeat(std::int32_t n);
    void SetCurveWidth(std::int32_t w);

    // The curve the model samples: a disabled axis has amplitude 0.
    LissajousCurve Curve() const;
    Vector3 EvaluatePoint(double t) const;

    // Fills points with the curve sampled from t = 0 past 2*pi, t accumulated by
    // repeated addition of step. A step that is not a finite number above 0, or
    // one so small that the sample count would pass kMaxSamples, is rejected
    // and points stay as they are.
    void SampleCurve(double step, double scale);
    static constexpr std::size_t kMaxSamples = std::size_t{1} << 22;

    // Replaces points (the samples) by the vertex pairs of a flat ribbon.
    void BuildRibbon(double halfWidth);

    double amplitude[3];
    double frequency[3];
    double phase[3];
    bool axisEnabled[3];
    ZTerms zTerms; // phases in radians
    float startColour[3];
    float midColour[3];
    std::int32_t gradientRepeat;
    float curveWidth;
    std::vector<Vector3> points;
    bool dirty;
    // How many times the curve was compiled for drawing: frames of a clean model add none.
    std::uint64_t compilations = 0;

private:
    // Reused between ribbon builds so that steady-state recompilation allocates nothing.
    std::vector<Vector3> m_ribbonScratch;
};

// The bisector of the corner p1-p2-p3, or the zero vector when there is none
// (coincident points, or p2 on the straight line between the other two).
Vector3 CornerBisector(Vector3 p1, Vector3 p2, Vector3 p3);

} // namespace vorla
