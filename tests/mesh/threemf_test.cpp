// 3MF models read back by lib3mf itself: one mesh object, the tube's
// vertices and triangles, manifold and oriented, its size in millimetres and
// its colours.
#include "mesh/mesh_files.h"
#include "mesh/tube_model.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"
#include "support/value_of.h"

#include <Model/COM/NMR_DLLInterfaces.h>
#include <gtest/gtest.h>

#include <memory>

using namespace vorla;
using namespace NMR;

namespace {

struct Released {
    void operator()(PLib3MFBase* object) const { lib3mf_release(object); }
};
using Handle = std::unique_ptr<PLib3MFBase, Released>;

} // namespace

TEST(ThreeMf, TheModelReadsBackAsOneColouredSolidOfItsSize) {
    Scene scene;
    scene.amplitude = {100.0, 100.0, 100.0};
    scene.frequency = {3, 2, 7};
    scene.phase = {40.107, 11.459, 0};
    scene.startColour = 0x0000FF; // red
    scene.midColour = 0xFF0000;   // blue
    TubeModelOptions options;
    options.sizeMm = 80;
    const TubeModel model = ValueOf(PrepareTubeModel(scene, options));
    const TubeMesh mesh = BuildModelTube(model);
    ASSERT_FALSE(mesh.colours.empty());
    TempFolder folder;
    const std::string path = folder.file("knot.3mf");
    const Status written = WriteMeshFile(path, mesh);
    ASSERT_TRUE(written.ok) << written.error;

    std::string bytes = ReadBytes(path);
    PLib3MFBase* raw = nullptr;
    ASSERT_EQ(lib3mf_createmodel(&raw), LIB3MF_OK);
    const Handle read(raw);
    ASSERT_EQ(lib3mf_model_queryreader(read.get(), "3mf", &raw), LIB3MF_OK);
    const Handle reader(raw);
    ASSERT_EQ(lib3mf_reader_readfrombuffer(reader.get(), reinterpret_cast<BYTE*>(bytes.data()),
                                           bytes.size()),
              LIB3MF_OK);
    ASSERT_EQ(lib3mf_model_getmeshobjects(read.get(), &raw), LIB3MF_OK);
    const Handle objects(raw);
    int count = 0;
    BOOL more = false;
    while (lib3mf_resourceiterator_movenext(objects.get(), &more) == LIB3MF_OK && more) {
        ++count;
        ASSERT_EQ(lib3mf_resourceiterator_getcurrent(objects.get(), &raw), LIB3MF_OK);
        const Handle object(raw);
        DWORD vertices = 0, triangles = 0;
        lib3mf_meshobject_getvertexcount(object.get(), &vertices);
        lib3mf_meshobject_gettrianglecount(object.get(), &triangles);
        EXPECT_EQ(vertices, mesh.positions.size());
        EXPECT_EQ(triangles, mesh.triangles.size());
        BOOL solid = false;
        lib3mf_meshobject_ismanifoldandoriented(object.get(), &solid);
        EXPECT_TRUE(solid);
        float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
        for (DWORD v = 0; v < vertices; ++v) {
            MODELMESHVERTEX vertex;
            lib3mf_meshobject_getvertex(object.get(), v, &vertex);
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], vertex.m_fPosition[k]);
                high[k] = std::max(high[k], vertex.m_fPosition[k]);
            }
        }
        EXPECT_NEAR(std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]}), 80.0, 0.01);
        ASSERT_EQ(lib3mf_meshobject_createpropertyhandler(object.get(), &raw), LIB3MF_OK);
        const Handle properties(raw);
        MODELMESH_TRIANGLECOLOR_SRGB colour;
        ASSERT_EQ(lib3mf_propertyhandler_getcolor(properties.get(), 0, &colour), LIB3MF_OK);
        EXPECT_EQ(colour.m_Colors[0].m_Alpha, 255);
        EXPECT_GT(int(colour.m_Colors[0].m_Red) + colour.m_Colors[0].m_Blue, 200);
    }
    EXPECT_EQ(count, 1);
}
