<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CVorla3DDlg</name>
    <message>
        <source>Amplitude A (x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude B (y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude C (z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase dx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase dy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase dz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number is too large to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An amplitude beyond 1000000 percent leaves every view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beyond a frequency of 1000 the curve&apos;s samples cannot follow it: it turns into a solid band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Up and Down step it as its arrows do; with Shift by a tenth of that, with Ctrl or Page Up and Down ten times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude in percent of the unit size: a number from -1000000 to 1000000. 100 reaches the unit size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency: how often this axis swings in one period, a number from -1000 to 1000. Whole numbers close the curve. The curve has 6285 samples, so frequencies of a few hundred already fill the picture with a dense band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase in degrees: any number; 360 is a whole turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradient repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curve width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background picture &quot;%1&quot; is not in the scene&apos;s folder, and a scene names its picture only there.

Copy the picture beside the scene?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;without picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorla 3D save file (*.vorla)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorla 3D | settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midpoint colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat gradient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture at si&amp;ze...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 3-D &amp;model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export knot &amp;diagram...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export anima&amp;tion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;web page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phase map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys and mouse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find a knot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render &amp;window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Front view (along z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Side view (along x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top &amp;view (along y)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>WebM video (*.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures, numbered (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>&lt;h2&gt;Guide to Vorla 3D&lt;/h2&gt;&lt;h3&gt;A Lissajous curve&lt;/h3&gt;&lt;p&gt;Three points swing back and forth on the three axes, each at its own speed: x = A cos(n&lt;sub&gt;x&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;x&lt;/sub&gt;), y = B cos(n&lt;sub&gt;y&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;y&lt;/sub&gt;), z = C cos(n&lt;sub&gt;z&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;z&lt;/sub&gt;). Together they trace a Lissajous curve. In the settings window, the fields &lt;b&gt;A, B, C&lt;/b&gt; are the amplitudes (how far each swing goes), the fields &lt;b&gt;x, y, z&lt;/b&gt; are the frequencies (the speeds n&lt;sub&gt;x&lt;/sub&gt;, n&lt;sub&gt;y&lt;/sub&gt;, n&lt;sub&gt;z&lt;/sub&gt;) and the fields &lt;b&gt;dx, dy, dz&lt;/b&gt; are the phases (the starting angles &amp;phi;&lt;sub&gt;x&lt;/sub&gt;, &amp;phi;&lt;sub&gt;y&lt;/sub&gt;, &amp;phi;&lt;sub&gt;z&lt;/sub&gt;, in degrees). Here is the curve of frequencies 3, 2, 7 and phases 39, 12, 0 seen from the front (along the z axis, as View &amp;gt; Front view shows it), shaded from blue at t = 0 to orange at the end:&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:curve&apos;&gt;&lt;/p&gt;&lt;h3&gt;A Lissajous knot&lt;/h3&gt;&lt;p&gt;When the three frequencies are whole numbers with no common factor in any pair, the curve closes after one turn of t. If it also never meets itself, it is a closed loop in space: a knot, called a &lt;b&gt;Lissajous knot&lt;/b&gt;. Which knot it is depends on the frequencies and on the phases. The curve above is the knot 5&lt;sub&gt;2&lt;/sub&gt;, the three-twist knot.&lt;/p&gt;&lt;h3&gt;Why the trefoil and the figure-eight knot never appear&lt;/h3&gt;&lt;p&gt;The two simplest knots, the &lt;b&gt;trefoil&lt;/b&gt; 3&lt;sub&gt;1&lt;/sub&gt; and the &lt;b&gt;figure-eight knot&lt;/b&gt; 4&lt;sub&gt;1&lt;/sub&gt;, are not Lissajous knots, whatever the frequencies and phases. Every Lissajous knot has Arf invariant 0 (the Arf invariant is the coefficient of z&lt;sup&gt;2&lt;/sup&gt; in the Conway polynomial, taken mod 2), while the trefoil and the figure-eight knot both have Arf invariant 1. That is why the Presets start with 5&lt;sub&gt;2&lt;/sub&gt;. A sum of two trefoils, the square knot, has Arf invariant 0 and does occur.&lt;/p&gt;&lt;h3&gt;Reading the knot window (View &amp;gt; Knot)&lt;/h3&gt;&lt;p&gt;&lt;b&gt;The curve&lt;/b&gt; says whether the curve closes and meets itself, and its &lt;b&gt;phase margin&lt;/b&gt;: how far the phases can move before two strands touch. While the phases stay closer than that, the knot stays the same. When the margin is under 0.1 degrees, the window says the strands nearly meet.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Which knot&lt;/b&gt; gives the knot&apos;s name in the tables of knots (Rolfsen&apos;s table up to 10 crossings, the Dowker-Thistlethwaite table, the census), whether it is chiral (different from its mirror image), and two pictures: the knot as a table draws it, with as few crossings as could be found, and the curve itself seen along an axis, with all its crossings:&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:table&apos;&gt; &lt;img src=&apos;guide:projection&apos;&gt;&lt;/p&gt;&lt;p&gt;Below come how close the strands come in space, and the knot&apos;s polynomials (Alexander, Jones, HOMFLY-PT), which tell knots apart.&lt;/p&gt;&lt;h3&gt;Reading the phase map (View &amp;gt; Phase map)&lt;/h3&gt;&lt;p&gt;Moving all three phases together only starts the curve at another point, so the map moves the z phase to 0 and shows the other two, dx across and dy up, from 0 to 360 degrees. On the thin lines, the &lt;b&gt;walls&lt;/b&gt;, two strands meet. Between the walls lie the &lt;b&gt;chambers&lt;/b&gt;: in one chamber every point gives the same knot, coloured as the legend says, with the share of the map it covers. The dot is the current phases; it turns &lt;b&gt;red&lt;/b&gt; when the strands meet or nearly meet (closer than 0.1 degrees of phase to a wall), exactly when the knot window says so.&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:map&apos;&gt;&lt;/p&gt;&lt;p&gt;Click a chamber to move the phases into it, or drag the dot. The arrow keys move the dot by 1 degree (Shift: 0.1, Ctrl: 10), Page Up and Page Down step to the next chamber. The wheel zooms about the pointer, a drag with the middle button pans, and Home shows the whole map again. Hovering names the chamber under the pointer.&lt;/p&gt;&lt;h3&gt;A lesson in five steps&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Choose &lt;b&gt;Presets &amp;gt; Three-twist knot 5&lt;sub&gt;2&lt;/sub&gt;&lt;/b&gt;. The fields fill in; turn the curve with the mouse in the render window.&lt;/li&gt;&lt;li&gt;Open &lt;b&gt;View &amp;gt; Knot&lt;/b&gt;. Compare the table&apos;s picture with the curve&apos;s own picture: both are 5&lt;sub&gt;2&lt;/sub&gt;, drawn with 5 and with more crossings.&lt;/li&gt;&lt;li&gt;Open &lt;b&gt;View &amp;gt; Phase map&lt;/b&gt;. Drag the dot into a chamber of another colour and watch the knot window name the new knot.&lt;/li&gt;&lt;li&gt;Change the field z (the frequency n&lt;sub&gt;z&lt;/sub&gt;) from 7 to 5. The map is cut anew: the stevedore knot 6&lt;sub&gt;1&lt;/sub&gt; and its mirror image now take the largest chambers of knots (18.3% of the map each), and 5&lt;sub&gt;2&lt;/sub&gt; keeps only thin ones (1.7% each): zoom in with the wheel to find them.&lt;/li&gt;&lt;li&gt;Ask the class why no chamber holds a trefoil, then save the scene with &lt;b&gt;File &amp;gt; Save&lt;/b&gt; and export its picture for the worksheet.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;A video, a web page and a printed knot&lt;/h3&gt;&lt;p&gt;&lt;b&gt;File &amp;gt; Export animation&lt;/b&gt; makes a video of the curve spinning about the axes ticked under Animation, or morphing from one scene to another. &lt;b&gt;File &amp;gt; Export web page&lt;/b&gt; writes one HTML file that shows the curve in 3-D in any browser, to share or put on a class page. &lt;b&gt;File &amp;gt; Export 3-D model&lt;/b&gt; makes a tube around the curve, closed and thick enough to print (STL or 3MF for a 3-D printer, glTF for other programs); it refuses curves whose strands would fuse. &lt;b&gt;File &amp;gt; Export knot diagram&lt;/b&gt; draws the knot for paper.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Render window&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Drag with the left button&lt;/td&gt;&lt;td&gt;turn the curve&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Wheel, +, -&lt;/td&gt;&lt;td&gt;move the curve nearer or farther&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;turn by 0.2 degrees (Shift: 5 degrees)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;1, 3, 7&lt;/td&gt;&lt;td&gt;front view (along z), side view (along x), top view (along y)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Home&lt;/td&gt;&lt;td&gt;reset the view&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Settings window&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Up, Down in a number field&lt;/td&gt;&lt;td&gt;step it as its arrows do&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Shift+Up, Shift+Down&lt;/td&gt;&lt;td&gt;step it by a tenth of that&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Up, Ctrl+Down, Page Up, Page Down&lt;/td&gt;&lt;td&gt;step it ten times as far&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N, Ctrl+O&lt;/td&gt;&lt;td&gt;new scene, load a scene&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S, Ctrl+Shift+S&lt;/td&gt;&lt;td&gt;save, save as&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y&lt;/td&gt;&lt;td&gt;undo, redo a change of the scene&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+C&lt;/td&gt;&lt;td&gt;copy the picture (outside a text field)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;export the picture&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;+, -, 1, 3, 7, Home&lt;/td&gt;&lt;td&gt;as in the render window (outside a text field)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Alt and a menu&apos;s underlined letter&lt;/td&gt;&lt;td&gt;open that menu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4&lt;/td&gt;&lt;td&gt;to the render window, the settings window, the knot window, the phase map (from any window)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;this list&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Shift+F1&lt;/td&gt;&lt;td&gt;the Guide&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q, Esc&lt;/td&gt;&lt;td&gt;quit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Phase map&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Click a chamber&lt;/td&gt;&lt;td&gt;move the phases into it&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Drag the dot&lt;/td&gt;&lt;td&gt;move the phases with the pointer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;move the dot by 1 degree (Shift: 0.1, Ctrl: 10)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Page Up, Page Down&lt;/td&gt;&lt;td&gt;to the next chamber right, left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Wheel&lt;/td&gt;&lt;td&gt;zoom about the pointer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Drag with the middle button&lt;/td&gt;&lt;td&gt;pan&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Home&lt;/td&gt;&lt;td&gt;show the whole map&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Saved %n numbered pictures from %1 in %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export 3-D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least gap between strands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size (largest extent):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube &amp;radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least &amp;gap between strands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export knot diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the gradient&apos;s &amp;colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transparent page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number the crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The knot as a table &amp;draws it (fewest crossings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture at size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep the window&apos;s proportions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin once round the ticked axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep dx once round (360 degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin (tick an axis under Animation first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No axis is ticked under Animation in the settings window, so there is nothing to spin about.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered PNG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Motion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frames:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png);;Windows Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no render window to draw with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the picture (%1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 3-D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strands would fuse in the print: at t = %1 and t = %2 the centre lines are %3 mm apart, less than two tubes of %4 mm and a gap of %5 mm.

The largest radius that prints cleanly is %6 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL model (*.stl);;Wavefront OBJ with colours (*.obj);;glTF binary (*.glb);;glTF (*.gltf);;3MF with colours (*.3mf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorla 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no knot diagram to draw: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The knot cannot be drawn as a table draws it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knot diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cancelled: no file written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 %2 (%3) in %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot (5_2, 10a_75, 13ah_1989, mirror image of 7_4, 5_2 # 5_2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the ribbon printed as a tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1 %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>knot</name>
    <message>
        <source>The curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curve closes and does not meet itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loop&apos;s frequencies: %1, %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;The strands nearly meet:&lt;/b&gt; the phases are within %1° of a setting where two strands touch (the phase map shows the dot red).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase margin: %1°. The phases can move this far before two strands touch; closer than that, the knot stays the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not worked out: the picture has %1 crossings, more than the %2 analysed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The knot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its names: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table draws each knot once; &quot;mirror image of&quot; means this curve ties the knot as a mirror shows the table&apos;s drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve seen along the %1 axis has %2 crossings; redrawn with as few as could be found, as a table draws it, the knot has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve seen along the %1 axis has %2 crossings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest strands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strands come no closer than %1 of the largest amplitude: the point at t = %2 and the point at s = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot polynomials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They stay the same however the knot is moved without cutting it, so two curves with different polynomials tie different knots. Their letters (t, α, z) are only the polynomials&apos; variables, not moments on the curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alexander polynomial: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determinant: %1 (the Alexander polynomial at t = −1, without its sign)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alexander polynomial: not computed for more than %1 crossings after simplification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jones polynomial: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOMFLY-PT polynomial: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jones and HOMFLY-PT polynomials: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jones and HOMFLY-PT polynomials: not computed, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic volume of the space around the knot: %1 (another invariant: knots with different volumes differ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic volume: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat, not a knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs over one loop %1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large to analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meets itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the loop: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (its %2 crossings are too many to analyse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plane curve: the %1 axis is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plane curve: the %1 amplitude is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plane curve: the %1 frequency is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 values are not finite numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 frequency %2 is too large to analyse (at most %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 frequency %2 is not a whole number, so the curve does not close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all three frequencies share the factor %1: the curve runs %1 times over one loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 and %2 frequencies share the factor %3, so the curve meets itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the phases fold the ellipse flat, so the curve runs back over itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 and %2 phases put two strands on each other (n%2 d%1 - n%1 d%2 is a multiple of 180 degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a knot: the curve closes and does not meet itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror image of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (granny knot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (square knot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not settled: it has the invariants of %1, but its diagram simplifies only to %2 crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candidates (the invariants do not tell them apart): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not identified: its HOMFLY-PT polynomial was not computed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the table: no prime knot of up to 14 crossings and no sum of up to three knots of up to 10 crossings has its invariants (the diagram simplifies to %1 crossings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not decided: its HOMFLY-PT polynomial was not computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiral: its HOMFLY-PT polynomial differs from its mirror image&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiral (the table says so), but its polynomials equal its mirror image&apos;s, so they cannot tell which of the two this is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amphichiral: the unknot is its own mirror image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amphichiral: its parts are their own mirror images or come in mirror pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amphichiral: the table says it is its own mirror image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not told apart: its HOMFLY-PT polynomial equals its mirror image&apos;s, and the table does not say whether the two are the same knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unknot (the diagram simplifies to no crossings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a sum of prime knots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of %1 (they share their invariants, which cannot tell them apart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in Rolfsen&apos;s table of knots up to 10 crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the Dowker-Thistlethwaite table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the census of prime knots up to 14 crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 crossings after simplification (the limit is %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unknot has no hyperbolic structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not computed: SnapPea could not triangulate the complement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hyperbolic structure found: the knot is not hyperbolic (a torus knot, a sum or another satellite) or SnapPea missed it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hyperbolic structure found: SnapPea&apos;s volume is not positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unnamed, %1 crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknot 0₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-twist knot 5₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stevedore knot 6₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot 7₄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot 8₂₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square knot 3₁ # mirror image of 3₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot 10₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot 10₅₈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum 5₂ # mirror image of 5₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot 13nh_0032</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a knot of the table: give a Rolfsen name (5_2, up to 10 crossings), a Dowker-Thistlethwaite name (11a_1, up to 12), a census name (13ah_1989, up to 14), &quot;mirror image of&quot; one of them, a sum (5_2 # 5_2), or unknot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: sums of more than three knots are not named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Lissajous knot: its Arf invariant is 1 (its determinant %2 is 3 or 5 modulo 8), and every Lissajous knot has Arf invariant 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Lissajous knot: it is a torus knot, and no torus knot is a Lissajous knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t and s are two moments along the curve, in radians: the curve is x = A&lt;sub&gt;x&lt;/sub&gt; cos(n&lt;sub&gt;x&lt;/sub&gt; t + φ&lt;sub&gt;x&lt;/sub&gt;) and the same for y and z, and t runs from 0 to 2π once round.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorla::CVorla3DDlg</name>
    <message>
        <source>closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lissajous curves and knots generator
version 1.00

Author: the Vorla 3D team
Contact: through the project&apos;s issue tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). Knot invariants by Regina (GPL-2.0-or-later).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load the picture &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting a new scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start colour of the gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midpoint colour of the gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>midpoint colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening another scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene&apos;s background picture &quot;%1&quot; was not loaded:
%2

The rest of the scene was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | phase map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1 before %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step amplitude A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps amplitude A by 5 percent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step amplitude B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps amplitude B by 5 percent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step amplitude C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps amplitude C by 5 percent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frequency x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps frequency x by 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frequency y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps frequency y by 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step frequency z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps frequency z by 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step phase dx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps phase dx by 5 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step phase dy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps phase dy by 5 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step phase dz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps phase dz by 5 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the x axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: the curve stays at x = 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: the curve stays at y = 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: the curve stays at z = 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour at the curve&apos;s start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midpoint colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour halfway along each gradient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour behind the curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A JPEG or PNG picture behind the curve; the render window takes its proportions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start colour value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red, green and blue, 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midpoint colour value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start colour swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midpoint colour swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The midpoint colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a flat ribbon instead of a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the line in pixels, or of the ribbon in tenths of the unit size: a whole number from 1. An empty field counts as 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often the two-colour gradient repeats along the curve: a whole number from 1. An empty field counts as 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins the curve about the ticked axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast Play spins the curve: from 1, 2 degrees a second, to 10, 20 degrees a second (a degree a step, every 500 ms divided by the speed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin about x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play turns the curve about the x axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin about y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play turns the curve about the y axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin about z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play turns the curve about the z axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png);;JPEG Interchange Format (*.jpg *.jpeg);;PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phases from the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unknot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found among the frequencies up to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorla 3D | render window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorla::HelpWindow</name>
    <message>
        <source>Guide - Vorla 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and mouse - Vorla 3D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorla::KnotWindow</name>
    <message>
        <source>Vorla 3D | knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The knot as a table draws it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Working out which knot this is...&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which knot this is was not worked out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve seen from the side (along the x axis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve seen from the top (along the y axis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve seen from the front (along the z axis)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorla::PhaseMapWindow</name>
    <message numerus="yes">
        <source>%n chambers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Vorla 3D | phase map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each chamber between the walls (where strands meet) holds one knot type.
Click a chamber to move the phases into it; drag the dot to move them.
Arrow keys move the dot, Page Up and Down go to the next chamber;
the wheel zooms, the middle button pans, Home shows the whole map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase map needs whole, pairwise coprime frequencies from 1 to %1 (now %2, %3, %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dx %1°, dy %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: on a wall, where strands meet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not identified yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; this chamber %3 % of the torus, phase margin %4° at its middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dot at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the chambers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dx (x phase, with dz moved to 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies %1, %2, %3; dz = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red: strands closer than %1° of phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying the knots...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The knot types are not known: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorla::SceneAnimation</name>
    <message>
        <source>Tick an axis (X, Y or Z) beside Play to spin the curve about it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorla::StatusLine</name>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the path of %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager answered: %1 is in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
