#include "io/scene_file.h"
#include "scene/scene.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

using namespace vorla;

TEST(SceneFile, AChangedSceneComesBackUnchanged) {
    TempFolder folder;
    Scene scene;
    scene.amplitude = {12.5, -3.0, 400.0};
    scene.frequency = {3.0, 4.0, 7.0};
    scene.phase = {0.1, 30.0, 70.0};
    scene.axisEnabled = {true, false, true};
    scene.startColour = 0x0080FF;
    scene.midColour = 0x123456;
    scene.backgroundColour = 0xABCDEF;
    scene.gradientRepeat = 7;
    scene.curveWidth = 4;
    scene.ribbon = true;
    scene.rotationX = 10.0;
    scene.rotationY = -20.0;
    scene.rotationZ = 370.0;
    scene.distance = -80.0;
    scene.hasImage = true;
    scene.imagePath = "photo.jpg";
    scene.imageWidth = 1024;
    scene.imageHeight = 768;
    ASSERT_TRUE(WriteScene(scene, folder.file("a.vorla")).ok);
    const Result<Scene> read = ReadScene(folder.file("a.vorla"));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, scene);
}

TEST(SceneFile, RecordValuesShowAsTheFormShowsThem) {
    struct Case {
        float width;
        std::int32_t repeat;
        std::int32_t shownWidth;
        std::int32_t shownRepeat;
    };
    for (const Case& c :
         {Case{2.9f, 3, 2, 3}, Case{0.0f, 0, 1, 1},
          Case{std::numeric_limits<float>::quiet_NaN(), -4, 1, -4}, Case{1e30f, 1, 1, 1}}) {
        SceneFileRecord record;
        record.curveWidth = c.width;
        record.gradientRepeat = c.repeat;
        const Scene scene = SceneFromRecord(record);
        EXPECT_EQ(scene.curveWidth, c.shownWidth) << c.width;
        EXPECT_EQ(scene.gradientRepeat, c.shownRepeat) << c.repeat;
    }
}

TEST(SceneFile, APictureIsRecordedOnlyWhenShownAndNamed) {
    Scene scene;
    scene.imagePath = "photo.jpg";
    SceneFileRecord record;
    StoreSceneInRecord(scene, record);
    EXPECT_EQ(record.hasImage, 0); // named but not shown
    scene.hasImage = true;
    scene.imagePath = std::string(SceneFileRecord::kImagePathSize, 'a');
    StoreSceneInRecord(scene, record);
    EXPECT_EQ(record.hasImage, 0); // does not fit the record
}

TEST(SceneFile, FilesThatAreNotScenesSayWhy) {
    TempFolder folder;
    const Result<Scene> missing = ReadScene(folder.file("none.vorla"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("No such file"), std::string::npos) << missing.error();
    std::FILE* f = std::fopen(folder.file("short.vorla").c_str(), "wb");
    std::fputs("short", f);
    std::fclose(f);
    const Result<Scene> shortFile = ReadScene(folder.file("short.vorla"));
    EXPECT_FALSE(shortFile);
    EXPECT_NE(shortFile.error().find("5 bytes"), std::string::npos) << shortFile.error();
    const Result<Scene> directory = ReadScene(folder.path().string());
    EXPECT_FALSE(directory);
}

TEST(Scene, CurveInputsAreInTheModelsUnits) {
    Scene scene;
    scene.startColour = 0x00FF80;
    const CurveInputs in = CurveInputsOf(scene);
    EXPECT_EQ(in.amplitude, (std::array<double, 3>{1.0, 1.0, 0.5}));
    EXPECT_EQ(in.phaseDegrees, (std::array<double, 3>{0.0, 90.0, 0.0}));
    EXPECT_EQ(in.startColour, (std::array<float, 3>{float(128 / 255.0), 1.0f, 0.0f}));
}

namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void PutBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

TEST(SceneFile, ZTermsFollowTheRecordInABlockOfTheirOwn) {
    TempFolder folder;
    Scene plain;
    plain.frequency = {2, 3, 2};
    ASSERT_TRUE(WriteScene(plain, folder.file("plain.vorla")).ok);
    EXPECT_EQ(FileBytes(folder.file("plain.vorla")).size(), SceneFileRecord::kSize);

    Scene fourier = plain;
    fourier.zTerms = {{83.548, 1, 150}, {-20, 7, 0.5}};
    ASSERT_TRUE(WriteScene(fourier, folder.file("fourier.vorla")).ok);
    const std::vector<std::uint8_t> bytes = FileBytes(folder.file("fourier.vorla"));
    EXPECT_EQ(bytes.size(), SceneFileRecord::kSize + 16 + 2 * 24);
    // The record is the base curve's, byte for byte.
    const std::vector<std::uint8_t> base = FileBytes(folder.file("plain.vorla"));
    EXPECT_TRUE(std::equal(base.begin(), base.end(), bytes.begin()));
    std::string problem = "not set";
    const Result<Scene> read = ReadScene(folder.file("fourier.vorla"), &problem);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, fourier);
    EXPECT_EQ(problem, "");
}

TEST(SceneFile, ADamagedBlockLoadsTheBaseCurveAndSaysWhy) {
    TempFolder folder;
    Scene fourier;
    fourier.zTerms = {{50, 2, 10}};
    ASSERT_TRUE(WriteScene(fourier, folder.file("a.vorla")).ok);
    const std::vector<std::uint8_t> good = FileBytes(folder.file("a.vorla"));
    const std::size_t block = SceneFileRecord::kSize;
    const struct {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* problem;
    } cases[] = {
        {"a changed amplitude", [&](auto& b) { b[block + 12] ^= 1; },
         "its block of z terms is damaged (the checksum does not match)"},
        {"cut short", [&](auto& b) { b.resize(b.size() - 5); },
         "its block of z terms is cut short"},
        {"another tag", [&](auto& b) { b[block] = 'X'; },
         "the bytes after the scene are not a block of z terms"},
        {"a later version", [&](auto& b) { b[block + 8] = 2; },
         "its block of z terms has version 2, which this version does not read"},
        {"nine terms", [&](auto& b) { b[block + 10] = 9; },
         "its block of z terms holds 9 terms, not 1 to 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        PutBytes(folder.file("b.vorla"), bytes);
        std::string problem;
        const Result<Scene> read = ReadScene(folder.file("b.vorla"), &problem);
        ASSERT_TRUE(read) << read.error();
        EXPECT_TRUE(read->zTerms.empty());
        EXPECT_EQ(read->frequency, fourier.frequency);
        EXPECT_EQ(problem, c.problem);
    }
}
