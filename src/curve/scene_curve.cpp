#include "curve/scene_curve.h"

#include "curve/curve_model.h"

namespace vorla {

void ApplyToCurveModel(const Scene& scene, CurveModel& model) {
    const CurveInputs in = CurveInputsOf(scene);
    model.SetAmplitudes(in.amplitude[0], in.amplitude[1], in.amplitude[2]);
    model.SetFrequencies(in.frequency[0], in.frequency[1], in.frequency[2]);
    model.SetPhases(in.phaseDegrees[0], in.phaseDegrees[1], in.phaseDegrees[2]);
    model.SetAxesEnabled(in.axisEnabled[0], in.axisEnabled[1], in.axisEnabled[2]);
    model.SetZTerms(in.zTerms);
    model.SetStartColour(in.startColour[0], in.startColour[1], in.startColour[2]);
    model.SetMidColour(in.midColour[0], in.midColour[1], in.midColour[2]);
    model.SetGradientRepeat(in.gradientRepeat);
    model.SetCurveWidth(in.curveWidth);
}

} // namespace vorla
