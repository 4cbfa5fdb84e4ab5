#pragma once

#include "scene/status.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorla {

// A self-contained HTML page that draws the curve with WebGL and lets the
// reader turn it (drag), zoom it (wheel) and spin it (a button): the script
// and the geometry are inside the file, and the page may load nothing else.

enum class PageDrawing { Line, Ribbon, Tube };

struct WebPageContent {
    std::string title;
    std::vector<std::string> caption; // lines under the picture
    PageDrawing drawing = PageDrawing::Line;
    // In the render window's coordinates, so that the view below frames the
    // curve as the window does.
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> colours; // per vertex, 0 to 1
    std::vector<std::array<float, 3>> normals; // Tube: unit, outwards
    std::vector<std::uint32_t> triangles;      // Tube: three indices each
    std::string whyNoDrawing;                  // when there is nothing to draw, and why is known
    std::array<float, 3> background = {0.0f, 0.0f, 0.0f};
    float lineWidth = 1.0f;
    std::array<double, 3> rotationDegrees = {0.0, 0.0, 0.0};
    double distance = -50.0;
};

// Refuses content that cannot make a page (a NaN, an index past the
// vertices, lengths that differ), saying why.
Status CheckWebPageContent(const WebPageContent& content);

std::string WebPageHtml(const WebPageContent& content);

// Checks, then writes atomically.
Status WriteWebPage(const std::string& path, const WebPageContent& content);

} // namespace vorla
