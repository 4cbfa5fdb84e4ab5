#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <memory>

// Gives each test a real, current OpenGL compatibility-profile context on an
// offscreen surface with the program's surface format.
class GLContextTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};

// Reads GL's error flag and clears it.
unsigned int TakeGLError();
