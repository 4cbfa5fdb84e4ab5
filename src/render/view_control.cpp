#include "render/view_control.h"

#include "curve/curve_model.h"
#include "scene/scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorla {

void ResetView(ViewState& view) {
    const Scene defaults;
    view.rotationX = defaults.rotationX;
    view.rotationY = defaults.rotationY;
    view.rotationZ = defaults.rotationZ;
    view.distance = defaults.distance;
}

double ClosestViewDistance(const CurveModel& curve) {
    double radiusSquared = 0.0;
    for (const Vector3& p : curve.points)
        radiusSquared = std::max(radiusSquared, p.x * p.x + p.y * p.y + p.z * p.z);
    constexpr double kClearance = 1.0; // model units between the camera and the curve
    return -(std::sqrt(radiusSquared) + kClearance);
}

void ZoomView(ViewState& view, const CurveModel& curve, int steps) {
    constexpr double kStep = 2.0;
    const double closest = ClosestViewDistance(curve);
    double distance = view.distance + kStep * steps;
    // Closer in, the camera would pass into the curve.
    if (steps > 0 && distance > closest)
        distance = std::max(view.distance, closest);
    view.distance = distance;
}

void TurnToStandardView(ViewState& view, StandardView which) {
    view.rotationX = which == StandardView::Top ? 90.0 : 0.0;
    view.rotationY = which == StandardView::Right ? -90.0 : 0.0;
    view.rotationZ = 0.0;
}

namespace {

constexpr const char* kResetKeys[] = {"Home"};
constexpr const char* kZoomInKeys[] = {"+", "="};
constexpr const char* kZoomOutKeys[] = {"-"};
constexpr const char* kFrontKeys[] = {"1"};
constexpr const char* kSideKeys[] = {"3"};
constexpr const char* kTopKeys[] = {"7"};

constexpr ViewCommandKeys kViewCommands[] = {
    {ViewCommand::Reset, kResetKeys},     {ViewCommand::ZoomIn, kZoomInKeys},
    {ViewCommand::ZoomOut, kZoomOutKeys}, {ViewCommand::FrontView, kFrontKeys},
    {ViewCommand::SideView, kSideKeys},   {ViewCommand::TopView, kTopKeys},
};

} // namespace

std::span<const ViewCommandKeys> ViewCommands() {
    return kViewCommands;
}

const ViewCommandKeys* ViewCommandOfKey(const char* key) {
    for (const ViewCommandKeys& command : kViewCommands)
        for (const char* candidate : command.keys)
            if (std::strcmp(candidate, key) == 0)
                return &command;
    return nullptr;
}

void ApplyViewCommand(ViewCommand command, ViewState& view, const CurveModel& curve) {
    switch (command) {
    case ViewCommand::Reset:
        ResetView(view);
        break;
    case ViewCommand::ZoomIn:
        ZoomView(view, curve, 1);
        break;
    case ViewCommand::ZoomOut:
        ZoomView(view, curve, -1);
        break;
    case ViewCommand::FrontView:
        TurnToStandardView(view, StandardView::Front);
        break;
    case ViewCommand::SideView:
        TurnToStandardView(view, StandardView::Right);
        break;
    case ViewCommand::TopView:
        TurnToStandardView(view, StandardView::Top);
        break;
    }
}

} // namespace vorla
