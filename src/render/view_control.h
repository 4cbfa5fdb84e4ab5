#pragma once

#include "render/view_state.h"

#include <span>

namespace vorla {

class CurveModel;

// Rotations and distance back to where a new scene starts; the curve, the
// ribbon and the tube view stay as they are.
void ResetView(ViewState& view);

// The nearest the camera may come: the view distance (negative) at which the
// curve's farthest sampled point from its centre is still a little in front
// of the camera.
double ClosestViewDistance(const CurveModel& curve);

// One step of the wheel or of the + and - keys: nearer (steps > 0) or
// farther, by 2 model units a step, stopping at the closest distance.
void ZoomView(ViewState& view, const CurveModel& curve, int steps);

// The views keys 1, 3 and 7 turn to, as CAD programs have them: the curve
// seen from the front (along -z), from the right (along -x) and from above
// (along -y). The distance stays.
enum class StandardView { Front, Right, Top };
void TurnToStandardView(ViewState& view, StandardView which);

// The view's commands that a key gives, in the render window and in the
// View menu alike: one table, so that both take the same keys.
enum class ViewCommand { Reset, ZoomIn, ZoomOut, FrontView, SideView, TopView };
struct ViewCommandKeys {
    ViewCommand command;
    // Keys in the portable text of key sequences ("Home", "+"), the first
    // the one a menu shows; "=" is "+" without Shift on many keyboards.
    std::span<const char* const> keys;
};
// Every command, in the View menu's order.
std::span<const ViewCommandKeys> ViewCommands();
// The command a key gives, if any.
const ViewCommandKeys* ViewCommandOfKey(const char* key);
void ApplyViewCommand(ViewCommand command, ViewState& view, const CurveModel& curve);

} // namespace vorla
