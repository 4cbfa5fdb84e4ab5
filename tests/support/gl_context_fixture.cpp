#include "support/gl_context_fixture.h"

#include <GL/gl.h>

unsigned int TakeGLError() {
    return glGetError();
}
