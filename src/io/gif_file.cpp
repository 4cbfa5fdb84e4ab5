#include "io/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>

namespace vorla {

namespace {

// How many pixels of all frames together feed the quantizer.
constexpr std::size_t kPaletteSamples = std::size_t(1) << 20;

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

std::string GifError(const char* what, int code) {
    const char* text = GifErrorString(code);
    return std::string(what) + ": " + (text ? text : "unknown error");
}

} // namespace

GifPaletteBuilder::GifPaletteBuilder(int width, int height, int frameCount) {
    const std::size_t pixels = std::size_t(std::max(width, 1)) * std::size_t(std::max(height, 1)) *
                               std::size_t(std::max(frameCount, 1));
    m_stride = std::max<std::size_t>(1, (pixels + kPaletteSamples - 1) / kPaletteSamples);
}

void GifPaletteBuilder::AddFrame(std::span<const std::uint8_t> rgb) {
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3 * m_stride) {
        m_red.push_back(rgb[i]);
        m_green.push_back(rgb[i + 1]);
        m_blue.push_back(rgb[i + 2]);
    }
}

std::vector<GifColour> GifPaletteBuilder::Build() const {
    if (m_red.empty() || m_red.size() > std::numeric_limits<unsigned>::max())
        return {};
    std::vector<GifByteType> red(m_red), green(m_green), blue(m_blue);
    std::vector<GifByteType> indices(m_red.size());
    std::array<GifColorType, 256> map{};
    int size = 256;
    // The samples form one row: the quantizer only needs their count.
    if (GifQuantizeBuffer(unsigned(m_red.size()), 1, &size, red.data(), green.data(), blue.data(),
                          indices.data(), map.data()) != GIF_OK)
        return {};
    std::vector<GifColour> palette;
    for (int i = 0; i < size; ++i)
        palette.push_back({map[i].Red, map[i].Green, map[i].Blue});
    return palette;
}

struct GifAnimationWriter::State {
    int width = 0;
    int height = 0;
    int delay = 4;
    std::vector<GifColour> palette;
    std::vector<std::uint8_t> file;
    GifFileType* gif = nullptr;
    std::string error; // the first failure; every later call reports it
    // Nearest palette entry for each colour at 6 bits a channel, filled lazily.
    std::vector<std::int16_t> nearest = std::vector<std::int16_t>(std::size_t(1) << 18, -1);
    std::vector<GifPixelType> line;

    std::uint8_t Nearest(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const std::size_t key = std::size_t(r >> 2) << 12 | std::size_t(g >> 2) << 6 | (b >> 2);
        if (nearest[key] < 0) {
            // The cell's centre stands for every colour in it.
            const int cr = (r & 0xFC) | 2, cg = (g & 0xFC) | 2, cb = (b & 0xFC) | 2;
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            for (std::size_t i = 0; i < palette.size(); ++i) {
                const int dr = cr - palette[i].red, dg = cg - palette[i].green,
                          db = cb - palette[i].blue;
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = int(i);
                }
            }
            nearest[key] = std::int16_t(best);
        }
        return std::uint8_t(nearest[key]);
    }

    void Close() {
        if (gif) {
            int code = 0;
            if (EGifCloseFile(gif, &code) != GIF_OK && error.empty())
                error = GifError("GIF", code);
            gif = nullptr;
        }
    }
};

GifAnimationWriter::GifAnimationWriter(int width, int height, std::vector<GifColour> palette,
                                       int delayCentiseconds)
    : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.width = width;
    s.height = height;
    s.delay = std::clamp(delayCentiseconds, 1, 65535);
    s.palette = std::move(palette);
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535) {
        s.error = "a GIF is 1 to 65535 pixels wide and high";
        return;
    }
    if (s.palette.empty() || s.palette.size() > 256) {
        s.error = "no palette for the GIF";
        return;
    }
    // giflib's colour maps hold a power of two entries.
    std::vector<GifColorType> colours(std::size_t(1) << GifBitSize(int(s.palette.size())));
    for (std::size_t i = 0; i < s.palette.size(); ++i)
        colours[i] = {s.palette[i].red, s.palette[i].green, s.palette[i].blue};
    int code = 0;
    s.gif = EGifOpen(&s.file, AppendToBuffer, &code);
    if (!s.gif) {
        s.error = GifError("GIF", code);
        return;
    }
    EGifSetGifVersion(s.gif, true);
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    const int screen =
        map ? EGifPutScreenDesc(s.gif, width, height, map->BitsPerPixel, 0, map) : GIF_ERROR;
    GifFreeMapObject(map);
    if (screen != GIF_OK) {
        s.error = GifError("GIF", s.gif->Error);
        return;
    }
    // The NETSCAPE2.0 block with a loop count of 0: play forever.
    static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                               'P', 'E', '2', '.', '0'};
    static const GifByteType kLoopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(s.gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(s.gif, sizeof kApplication, kApplication) != GIF_OK ||
        EGifPutExtensionBlock(s.gif, sizeof kLoopForever, kLoopForever) != GIF_OK ||
        EGifPutExtensionTrailer(s.gif) != GIF_OK)
        s.error = GifError("GIF", s.gif->Error);
    s.line.resize(std::size_t(width));
}

GifAnimationWriter::~GifAnimationWriter() {
    m_state->Close();
}

Status GifAnimationWriter::AddFrame(std::span<const std::uint8_t> rgb) {
    State& s = *m_state;
    // A failure sticks: Finish writes nothing after it.
    const auto fail = [&s](std::string why) {
        s.error = why;
        return Status::Failure(std::move(why));
    };
    if (!s.error.empty())
        return Status::Failure(s.error);
    if (rgb.size() != 3 * std::size_t(s.width) * std::size_t(s.height))
        return fail("the frame's pixels do not match the GIF's size");

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = s.delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(s.gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK ||
        EGifPutImageDesc(s.gif, 0, 0, s.width, s.height, false, nullptr) != GIF_OK)
        return fail(GifError("GIF", s.gif->Error));
    for (int y = 0; y < s.height; ++y) {
        const std::uint8_t* row = rgb.data() + 3 * std::size_t(y) * std::size_t(s.width);
        for (int x = 0; x < s.width; ++x)
            s.line[std::size_t(x)] = s.Nearest(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
        if (EGifPutLine(s.gif, s.line.data(), s.width) != GIF_OK)
            return fail(GifError("GIF", s.gif->Error));
    }
    return {};
}

Status GifAnimationWriter::Finish(const std::string& path) {
    State& s = *m_state;
    s.Close();
    if (!s.error.empty())
        return {false, s.error};
    return WriteFileAtomically(path, {std::span<const std::uint8_t>(s.file)});
}

} // namespace vorla
