// The texts of Help > Guide and Help > Keys and mouse.
#include "ui/help/help_window.h"

#include <QCoreApplication>

namespace vorla {

QString GuideHtml() {
    return QCoreApplication::translate(
        "Guide",
        "<h2>Guide to Vorla 3D</h2>"

        "<h3>A Lissajous curve</h3>"
        "<p>Three points swing back and forth on the three axes, each at its own speed: "
        "x = A cos(n<sub>x</sub> t + &phi;<sub>x</sub>), y = B cos(n<sub>y</sub> t + "
        "&phi;<sub>y</sub>), z = C cos(n<sub>z</sub> t + &phi;<sub>z</sub>). Together they "
        "trace a Lissajous curve. In the settings window, <b>A, B, C</b> are the amplitudes "
        "(how far each swing goes), <b>X, Y, Z</b> under Frequency are the speeds "
        "n<sub>x</sub>, n<sub>y</sub>, n<sub>z</sub>, and the Phase fields are the starting "
        "angles &phi; in degrees. Here is the curve of frequencies 3, 2, 7 and phases 39, 12, 0 "
        "seen from the front, shaded from blue at t = 0 to orange at the end:</p>"
        "<p><img src='guide:curve'></p>"

        "<h3>A Lissajous knot</h3>"
        "<p>When the three frequencies are whole numbers with no common factor in any pair, "
        "the curve closes after one turn of t. If it also never meets itself, it is a closed "
        "loop in space: a knot, called a <b>Lissajous knot</b>. Which knot it is depends on the "
        "frequencies and on the phases. The curve above is the knot 5<sub>2</sub>, the "
        "three-twist knot.</p>"

        "<h3>Why the trefoil and the figure-eight knot never appear</h3>"
        "<p>The two simplest knots, the <b>trefoil</b> 3<sub>1</sub> and the <b>figure-eight "
        "knot</b> 4<sub>1</sub>, are not Lissajous knots, whatever the frequencies and phases. "
        "Every Lissajous knot has Arf invariant 0 (the Arf invariant is the coefficient of "
        "z<sup>2</sup> in the Conway polynomial, taken mod 2), while the trefoil and the "
        "figure-eight knot both have Arf invariant 1. That is why the Presets start with "
        "5<sub>2</sub>. A sum of two trefoils, the square knot, has Arf invariant 0 and does "
        "occur.</p>"

        "<h3>Reading the knot window (View &gt; Knot)</h3>"
        "<p><b>The curve</b> says whether the curve closes and meets itself, and its "
        "<b>phase margin</b>: how far the phases can move before two strands touch. While the "
        "phases stay closer than that, the knot stays the same. When the margin is under 0.1 "
        "degrees, the window says the strands nearly meet.</p>"
        "<p><b>Which knot</b> gives the knot's name in the tables of knots (Rolfsen's table up "
        "to 10 crossings, the Dowker-Thistlethwaite table, the census), whether it is chiral "
        "(different from its mirror image), and two pictures: the knot as a table draws it, "
        "with as few crossings as could be found, and the curve itself seen along an axis, "
        "with all its crossings:</p>"
        "<p><img src='guide:table'> <img src='guide:projection'></p>"
        "<p>Below come how close the strands come in space, and the knot's polynomials "
        "(Alexander, Jones, HOMFLY-PT), which tell knots apart.</p>"

        "<h3>Reading the phase map (View &gt; Phase map)</h3>"
        "<p>Moving all three phases together only starts the curve at another point, so the "
        "map moves the z phase to 0 and shows the other two, dx across and dy up, from 0 to "
        "360 degrees. On the thin lines, the <b>walls</b>, two strands meet. Between the walls "
        "lie the <b>chambers</b>: in one chamber every point gives the same knot, coloured as "
        "the legend says, with the share of the map it covers. The dot is the current "
        "phases; it turns <b>red</b> when the strands meet or nearly meet (closer than 0.1 "
        "degrees of phase to a wall), exactly when the knot window says so.</p>"
        "<p><img src='guide:map'></p>"
        "<p>Click a chamber to move the phases into it, or drag the dot. The arrow keys move "
        "the dot by 1 degree (Shift: 0.1, Ctrl: 10), Page Up and Page Down step to the next "
        "chamber. The wheel zooms about the pointer, a drag with the middle button pans, and "
        "Home shows the whole map again. Hovering names the chamber under the pointer.</p>"

        "<h3>A lesson in five steps</h3>"
        "<ol>"
        "<li>Choose <b>Presets &gt; Three-twist knot 5<sub>2</sub></b>. The fields fill in; "
        "turn the curve with the mouse in the render window.</li>"
        "<li>Open <b>View &gt; Knot</b>. Compare the table's picture with the curve's own "
        "picture: both are 5<sub>2</sub>, drawn with 5 and with more crossings.</li>"
        "<li>Open <b>View &gt; Phase map</b>. Drag the dot into a chamber of another colour "
        "and watch the knot window name the new knot.</li>"
        "<li>Change the Z frequency from 7 to 5. The map is cut anew; find the chambers of "
        "the stevedore knot 6<sub>1</sub>. They are thin: zoom in with the wheel.</li>"
        "<li>Ask the class why no chamber holds a trefoil, then save the scene with "
        "<b>File &gt; Save</b> and export its picture for the worksheet.</li>"
        "</ol>"

        "<h3>A video, a web page and a printed knot</h3>"
        "<p><b>File &gt; Export animation</b> makes a video of the curve spinning about the "
        "axes ticked under Animation, or morphing from one scene to another. "
        "<b>File &gt; Export web page</b> writes one HTML file that shows the curve in 3-D in "
        "any browser, to share or put on a class page. <b>File &gt; Export 3-D model</b> makes "
        "a tube around the curve, closed and thick enough to print (STL or 3MF for a 3-D "
        "printer, glTF for other programs); it refuses curves whose strands would fuse. "
        "<b>File &gt; Export knot diagram</b> draws the knot for paper.</p>");
}

QString KeysHtml() {
    return QCoreApplication::translate(
        "Guide",
        "<h3>Render window</h3>"
        "<table cellspacing='4'>"
        "<tr><td>Drag with the left button</td><td>turn the curve</td></tr>"
        "<tr><td>Wheel, +, -</td><td>move the curve nearer or farther</td></tr>"
        "<tr><td>Arrow keys</td><td>turn by 0.2 degrees (Shift: 5 degrees)</td></tr>"
        "<tr><td>1, 3, 7</td><td>front, side, top view</td></tr>"
        "<tr><td>Home</td><td>reset the view</td></tr>"
        "</table>"
        "<h3>Settings window</h3>"
        "<table cellspacing='4'>"
        "<tr><td>Up, Down in a number field</td><td>step it as its arrows do</td></tr>"
        "<tr><td>Shift+Up, Shift+Down</td><td>step it by a tenth of that</td></tr>"
        "<tr><td>Ctrl+Up, Ctrl+Down, Page Up, Page Down</td><td>step it ten times as "
        "far</td></tr>"
        "<tr><td>Ctrl+N, Ctrl+O</td><td>new scene, load a scene</td></tr>"
        "<tr><td>Ctrl+S, Ctrl+Shift+S</td><td>save, save as</td></tr>"
        "<tr><td>Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y</td><td>undo, redo a change of the scene</td></tr>"
        "<tr><td>Ctrl+C</td><td>copy the picture (outside a text field)</td></tr>"
        "<tr><td>Ctrl+E</td><td>export the picture</td></tr>"
        "<tr><td>+, -, 1, 3, 7, Home</td><td>as in the render window (outside a text "
        "field)</td></tr>"
        "<tr><td>Alt and a menu's underlined letter</td><td>open that menu</td></tr>"
        "<tr><td>F1</td><td>this list</td></tr>"
        "<tr><td>Shift+F1</td><td>the Guide</td></tr>"
        "<tr><td>Ctrl+Q, Esc</td><td>quit</td></tr>"
        "</table>"
        "<h3>Phase map</h3>"
        "<table cellspacing='4'>"
        "<tr><td>Click a chamber</td><td>move the phases into it</td></tr>"
        "<tr><td>Drag the dot</td><td>move the phases with the pointer</td></tr>"
        "<tr><td>Arrow keys</td><td>move the dot by 1 degree (Shift: 0.1, Ctrl: 10)</td></tr>"
        "<tr><td>Page Up, Page Down</td><td>to the next chamber right, left</td></tr>"
        "<tr><td>Wheel</td><td>zoom about the pointer</td></tr>"
        "<tr><td>Drag with the middle button</td><td>pan</td></tr>"
        "<tr><td>Home</td><td>show the whole map</td></tr>"
        "</table>");
}

} // namespace vorla
