#include "diagram/table_diagram.h"

#include <cairo.h>

#include "io/atomic_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vorla {

namespace {

// One unbroken stretch of the closed path, from point `start` to point
// `end` (end may pass the path's length: it wraps).
struct PathPiece {
    std::size_t start;
    std::size_t end;
};

// The stretches between the gaps left around each under-passage, each gap
// reaching `half` on both sides of the crossing's point.
std::vector<PathPiece> PiecesBetweenGaps(const TableDrawing& drawing, double half) {
    const std::vector<TableDrawing::Point>& path = drawing.path;
    const std::size_t n = path.size();
    const auto farFrom = [&](std::size_t centre, std::size_t i) {
        return std::hypot(path[i % n][0] - path[centre][0], path[i % n][1] - path[centre][1]) >=
               half;
    };
    std::vector<PathPiece> gaps; // as pieces: from where the gap starts to where it ends
    for (const TableDrawing::Passage& passage : drawing.passages) {
        if (passage.over)
            continue;
        std::size_t back = 1, ahead = 1;
        while (back < n / 4 && !farFrom(passage.point, passage.point + n - back))
            ++back;
        while (ahead < n / 4 && !farFrom(passage.point, passage.point + ahead))
            ++ahead;
        gaps.push_back(
            {(passage.point + n - back) % n, (passage.point + n - back) % n + back + ahead});
    }
    std::sort(gaps.begin(), gaps.end(),
              [](const PathPiece& a, const PathPiece& b) { return a.start < b.start; });
    std::vector<PathPiece> pieces;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const std::size_t next = i + 1 < gaps.size() ? gaps[i + 1].start : gaps[0].start + n;
        if (next > gaps[i].end)
            pieces.push_back({gaps[i].end, next});
    }
    return pieces;
}

} // namespace

DiagramDrawing DrawTableDiagram(DiagramFormat format, const TableDrawing& drawing,
                                const DiagramStyle& style) {
    const double size = style.pageSize;
    const double band = style.title.empty() ? 0.0 : TitleBand(size);
    CairoPage page(format, size, size + band);
    if (const Status status = page.status(); !status)
        return status;
    const double scale = 0.45 * size; // the path fills the square from -1 to 1
    const std::vector<TableDrawing::Point>& path = drawing.path;
    const std::size_t n = path.size();
    cairo_t* const cr = page.Context();
    BeginSquareDrawing(cr, size, band, style.title, style.transparent, scale, style.lineWidth);
    for (const PathPiece& piece :
         PiecesBetweenGaps(drawing, style.gapWidths * style.lineWidth / scale)) {
        cairo_move_to(cr, path[piece.start % n][0], path[piece.start % n][1]);
        for (std::size_t i = piece.start + 1; i <= piece.end; ++i)
            cairo_line_to(cr, path[i % n][0], path[i % n][1]);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (style.numbers) {
        const auto onPage = [&](const TableDrawing::Point& at) {
            return PagePoint{size / 2.0 + at[0] * scale, size / 2.0 - at[1] * scale};
        };
        std::vector<PagePoint> strand;
        for (std::size_t i = 0; i <= n; ++i)
            strand.push_back(onPage(path[i % n]));
        const std::vector<int> number = FirstReachNumbers(drawing);
        std::vector<PagePoint> points;
        std::vector<std::string> texts;
        for (const TableDrawing::Passage& passage : drawing.passages) {
            if (!passage.over)
                continue;
            points.push_back(onPage(path[passage.point]));
            texts.push_back(std::to_string(number[std::size_t(passage.crossing)] + 1));
        }
        DrawCrossingNumbers(cr, points, texts, {strand}, style.lineWidth);
    }
    return page.Finish();
}

DiagramDrawing EncodeTableDiagram(const std::string& path, const TableDrawing& drawing,
                                  const DiagramStyle& style) {
    const std::optional<DiagramFormat> format = DiagramFormatOf(path);
    if (!format)
        return Status::Failure("the file name must end in .svg, .pdf or .png");
    return DrawTableDiagram(*format, drawing, style);
}

Status WriteTableDiagram(const std::string& path, const TableDrawing& drawing,
                         const DiagramStyle& style) {
    const DiagramDrawing drawn = EncodeTableDiagram(path, drawing, style);
    if (!drawn)
        return drawn.status();
    return WriteFileAtomically(path, {std::span<const std::uint8_t>(*drawn)});
}

std::optional<std::string> SmallTableSvg(const TableDrawing& drawing) {
    DiagramStyle style;
    style.pageSize = 200.0;
    style.lineWidth = 2.5;
    const DiagramDrawing svg = DrawTableDiagram(DiagramFormat::Svg, drawing, style);
    if (!svg)
        return std::nullopt;
    return std::string(svg->begin(), svg->end());
}

} // namespace vorla
