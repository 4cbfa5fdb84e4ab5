// Scene files: any 1176 bytes decode to a record; the record encodes back to
// the same bytes but for padding; a scene made of it stores back unchanged.
// The bytes after the record are z terms or a reason they are not, and
// terms encode back to the bytes they came from.
#include "io/scene_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace vorla;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < SceneFileRecord::kSize)
        return 0;
    std::span<const std::uint8_t, SceneFileRecord::kSize> bytes(data, SceneFileRecord::kSize);
    const SceneFileRecord record = DecodeSceneRecord(bytes);
    const auto encoded = EncodeSceneRecord(record);
    const SceneFileRecord again = DecodeSceneRecord(encoded);
    if (EncodeSceneRecord(again) != encoded)
        std::abort();
    // The scene's view of the record, stored into the same record, gives the
    // scene again.
    const Scene scene = SceneFromRecord(record);
    SceneFileRecord stored = record;
    StoreSceneInRecord(scene, stored);
    const Scene back = SceneFromRecord(stored);
    if (std::memcmp(back.amplitude.data(), scene.amplitude.data(), sizeof scene.amplitude) != 0 ||
        back.axisEnabled != scene.axisEnabled || back.startColour != scene.startColour ||
        back.ribbon != scene.ribbon)
        std::abort();
    (void)RecordedImagePath(record);

    const std::span<const std::uint8_t> after(data + SceneFileRecord::kSize,
                                              size - SceneFileRecord::kSize);
    const ZTermsRead terms = DecodeZTermsBlock(after);
    if (!terms.problem.empty() && !terms.terms.empty())
        std::abort(); // a block not read gives no terms
    if (!terms.terms.empty()) {
        const std::vector<std::uint8_t> block = EncodeZTermsBlock(terms.terms);
        if (block.size() > after.size() || !std::equal(block.begin(), block.end(), after.begin()))
            std::abort();
        if (!(DecodeZTermsBlock(block).terms == terms.terms))
            std::abort();
    }
    return 0;
}
