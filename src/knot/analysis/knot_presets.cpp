#include "knot/analysis/knot_presets.h"

#include "scene/wording.h"

namespace vorla {

std::span<const KnotPreset> KnotPresets() {
    // The titles are phrases of the window, translated there. Whole degrees, each the point of its
    // knot's chamber farthest from where strands meet on a grid of whole degrees (phase margin 6.8
    // to 28 degrees).
    static const std::vector<KnotPreset> presets = {
        {Phrase("knot", "Unknot 0\u2081"), {1, 2, 3}, {30, 10, 0}, {1}},
        {Phrase("knot", "Three-twist knot 5\u2082"), {3, 2, 7}, {39, 12, 0}, {2, -3, 2}},
        {Phrase("knot", "Stevedore knot 6\u2081"), {3, 2, 5}, {90, 19, 0}, {-2, 5, -2}},
        {Phrase("knot", "Knot 7\u2084"), {2, 3, 7}, {13, 64, 0}, {4, -7, 4}},
        {Phrase("knot", "Knot 8\u2082\u2081"), {3, 4, 5}, {17, 54, 0}, {-1, 4, -5, 4, -1}},
        {Phrase("knot", "Square knot 3\u2081 # mirror image of 3\u2081"),
         {3, 5, 7},
         {44, 60, 0},
         {1, -2, 3, -2, 1}},
        // The other knots with a table name among frequencies up to 7.
        {Phrase("knot", "Knot 10\u2081"), {2, 5, 7}, {8, 41, 0}, {-4, 9, -4}},
        {Phrase("knot", "Knot 10\u2085\u2088"), {3, 4, 7}, {12, 39, 0}, {3, -16, 27, -16, 3}},
        {Phrase("knot", "Sum 5\u2082 # mirror image of 5\u2082"),
         {3, 5, 7},
         {11, 39, 0},
         {4, -12, 17, -12, 4}},
        {Phrase("knot", "Knot 13nh_0032"), {3, 4, 7}, {15, 243, 0}, {-6, 13, -6}},
        // No Lissajous curve ties these, so they come last, after the menu's
        // older entries: a z term on a Lissajous shadow does (the smooth knot
        // table's curves).
        {Phrase("knot", "Trefoil 3\u2081"),
         {2, 3, 2},
         {30, 0, 112.5},
         {1, -1, 1},
         {100, 100, 108.239},
         {{83.548, 1, 150}}},
        {Phrase("knot", "Figure-eight knot 4\u2081"),
         {2, 3, 3},
         {30, 0, 90},
         {-1, 3, -1},
         {100, 100, 100},
         {{67.641, 1, 240}}},
        {Phrase("knot", "Cinquefoil 5\u2081"),
         {2, 5, 8},
         {18, 0, 337.5},
         {1, -1, 1, -1, 1},
         {100, 100, 108.239},
         {{87.526, 3, 162}}},
    };
    return presets;
}

} // namespace vorla
