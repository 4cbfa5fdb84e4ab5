#pragma once

#include "io/scene_file_record.h"
#include "scene/scene.h"

#include <optional>
#include <string>

namespace vorla {

// The scene a record holds, as the settings window shows it after File >
// Load: a width that no integer holds, and a width or repeat of 0, show 1; a
// picture name is kept only when the record names one.
Scene SceneFromRecord(const SceneFileRecord& record);

// Writes the scene into a record as File > Save does. Bytes the scene does not
// set (padding, the rest of the picture name) stay as the record had them. A
// picture name that does not fit the record is not recorded.
void StoreSceneInRecord(const Scene& scene, SceneFileRecord& record);

// Whether a record read from a file holds a saved scene; when not, why:
// numbers that are not finite or switches that are neither 0 nor 1, which
// File > Save never writes.
Status CheckSceneRecord(const SceneFileRecord& record);

// Reads the scene file at `path` (local 8-bit encoding), or says why there
// is no scene in it; a record CheckSceneRecord refuses is refused.
Result<Scene> ReadScene(const std::string& path);

// Writes the scene as a new record, atomically.
Status WriteScene(const Scene& scene, const std::string& path);

} // namespace vorla
