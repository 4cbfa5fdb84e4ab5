// Files and images: exporting a 1920 x 1080 frame against a bare glReadPixels
// and one file write of the same bytes; loading a 4000 x 3000 JPEG against a
// bare jpeg_read_scanlines loop over the same file; the whole background
// load against bare decode, texture upload and mipmap generation. Run under Xvfb with a screen of
// at least 1920 x 1080.
#include "io/bitmap_file.h"
#include "io/jpeg_decoder.h"
#include "render/background_state.h"
#include "render/background_texture.h"
#include "render/frame_readback.h"
#include "render/gl_render_window.h"
#include "support/bench_window.h"
#include "support/jpeg_writer.h"
#include "support/paired_timing.h"
#include "support/temp_folder.h"

#include <QTest>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace vorla;

namespace {

TempFolder& Folder() {
    static TempFolder folder;
    return folder;
}

const std::string& LargeJpeg() {
    static const std::string path = [] {
        const std::string p = Folder().file("large.jpg");
        WriteJpeg(p, 4000, 3000, false,
                  [](int x, int y) { return std::uint32_t((x * 7) ^ (y * 13)) & 0xFFFFFFu; });
        return p;
    }();
    return path;
}

// The bare decode: libjpeg's plain loop, a row at a time, into an
// uninitialised buffer.
struct BarePicture {
    std::unique_ptr<std::uint8_t[]> rgb;
    int width = 0;
    int height = 0;
};
BarePicture BareDecodeJpeg(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = std::size_t(info.output_width) * 3;
    BarePicture picture{
        std::make_unique_for_overwrite<std::uint8_t[]>(rowBytes * info.output_height),
        int(info.output_width), int(info.output_height)};
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.rgb.get() + std::size_t(info.output_scanline) * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return picture;
}

bool OpenWindowAt(int width, int height) {
    if (!renderWindow().window &&
        !renderWindow().Open(QStringLiteral("Vorla 3D | render window"), 640, 480, 16))
        return false;
    renderWindow().window->resize(width, height);
    for (int i = 0; i < 400 && renderWindow().clientWidth != width; ++i)
        QTest::qWait(5);
    return renderWindow().clientWidth == width && renderWindow().clientHeight == height;
}

// The export against the same work done bare: read the frame as the file's
// blue-green-red rows and write the 54-byte header and the rows with stdio.
// The two alternate in one loop, and which goes first swaps every time, so
// both see the same machine state and neither always gets a warm cache.
// Over the file of the last round, or to a new file (the old one removed
// first, on both sides): ext4 allocates a replaced file's blocks at once,
// and a rename over a file (the program's atomic write) pays more for that
// than the bare truncation in place does.
void BM_ExportFrameAgainstBare1920x1080(benchmark::State& state, bool newFile) {
    if (!OpenWindowAt(1920, 1080)) {
        state.SkipWithError("no 1920 x 1080 render window");
        return;
    }
    renderWindow().RedrawWithoutSwap();
    const std::string path = Folder().file("export.bmp");
    const std::string barePath = Folder().file("bare.bmp");
    std::vector<std::uint8_t> pixels(BitmapRowStride(1920) * 1080);
    const auto headers = BitmapHeaders(1920, 1080);
    PairedTiming timing;
    for (auto _ : state) {
        const auto program = [&] {
            const auto t0 = PairedTiming::Clock::now();
            if (newFile)
                std::remove(path.c_str());
            const Status result =
                WriteBitmapFile(path, 1920, 1080, ReadFrameBgrBottomUp(1920, 1080));
            timing.addProgram(t0, PairedTiming::Clock::now());
            if (!result.ok)
                state.SkipWithError(result.error.c_str());
        };
        const auto bare = [&] {
            const auto t0 = PairedTiming::Clock::now();
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, 1920, 1080, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
            if (newFile)
                std::remove(barePath.c_str());
            std::FILE* file = std::fopen(barePath.c_str(), "wb");
            std::fwrite(headers.data(), 1, headers.size(), file);
            std::fwrite(pixels.data(), 1, pixels.size(), file);
            std::fclose(file);
            timing.addBare(t0, PairedTiming::Clock::now());
        };
        timing.runAlternately(program, bare);
    }
    timing.report(state);
}
BENCHMARK_CAPTURE(BM_ExportFrameAgainstBare1920x1080, over_the_last, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportFrameAgainstBare1920x1080, new_file, true)
    ->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg4000x3000(benchmark::State& state) {
    const std::string& path = LargeJpeg();
    for (auto _ : state) {
        auto picture = DecodeJpegFile(path);
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_DecodeJpeg4000x3000)->Unit(benchmark::kMillisecond);

void BM_BareJpegReadScanlines4000x3000(benchmark::State& state) {
    const std::string& path = LargeJpeg();
    for (auto _ : state) {
        const BarePicture picture = BareDecodeJpeg(path);
        benchmark::DoNotOptimize(picture.rgb.get());
    }
}
BENCHMARK(BM_BareJpegReadScanlines4000x3000)->Unit(benchmark::kMillisecond);

// Peak resident memory of one piece of work above what was resident before
// it. Writing 5 to clear_refs resets the process's high-water mark.
class PeakMemory {
public:
    void start() {
        std::ofstream("/proc/self/clear_refs") << "5";
        m_before = StatusKiB("VmRSS:");
    }
    double stopMiB() const { return double(StatusKiB("VmHWM:") - m_before) / 1024.0; }

private:
    static long StatusKiB(const std::string& key) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(key, 0) == 0)
                return std::stol(line.substr(key.size()));
        return 0;
    }
    long m_before = 0;
};

// The whole background load (decode, texture, mipmaps) against the bare
// work: libjpeg into an uninitialised buffer, glTexImage2D and
// glGenerateMipmap. Alternating, the order swapping each time; each side's
// time and the peak memory one load adds.
void BM_LoadBackgroundAgainstBare4000x3000(benchmark::State& state) {
    if (!OpenWindowAt(640, 480)) {
        state.SkipWithError("no render window");
        return;
    }
    const std::string& path = LargeJpeg();
    PairedTiming timing;
    PeakMemory memory;
    double programPeak = 0.0, barePeak = 0.0;
    for (auto _ : state) {
        const auto program = [&] {
            memory.start();
            const auto t0 = PairedTiming::Clock::now();
            const bool loaded = LoadBackgroundTexture(renderWindow().renderer.background, path).ok;
            glFinish();
            timing.addProgram(t0, PairedTiming::Clock::now());
            programPeak = std::max(programPeak, memory.stopMiB());
            DiscardBackgroundPicture(renderWindow().renderer.background);
            if (!loaded)
                state.SkipWithError("load failed");
        };
        const auto bare = [&] {
            memory.start();
            const auto t0 = PairedTiming::Clock::now();
            const BarePicture picture = BareDecodeJpeg(path);
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, picture.width, picture.height, 0, GL_RGB,
                         GL_UNSIGNED_BYTE, picture.rgb.get());
            glGenerateMipmap(GL_TEXTURE_2D);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glFinish();
            timing.addBare(t0, PairedTiming::Clock::now());
            barePeak = std::max(barePeak, memory.stopMiB());
            glDeleteTextures(1, &texture);
        };
        timing.runAlternately(program, bare);
    }
    timing.report(state);
    state.counters["program_peak_mib"] = programPeak;
    state.counters["bare_peak_mib"] = barePeak;
}
BENCHMARK(BM_LoadBackgroundAgainstBare4000x3000)->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace
