#pragma once

#include "io/scene_file_record.h"
#include "io/scene_terms_block.h"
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
// is no scene in it; a record CheckSceneRecord refuses is refused. The z
// terms come from the block after the record; a block that cannot be read
// leaves the scene without terms, and `termsProblem` (when given) says why
// ("" when they were read or there are none).
Result<Scene> ReadScene(const std::string& path, std::string* termsProblem = nullptr);

// The record and the terms after it, unchecked: for the window, which keeps
// the record's bytes as they were.
Status ReadSceneFileWithTerms(SceneFileRecord& record, ZTermsRead& terms, const std::string& path);

// Writes the record and, when there are terms, their block, atomically.
Status WriteSceneFileWithTerms(const SceneFileRecord& record, const ZTerms& terms,
                               const std::string& path);

// Writes the scene as a new record, with its terms, atomically.
Status WriteScene(const Scene& scene, const std::string& path);

} // namespace vorla
