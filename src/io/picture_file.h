#pragma once

#include "io/jpeg_decoder.h"
#include "scene/status.h"

#include <memory>
#include <string>

namespace vorla {

// Decodes a JPEG or PNG file, told apart by their first bytes, into 8-bit
// RGB, or says why it cannot, in words for the user. JPEG pictures wider or
// taller than maxSide decode at a half, quarter or eighth of their size; PNG
// pictures must fit as they are.
Result<std::unique_ptr<DecodedPicture>> DecodePictureFile(const std::string& path, int maxSide);

} // namespace vorla
