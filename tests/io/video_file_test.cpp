#include "io/video_file.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"
#include "support/video_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace vorla;

namespace {

// A frame of one colour with a white square that moves one step a frame.
std::vector<std::uint8_t> Frame(int width, int height, int index,
                                std::array<std::uint8_t, 3> colour) {
    std::vector<std::uint8_t> rgb(std::size_t(width) * std::size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool square = x >= 2 * index && x < 2 * index + 8 && y >= 4 && y < 12;
            for (int c = 0; c < 3; ++c)
                rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + std::size_t(c)] =
                    square ? 255 : colour[std::size_t(c)];
        }
    return rgb;
}

std::size_t FileCount(const std::filesystem::path& folder) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder),
                                     std::filesystem::directory_iterator()));
}

} // namespace

// Both formats read back through libavformat with the codec, size, frame
// count, rate and colours they were given.
TEST(VideoFile, VideosReadBackAsWritten) {
    struct Case {
        const char* name;
        VideoFormat format;
        const char* codec;
        const char* container; // as libavformat names what it found
    };
    const Case cases[] = {
        {"spin.mp4", VideoFormat::Mp4, "h264", "mov,mp4,m4a,3gp,3g2,mj2"},
        {"spin.webm", VideoFormat::WebM, "vp9", "matroska,webm"},
    };
    TempFolder folder;
    const std::array<std::uint8_t, 3> colour = {200, 40, 90};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoOptions options;
        options.format = c.format;
        options.width = 64;
        options.height = 48;
        options.fps = 12.5;
        Result<std::unique_ptr<VideoWriter>> opened =
            VideoWriter::Open(folder.file(c.name), options);
        ASSERT_TRUE(opened) << opened.error();
        VideoWriter* writer = opened->get();
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(writer->AddFrame(Frame(64, 48, i, colour)).ok);
        EXPECT_FALSE(std::filesystem::exists(folder.file(c.name))); // not before Finish
        const Status finished = writer->Finish();
        ASSERT_TRUE(finished.ok) << finished.error;

        const VideoProbe probe = ProbeVideo(folder.file(c.name));
        EXPECT_EQ(probe.error, "");
        EXPECT_EQ(probe.container, c.container);
        EXPECT_EQ(probe.codec, c.codec);
        EXPECT_EQ(probe.pixelFormat, "yuv420p");
        EXPECT_EQ(probe.width, 64);
        EXPECT_EQ(probe.height, 48);
        EXPECT_EQ(probe.frames, 20);
        EXPECT_NEAR(probe.fps, 12.5, 1e-9);
        EXPECT_NEAR(probe.seconds, 20 / 12.5, 0.1);
        // Away from the square, the colour survives RGB -> BT.709 -> RGB.
        ASSERT_EQ(probe.middleFrameRgb.size(), 64u * 48u * 3u);
        const std::size_t at = (40 * 64 + 60) * 3;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(probe.middleFrameRgb[at + k], colour[k], 6) << "component " << k;
        EXPECT_EQ(FileCount(folder.path()), std::size_t(&c - cases + 1)); // no temporary left
    }
    // The index comes first, so that a browser plays the MP4 while it loads.
    const auto [moov, mdat] = Mp4BoxOffsets(ReadBytes(folder.file("spin.mp4")));
    ASSERT_NE(moov, std::string::npos);
    EXPECT_LT(moov, mdat);
}

// A writer dropped before Finish (cancelled, or a frame failed) leaves no
// file and keeps one that was there.
TEST(VideoFile, ADroppedVideoLeavesNothing) {
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.file("kept.mp4"), "an older video"));
    for (const char* name : {"new.webm", "kept.mp4"}) {
        VideoOptions options;
        options.format = *VideoFormatOfPath(name);
        options.width = 32;
        options.height = 32;
        Result<std::unique_ptr<VideoWriter>> opened = VideoWriter::Open(folder.file(name), options);
        ASSERT_TRUE(opened) << opened.error();
        VideoWriter* writer = opened->get();
        ASSERT_TRUE(writer->AddFrame(Frame(32, 32, 0, {0, 0, 0})).ok);
        EXPECT_FALSE(writer->AddFrame(std::vector<std::uint8_t>(10)).ok); // wrong size
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("new.webm")));
    EXPECT_EQ(ReadBytes(folder.file("kept.mp4")), "an older video");
    EXPECT_EQ(FileCount(folder.path()), 1u);
}

TEST(VideoFile, OptionsThatMakeNoVideoAreRefusedWithTheValue) {
    struct Case {
        VideoOptions options;
        const char* says;
    };
    const Case cases[] = {
        {{VideoFormat::Mp4, 641, 480, 25.0, -1}, "641x480: a video needs an even width and height"},
        {{VideoFormat::Mp4, 640, 480, 25.0, 52}, "quality 52: expected 0 to 51 for MP4"},
        {{VideoFormat::WebM, 640, 480, 25.0, 64}, "quality 64: expected 0 to 63 for WebM"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const Result<std::unique_ptr<VideoWriter>> opened =
            VideoWriter::Open(folder.file("x.mp4"), c.options);
        EXPECT_FALSE(opened);
        EXPECT_NE(opened.error().find(c.says), std::string::npos) << opened.error();
    }
    EXPECT_EQ(FileCount(folder.path()), 0u);
    EXPECT_EQ(VideoFormatOfPath("A.MP4"), VideoFormat::Mp4);
    EXPECT_EQ(VideoFormatOfPath("a.WebM"), VideoFormat::WebM);
    EXPECT_FALSE(VideoFormatOfPath("a.mkv"));
}
