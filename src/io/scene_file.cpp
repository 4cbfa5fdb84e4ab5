#include "io/scene_file.h"

#include <cmath>

namespace vorla {

namespace {

// A width from a file as the integer field shows it: cut toward zero, and 0
// for what no integer holds.
std::int32_t WidthForField(float width) {
    if (!std::isfinite(width) || width >= 2147483648.0f || width <= -2147483649.0f)
        return 0;
    return std::int32_t(width);
}

// The two integer fields never stay at 0: the form puts 1 back at once.
std::int32_t AtLeastShownAsOne(std::int32_t value) {
    return value == 0 ? 1 : value;
}

} // namespace

Scene SceneFromRecord(const SceneFileRecord& r) {
    Scene scene;
    for (int axis = 0; axis < 3; ++axis) {
        scene.amplitude[axis] = r.amplitude[axis];
        scene.frequency[axis] = r.frequency[axis];
        scene.phase[axis] = r.phase[axis];
        scene.axisEnabled[axis] = r.axisEnabled[axis] != 0;
    }
    scene.startColour = r.startColour;
    scene.midColour = r.midColour;
    scene.backgroundColour = r.backgroundColour;
    scene.gradientRepeat = AtLeastShownAsOne(r.gradientRepeat);
    scene.curveWidth = AtLeastShownAsOne(WidthForField(r.curveWidth));
    scene.ribbon = r.ribbon != 0;
    scene.rotationX = r.rotationX;
    scene.rotationY = r.rotationY;
    scene.rotationZ = r.rotationZ;
    scene.distance = r.distance;
    scene.hasImage = false;
    scene.imagePath.clear();
    if (r.hasImage != 0) {
        scene.hasImage = true;
        if (std::optional<std::string> name = RecordedImagePath(r))
            scene.imagePath = std::move(*name);
    }
    scene.imageWidth = r.imageWidth;
    scene.imageHeight = r.imageHeight;
    return scene;
}

void StoreSceneInRecord(const Scene& scene, SceneFileRecord& r) {
    for (int axis = 0; axis < 3; ++axis) {
        r.amplitude[axis] = scene.amplitude[axis];
        r.frequency[axis] = scene.frequency[axis];
        r.phase[axis] = scene.phase[axis];
        r.axisEnabled[axis] = scene.axisEnabled[axis];
    }
    r.startColour = scene.startColour;
    r.midColour = scene.midColour;
    r.backgroundColour = scene.backgroundColour;
    r.gradientRepeat = scene.gradientRepeat;
    r.curveWidth = float(std::uint32_t(scene.curveWidth));
    r.ribbon = scene.ribbon;
    r.rotationX = scene.rotationX;
    r.rotationY = scene.rotationY;
    r.rotationZ = scene.rotationZ;
    r.distance = scene.distance;
    r.imageWidth = scene.imageWidth;
    r.imageHeight = scene.imageHeight;
    r.hasImage = scene.hasImage && !scene.imagePath.empty() && StoreImagePath(r, scene.imagePath);
}

Status CheckSceneRecord(const SceneFileRecord& record) {
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    const auto notFinite = [](const char* what, const char* axis) {
        return Status::Failure(std::string("it is not a scene file: its ") + what +
                               (*axis ? " on " : "") + axis + " is not a finite number");
    };
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(record.amplitude[i]))
            return notFinite("amplitude", kAxes[i]);
        if (!std::isfinite(record.frequency[i]))
            return notFinite("frequency", kAxes[i]);
        if (!std::isfinite(record.phase[i]))
            return notFinite("phase", kAxes[i]);
        if (record.axisEnabled[i] > 1)
            return Status::Failure(std::string("it is not a scene file: its switch for the ") +
                                   kAxes[i] + " axis is " + std::to_string(record.axisEnabled[i]) +
                                   ", not 0 or 1");
    }
    const std::pair<const char*, double> view[] = {{"rotation about x", record.rotationX},
                                                   {"rotation about y", record.rotationY},
                                                   {"rotation about z", record.rotationZ},
                                                   {"distance", record.distance},
                                                   {"curve width", record.curveWidth}};
    for (const auto& [what, value] : view)
        if (!std::isfinite(value))
            return notFinite(what, "");
    const std::pair<const char*, std::uint8_t> switches[] = {{"ribbon", record.ribbon},
                                                             {"picture", record.hasImage}};
    for (const auto& [what, value] : switches)
        if (value > 1)
            return Status::Failure(std::string("it is not a scene file: its ") + what +
                                   " switch is " + std::to_string(value) + ", not 0 or 1");
    return {};
}

Status ReadSceneFileWithTerms(SceneFileRecord& record, ZTermsRead& terms, const std::string& path) {
    std::vector<std::uint8_t> after;
    if (const Status read = ReadSceneRecord(record, path, &after, kZTermsBlockMost); !read)
        return read;
    terms = DecodeZTermsBlock(after);
    return {};
}

Result<Scene> ReadScene(const std::string& path, std::string* termsProblem) {
    SceneFileRecord record;
    ZTermsRead terms;
    if (const Status read = ReadSceneFileWithTerms(record, terms, path); !read)
        return read;
    if (const Status plausible = CheckSceneRecord(record); !plausible)
        return plausible;
    Scene scene = SceneFromRecord(record);
    scene.zTerms = terms.terms;
    if (termsProblem)
        *termsProblem = terms.problem;
    return scene;
}

Status WriteSceneFileWithTerms(const SceneFileRecord& record, const ZTerms& terms,
                               const std::string& path) {
    const std::vector<std::uint8_t> block = EncodeZTermsBlock(terms);
    return WriteSceneFile(record, path, block);
}

Status WriteScene(const Scene& scene, const std::string& path) {
    SceneFileRecord record;
    StoreSceneInRecord(scene, record);
    return WriteSceneFileWithTerms(record, scene.zTerms, path);
}

} // namespace vorla
