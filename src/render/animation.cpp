#include "render/animation.h"

namespace vorla {

namespace {

double& FieldOf(Scene& scene, MorphField field) {
    switch (field) {
    case MorphField::AmplitudeA:
        return scene.amplitude[0];
    case MorphField::AmplitudeB:
        return scene.amplitude[1];
    case MorphField::AmplitudeC:
        return scene.amplitude[2];
    case MorphField::FrequencyX:
        return scene.frequency[0];
    case MorphField::FrequencyY:
        return scene.frequency[1];
    case MorphField::FrequencyZ:
        return scene.frequency[2];
    case MorphField::PhaseX:
        return scene.phase[0];
    case MorphField::PhaseY:
        return scene.phase[1];
    case MorphField::PhaseZ:
        return scene.phase[2];
    case MorphField::RotationX:
        return scene.rotationX;
    case MorphField::RotationY:
        return scene.rotationY;
    case MorphField::RotationZ:
        return scene.rotationZ;
    case MorphField::Distance:
        break;
    }
    return scene.distance;
}

} // namespace

Scene FrameScene(const Scene& base, const Animation& animation, int frame) {
    Scene scene = base;
    const double n = animation.frames > 0 ? double(animation.frames) : 1.0;
    for (const Morph& morph : animation.morphs)
        FieldOf(scene, morph.field) = morph.from + (morph.to - morph.from) * double(frame) / n;
    scene.rotationX += animation.spinDegrees[0] * frame;
    scene.rotationY += animation.spinDegrees[1] * frame;
    scene.rotationZ += animation.spinDegrees[2] * frame;
    return scene;
}

std::string FramePath(const FramePathPattern& pattern, int frame) {
    std::string number = std::to_string(frame);
    if (number.size() < std::size_t(pattern.width))
        number.insert(0, std::size_t(pattern.width) - number.size(),
                      pattern.zeroPadded ? '0' : ' ');
    return pattern.prefix + number + pattern.suffix;
}

} // namespace vorla
