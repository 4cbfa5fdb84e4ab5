#include "diagram/knot_drawing.h"
#include "io/png_file.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

using namespace vorla;

namespace {

KnotAnalysis Analyse(std::array<double, 3> n, std::array<double, 3> phase) {
    KnotCurve curve;
    curve.frequency = n;
    curve.phaseDegrees = phase;
    curve.amplitude = {1.0, 1.0, 1.0};
    return AnalyzeKnot(curve);
}

// Counts <path> elements; false when the text is not well-formed XML.
bool ParseSvg(const std::string& text, int& paths) {
    struct Free {
        void operator()(XML_Parser p) const { XML_ParserFree(p); }
    };
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, Free> parser(XML_ParserCreate(nullptr));
    paths = 0;
    XML_SetUserData(parser.get(), &paths);
    XML_SetStartElementHandler(parser.get(),
                               [](void* data, const XML_Char* name, const XML_Char**) {
                                   if (std::string(name) == "path")
                                       ++*static_cast<int*>(data);
                               });
    return XML_Parse(parser.get(), text.data(), int(text.size()), 1) == XML_STATUS_OK;
}

bool InPiece(const DiagramLayout& layout, double t) {
    for (const DiagramPiece& p : layout.pieces)
        for (double shift : {0.0, 2.0 * std::numbers::pi})
            if (t + shift > p.start && t + shift < p.end)
                return true;
    return false;
}

} // namespace

TEST(KnotDrawing, BreaksSitOnTheUnderStrands) {
    for (const auto& phases : {std::array<double, 3>{40.107, 11.459, 0}, {20, 50, 0}}) {
        const KnotAnalysis a = Analyse(phases[0] == 20 ? std::array<double, 3>{3, 4, 7}
                                                       : std::array<double, 3>{3, 2, 7},
                                       phases);
        ASSERT_TRUE(a.diagram);
        const DiagramLayout layout = LayOutDiagram(a, DiagramStyle{});
        EXPECT_EQ(layout.pieces.size(), a.diagram->crossings.size());
        for (const LissajousCrossing& c : a.diagram->crossings) {
            EXPECT_FALSE(InPiece(layout, c.underT))
                << "under-strand at " << c.underT << " is drawn";
            EXPECT_TRUE(InPiece(layout, c.overT)) << "over-strand at " << c.overT << " is broken";
        }
    }
}

TEST(KnotDrawing, FilesInEveryFormat) {
    TempFolder folder;
    const KnotAnalysis a = Analyse({3, 2, 7}, {40.107, 11.459, 0});
    const Scene scene;
    ASSERT_TRUE(WriteKnotDiagram(folder.file("knot.svg"), a, scene, {}).ok);
    int paths = 0;
    ASSERT_TRUE(ParseSvg(ReadBytes(folder.file("knot.svg")), paths));
    EXPECT_EQ(paths, 7); // one path a piece: as many breaks as crossings

    DiagramStyle style;
    style.numbers = true;
    style.gradient = true;
    style.transparent = true;
    ASSERT_TRUE(WriteKnotDiagram(folder.file("knot.pdf"), a, scene, style).ok);
    EXPECT_EQ(ReadBytes(folder.file("knot.pdf")).substr(0, 5), "%PDF-");
    ASSERT_TRUE(WriteKnotDiagram(folder.file("knot.png"), a, scene, {}).ok);
    const std::string png = ReadBytes(folder.file("knot.png"));
    const Result<DecodedPng> decoded =
        DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, 1 << 26);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->width, 500);
    EXPECT_EQ(decoded->rgb[0], 255); // the white page

    const KnotAnalysis notAKnot = Analyse({1, 2, 2}, {0, 90, 0});
    const Status refused = WriteKnotDiagram(folder.file("none.svg"), notAKnot, scene, {});
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("not a knot"), std::string::npos);
    EXPECT_FALSE(WriteKnotDiagram(folder.file("knot.jpg"), a, scene, {}).ok);
    EXPECT_FALSE(std::filesystem::exists(folder.file("none.svg")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("knot.jpg")));
}

// The coloured line is many short pieces; where they meet, not a pixel of the
// strand may show the page through: every pixel the black diagram covers
// fully is fully coloured in a one-colour gradient.
TEST(KnotDrawing, ColouredPiecesJoinWithoutSeams) {
    const KnotAnalysis a = Analyse({3, 2, 7}, {39, 12, 0});
    Scene red;
    red.startColour = red.midColour = 0x0000ff; // COLORREF: red in the low byte
    DiagramStyle style;
    style.pageSize = 1200.0;
    style.lineWidth = 8.0;
    const DiagramDrawing black = DrawKnotDiagram(DiagramFormat::Png, a, red, style);
    style.gradient = true;
    const DiagramDrawing coloured = DrawKnotDiagram(DiagramFormat::Png, a, red, style);
    ASSERT_TRUE(black && coloured);
    const Result<DecodedPng> b = DecodePng(*black, std::size_t(1) << 30);
    const Result<DecodedPng> c = DecodePng(*coloured, std::size_t(1) << 30);
    ASSERT_TRUE(b && c);
    long inside = 0, seams = 0;
    for (std::size_t i = 0; i + 2 < b->rgb.size(); i += 3) {
        if (b->rgb[i] != 0 || b->rgb[i + 1] != 0 || b->rgb[i + 2] != 0)
            continue;
        ++inside;
        seams += c->rgb[i] < 240 || c->rgb[i + 1] > 16 || c->rgb[i + 2] > 16;
    }
    EXPECT_GT(inside, 10000);
    EXPECT_EQ(seams, 0);
}

