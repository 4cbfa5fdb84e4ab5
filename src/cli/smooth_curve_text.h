#pragma once

#include "knot/geometry/knot_curve.h"

#include <string>

namespace vorla {

// A knot's curve as the commands give it back, amplitudes in percent:
// "--amplitude 100,100,84.2 --frequency 2,3,5 --phase 45,0,12.3 --z-term
// 50,7,30", the flags that draw it again.
std::string CurveFlagsText(const KnotCurve& curve);

// "\"kind\": \"fourier\", \"frequency\": [...], \"phase\": [...],
// \"amplitude\": [...], \"z_terms\": [[a, f, p], ...]": "lissajous" without terms.
std::string CurveJsonFields(const KnotCurve& curve);

// The scene File > New makes with this curve in it.
Scene SceneOfCurve(const KnotCurve& curve);

} // namespace vorla
