// The bare reference for vorla3d-cli: the same EGL surfaceless context (4
// samples a pixel, resolved before reading), the
// same curve (File > New's) compiled into a display list with plain GL, drawn
// and written as PNG (libspng, the same settings) or BMP with plain stdio. No
// project code.
//   bare_egl_render WIDTH HEIGHT FRAMES OUTPUT_PREFIX png|bmp
#define GL_GLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <spng.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 6)
        return 2;
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]), frames = std::atoi(argv[3]);
    const std::string prefix = argv[4], format = argv[5];

    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
        return 1;
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return 1;
    // Drawn with 4 samples a pixel, resolved into a plain framebuffer to read.
    GLuint framebuffer, colour, depth, resolved, resolvedColour;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glGenFramebuffers(1, &resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glGenRenderbuffers(1, &resolvedColour);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              resolvedColour);

    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    gluPerspective(45.0, double(width) / height, 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);

    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_LINE_STRIP);
    glColor4f(1, 1, 1, 1);
    for (double t = 0.0; t <= 2 * M_PI + 0.001; t += 0.001)
        glVertex3f(float(10 * std::cos(t)), float(10 * std::cos(2 * t + M_PI / 2)),
                   float(5 * std::cos(2 * t)));
    glEnd();
    glEndList();

    const std::size_t stride = (3 * std::size_t(width) + 3) & ~std::size_t(3);
    std::vector<unsigned char> pixels(stride * height);
    for (int frame = 0; frame < frames; ++frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -50);
        glRotatef(float(frame), 0, 1, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The line as the program draws it: a solid single-sampled core,
        // then the smoothed line over it.
        glDisable(GL_MULTISAMPLE);
        glCallList(list);
        glEnable(GL_LINE_SMOOTH);
        glCallList(list);
        glDisable(GL_LINE_SMOOTH);
        glEnable(GL_MULTISAMPLE);
        glDisable(GL_BLEND);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);

        char name[64];
        std::snprintf(name, sizeof name, "_%04d.", frame);
        const std::string path = prefix + name + format;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return 1;
        if (format == "bmp") {
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
            unsigned char header[54] = {'B', 'M'};
            const unsigned size = unsigned(54 + pixels.size());
            for (int i = 0; i < 4; ++i) {
                header[2 + i] = (size >> (8 * i)) & 0xFF;
                header[18 + i] = (unsigned(width) >> (8 * i)) & 0xFF;
                header[22 + i] = (unsigned(height) >> (8 * i)) & 0xFF;
            }
            header[10] = 54;
            header[14] = 40;
            header[26] = 1;
            header[28] = 24;
            std::fwrite(header, 1, 54, file);
            std::fwrite(pixels.data(), 1, pixels.size(), file);
        } else {
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
            spng_ctx* png = spng_ctx_new(SPNG_CTX_ENCODER);
            spng_set_png_file(png, file);
            spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, 1);
            spng_set_option(png, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
            spng_ihdr ihdr{};
            ihdr.width = unsigned(width);
            ihdr.height = unsigned(height);
            ihdr.bit_depth = 8;
            ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
            spng_set_ihdr(png, &ihdr);
            // Rows bottom first from GL: hand them over top first.
            spng_encode_image(png, nullptr, 0, SPNG_FMT_PNG,
                              SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
            for (int row = height - 1; row >= 0; --row)
                spng_encode_row(png, pixels.data() + std::size_t(row) * 3 * width, 3 * width);
            spng_ctx_free(png);
        }
        std::fclose(file);
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglTerminate(display);
    return 0;
}
