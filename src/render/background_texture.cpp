#include "render/background_texture.h"

#include "io/picture_file.h"
#include "render/background_state.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vorla {

namespace {

// Non-power-of-two textures (GL 2.0) and mipmaps made by the GL (3.0).
bool GlMakesMipmaps() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "%d", &major) == 1 && major >= 3;
}

} // namespace

void DiscardBackgroundPicture(BackgroundState& backgroundState) {
    if (backgroundState.hasImage) {
        glDeleteTextures(1, &backgroundState.texture);
        backgroundState.texture = 0;
    }
    backgroundState.hasImage = false;
}

Status LoadBackgroundTexture(BackgroundState& backgroundState, const std::string& path) {
    GLint maxSize = 2048;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Larger pictures decode at the size the texture can take.
    Result<std::unique_ptr<DecodedPicture>> decoded = DecodePictureFile(path, maxSize);
    if (!decoded) {
        DiscardBackgroundPicture(backgroundState);
        return decoded.status();
    }
    std::unique_ptr<DecodedPicture> picture = std::move(*decoded);

    // The new texture replaces the old one, shown or merely kept loaded.
    if (backgroundState.texture != 0)
        glDeleteTextures(1, &backgroundState.texture);
    backgroundState.hasImage = true;
    glGenTextures(1, &backgroundState.texture);
    glBindTexture(GL_TEXTURE_2D, backgroundState.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    // Rows are tightly packed, 3 x width bytes each.
    GLint unpackAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (GlMakesMipmaps()) {
        // At the picture's own size, mipmaps made by the GL.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, picture->width, picture->height, 0, GL_RGB,
                     GL_UNSIGNED_BYTE, picture->rgb.data());
        // The GL holds its own copy now: freeing ours first keeps the
        // decoded pixels and the smaller levels from being resident together.
        picture->rgb = {};
        glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        gluBuild2DMipmaps(GL_TEXTURE_2D, 3, picture->width, picture->height, GL_RGB,
                          GL_UNSIGNED_BYTE, picture->rgb.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);

    // The file's own size: what the aspect lock and scene files keep.
    backgroundState.imageWidth = picture->sourceWidth;
    backgroundState.imageHeight = picture->sourceHeight;
    // Only a bare file name is kept, so that scene files name no other folder.
    backgroundState.imagePath = path.find('/') == std::string::npos ? path : std::string();
    std::error_code error;
    backgroundState.imageFile = std::filesystem::absolute(path, error).lexically_normal().string();
    return {};
}

} // namespace vorla