// A gradient as light as the page is drawn darker, and said so; a dark one
// is drawn as it is.
TEST(KnotDrawing, ColoursTooLightForThePageAreDarkened) {
    const KnotAnalysis a = Analyse({3, 2, 7}, {39, 12, 0});
    DiagramStyle style;
    style.gradient = true;
    struct Case {
        std::uint32_t start, mid;
        const char* warning; // empty: none
    };
    const Case cases[] = {
        {0xFFFFFF, 0xFFFFFF, "start and mid colours are too light"},
        {0x0000FF, 0xF0FFFF, "mid colour is too light"},
        {0x0000FF, 0xA0A0A0, "mid colour is too light"}, // 2.6:1, below the 3:1 for graphics
        {0x0000FF, 0x800000, ""},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.startColour = c.start;
        scene.midColour = c.mid;
        const std::string warning = DiagramColourWarning(scene, style);
        EXPECT_NE(warning.find(c.warning), std::string::npos) << warning;
        EXPECT_EQ(warning.empty(), std::string(c.warning).empty()) << warning;
        const DiagramDrawing drawing = DrawKnotDiagram(DiagramFormat::Png, a, scene, style);
        ASSERT_TRUE(drawing);
        const Result<DecodedPng> png = DecodePng(*drawing, std::size_t(1) << 30);
        ASSERT_TRUE(png) << png.error();
        // The line stands out: its darkest pixel has contrast 3 against
        // white as drawn, in 8 bits (white lines become grey 148 of 255).
        int darkest = 255 * 3;
        for (std::size_t i = 0; i + 2 < png->rgb.size(); i += 3)
            darkest = std::min(darkest, png->rgb[i] + png->rgb[i + 1] + png->rgb[i + 2]);
        if (std::string(c.warning).find("start and mid") != std::string::npos) {
            const double grey = darkest / 3.0 / 255.0;
            const double linear = std::pow((grey + 0.055) / 1.055, 2.4);
            EXPECT_GE(1.05 / (linear + 0.05), 3.0) << "grey " << darkest / 3;
        }
        EXPECT_LE(darkest, 3 * 149) << c.warning;
    }
    style.transparent = true; // no page to compare with
    Scene white;
    EXPECT_EQ(DiagramColourWarning(white, style), "");
}

// Numbers stand beside the strands: every pixel a strand covers without
// numbers is the same with them. A title makes the page taller by its band
// and leaves the drawing as it was, below it.
TEST(KnotDrawing, CrossingNumbersKeepOffTheStrandsAndATitleStandsAbove) {
    const KnotAnalysis a = Analyse({3, 2, 7}, {40.107, 11.459, 0});
    const Scene scene;
    const auto draw = [&](const DiagramStyle& style) {
        const DiagramDrawing png = DrawKnotDiagram(DiagramFormat::Png, a, scene, style);
        EXPECT_TRUE(png) << png.error();
        const Result<DecodedPng> decoded = DecodePng(*png, 1 << 26);
        EXPECT_TRUE(decoded) << decoded.error();
        return *decoded;
    };
    DiagramStyle plain;
    DiagramStyle numbered;
    numbered.numbers = true;
    const DecodedPng without = draw(plain);
    const DecodedPng with = draw(numbered);
    ASSERT_EQ(without.rgb.size(), with.rgb.size());
    int strandPixels = 0, redPixels = 0, covered = 0;
    for (std::size_t i = 0; i + 2 < with.rgb.size(); i += 3) {
        const bool strand = without.rgb[i] < 128;
        strandPixels += strand;
        const bool red = with.rgb[i] > 150 && with.rgb[i + 1] < 100;
        redPixels += red;
        covered += strand && with.rgb[i] != without.rgb[i];
    }
    EXPECT_GT(strandPixels, 1000);
    EXPECT_GT(redPixels, 7 * 10) << "the 7 numbers are drawn";
    EXPECT_EQ(covered, 0) << "numbers over the strands";

    DiagramStyle titled;
    titled.title = "5₂";
    const DecodedPng page = draw(titled);
    const int band = int(TitleBand(500.0));
    ASSERT_EQ(page.width, 500);
    ASSERT_EQ(page.height, 500 + band);
    int dark = 0;
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < 500; ++x)
            dark += page.rgb[(std::size_t(y) * 500 + std::size_t(x)) * 3] < 128;
    EXPECT_GT(dark, 20) << "the title is drawn in its band";
    EXPECT_TRUE(std::equal(without.rgb.begin(), without.rgb.end(),
                           page.rgb.begin() + std::ptrdiff_t(band) * 500 * 3))
        << "the drawing below the title is the one without it";
}
