#include "io/file_extension.h"

#include <gtest/gtest.h>

using namespace vorla;

// Every writer picks its format by this: case never matters, and a dot in a
// folder's name is not an extension.
TEST(LowerExtension, IsTheLastDotOfTheFileNameInLowerCase) {
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"knot.PNG", ".png"}, {"a/b/Knot.Gltf", ".gltf"}, {"archive.tar.GZ", ".gz"}, {"notes", ""},
        {"dir.d/notes", ""},  {"ends.with.dot.", "."},    {"/tmp/x.3MF", ".3mf"},    {"", ""},
        {"page.HtM", ".htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LowerExtension(c.path), c.extension) << c.path;
}
