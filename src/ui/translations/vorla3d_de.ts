<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CVorla3DDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>The background picture &quot;%1&quot; is not in the scene&apos;s folder, and a scene names its picture only there.

Copy the picture beside the scene?</source>
        <translation>Das Hintergrundbild „%1“ liegt nicht im Ordner der Szene, und eine Szene nennt ihr Bild nur dort.

Das Bild neben die Szene kopieren?</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Save &amp;without picture</source>
        <translation>&amp;Ohne Bild speichern</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;:
%2</source>
        <translation>„%1“ konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Vorla 3D save file (*.vorla)</source>
        <translation>Vorla-3D-Szene (*.vorla)</translation>
    </message>
    <message>
        <source>Save scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Open scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>Amplitude A (x)</source>
        <translation>Amplitude A (x)</translation>
    </message>
    <message>
        <source>amplitude A</source>
        <translation>Amplitude A</translation>
    </message>
    <message>
        <source>Amplitude B (y)</source>
        <translation>Amplitude B (y)</translation>
    </message>
    <message>
        <source>amplitude B</source>
        <translation>Amplitude B</translation>
    </message>
    <message>
        <source>Amplitude C (z)</source>
        <translation>Amplitude C (z)</translation>
    </message>
    <message>
        <source>amplitude C</source>
        <translation>Amplitude C</translation>
    </message>
    <message>
        <source>Frequency x</source>
        <translation>Frequenz x</translation>
    </message>
    <message>
        <source>x frequency</source>
        <translation>Frequenz x</translation>
    </message>
    <message>
        <source>Frequency y</source>
        <translation>Frequenz y</translation>
    </message>
    <message>
        <source>y frequency</source>
        <translation>Frequenz y</translation>
    </message>
    <message>
        <source>Frequency z</source>
        <translation>Frequenz z</translation>
    </message>
    <message>
        <source>z frequency</source>
        <translation>Frequenz z</translation>
    </message>
    <message>
        <source>Phase dx</source>
        <translation>Phase dx</translation>
    </message>
    <message>
        <source>x phase</source>
        <translation>Phase dx</translation>
    </message>
    <message>
        <source>Phase dy</source>
        <translation>Phase dy</translation>
    </message>
    <message>
        <source>y phase</source>
        <translation>Phase dy</translation>
    </message>
    <message>
        <source>Phase dz</source>
        <translation>Phase dz</translation>
    </message>
    <message>
        <source>z phase</source>
        <translation>Phase dz</translation>
    </message>
    <message>
        <source>The number is too large to draw.</source>
        <translation>Die Zahl ist zu groß zum Zeichnen.</translation>
    </message>
    <message>
        <source>An amplitude beyond 1000000 percent leaves every view.</source>
        <translation>Eine Amplitude über 1000000 Prozent verlässt jede Ansicht.</translation>
    </message>
    <message>
        <source>Beyond a frequency of 1000 the curve&apos;s samples cannot follow it: it turns into a solid band.</source>
        <translation>Über einer Frequenz von 1000 können die Abtastpunkte der Kurve nicht mehr folgen: Sie wird zu einem dichten Band.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>

Up and Down step it as its arrows do; with Shift by a tenth of that, with Ctrl or Page Up and Down ten times.</source>
        <translation>

Auf und Ab ändern den Wert wie seine Pfeile; mit Umschalt um ein Zehntel davon, mit Strg oder Bild auf und Bild ab um das Zehnfache.</translation>
    </message>
    <message>
        <source>Amplitude in percent of the unit size: a number from -1000000 to 1000000. 100 reaches the unit size.</source>
        <translation>Amplitude in Prozent der Einheitsgröße: eine Zahl von -1000000 bis 1000000. 100 erreicht die Einheitsgröße.</translation>
    </message>
    <message>
        <source>Frequency: how often this axis swings in one period, a number from -1000 to 1000. Whole numbers close the curve. The curve has 6285 samples, so frequencies of a few hundred already fill the picture with a dense band.</source>
        <translation>Frequenz: wie oft diese Achse in einer Periode schwingt, eine Zahl von -1000 bis 1000. Ganze Zahlen schließen die Kurve. Die Kurve hat 6285 Abtastpunkte, daher füllen schon Frequenzen von einigen Hundert das Bild mit einem dichten Band.</translation>
    </message>
    <message>
        <source>Phase in degrees: any number; 360 is a whole turn.</source>
        <translation>Phase in Grad: jede Zahl; 360 ist eine ganze Umdrehung.</translation>
    </message>
    <message>
        <source>gradient repeat</source>
        <translation>Wiederholung des Verlaufs</translation>
    </message>
    <message>
        <source>curve width</source>
        <translation>Kurvenbreite</translation>
    </message>
    <message>
        <source>%1 axis</source>
        <translation>%1-Achse</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Vorla 3D | settings</source>
        <translation>Vorla 3D | Einstellungen</translation>
    </message>
    <message>
        <source>Background image...</source>
        <translation>Hintergrundbild...</translation>
    </message>
    <message>
        <source>Start colour...</source>
        <translation>Anfangsfarbe...</translation>
    </message>
    <message>
        <source>Midpoint colour...</source>
        <translation>Mittelfarbe...</translation>
    </message>
    <message>
        <source>Take image...</source>
        <translation>Bild aufnehmen...</translation>
    </message>
    <message>
        <source>Repeat gradient:</source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>Background colour...</source>
        <translation>Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Curve width:</source>
        <translation>Kurvenbreite:</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Achse:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>Bild &amp;exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export picture at si&amp;ze...</source>
        <translation>Bild in &amp;Größe exportieren...</translation>
    </message>
    <message>
        <source>Export 3-D &amp;model...</source>
        <translation>&amp;3-D-Modell exportieren...</translation>
    </message>
    <message>
        <source>Export knot &amp;diagram...</source>
        <translation>Knoten&amp;diagramm exportieren...</translation>
    </message>
    <message>
        <source>Export anima&amp;tion...</source>
        <translation>&amp;Animation exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;web page...</source>
        <translation>&amp;Webseite exportieren...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Knot</source>
        <translation>&amp;Knoten</translation>
    </message>
    <message>
        <source>&amp;Phase map</source>
        <translation>&amp;Phasenkarte</translation>
    </message>
    <message>
        <source>&amp;Tube</source>
        <translation>&amp;Röhre</translation>
    </message>
    <message>
        <source>&amp;Reset view</source>
        <translation>Ansicht &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Verkl&amp;einern</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse...</source>
        <translation>&amp;Tasten und Maus...</translation>
    </message>
    <message>
        <source>&amp;Find a knot...</source>
        <translation>Knoten &amp;finden...</translation>
    </message>
    <message>
        <source>Render &amp;window</source>
        <translation>Zeichen&amp;fenster</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Einste&amp;llungen</translation>
    </message>
    <message>
        <source>&amp;Front view (along z)</source>
        <translation>Vorder&amp;ansicht (entlang z)</translation>
    </message>
    <message>
        <source>&amp;Side view (along x)</source>
        <translation>&amp;Seitenansicht (entlang x)</translation>
    </message>
    <message>
        <source>Top &amp;view (along y)</source>
        <translation>&amp;Draufsicht (entlang y)</translation>
    </message>
    <message>
        <source>&amp;Z terms...</source>
        <translation>Z-&amp;Terme...</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM-Video (*.webm)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures, numbered (*.png)</source>
        <translation>PNG-Bilder, nummeriert (*.png)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>&lt;h2&gt;Guide to Vorla 3D&lt;/h2&gt;&lt;h3&gt;A Lissajous curve&lt;/h3&gt;&lt;p&gt;Three points swing back and forth on the three axes, each at its own speed: x = A cos(n&lt;sub&gt;x&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;x&lt;/sub&gt;), y = B cos(n&lt;sub&gt;y&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;y&lt;/sub&gt;), z = C cos(n&lt;sub&gt;z&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;z&lt;/sub&gt;). Together they trace a Lissajous curve. In the settings window, the fields &lt;b&gt;A, B, C&lt;/b&gt; are the amplitudes (how far each swing goes), the fields &lt;b&gt;x, y, z&lt;/b&gt; are the frequencies (the speeds n&lt;sub&gt;x&lt;/sub&gt;, n&lt;sub&gt;y&lt;/sub&gt;, n&lt;sub&gt;z&lt;/sub&gt;) and the fields &lt;b&gt;dx, dy, dz&lt;/b&gt; are the phases (the starting angles &amp;phi;&lt;sub&gt;x&lt;/sub&gt;, &amp;phi;&lt;sub&gt;y&lt;/sub&gt;, &amp;phi;&lt;sub&gt;z&lt;/sub&gt;, in degrees). Here is the curve of frequencies 3, 2, 7 and phases 39, 12, 0 seen from the front (along the z axis, as View &amp;gt; Front view shows it), shaded from blue at t = 0 to orange at the end:&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:curve&apos;&gt;&lt;/p&gt;&lt;h3&gt;A Lissajous knot&lt;/h3&gt;&lt;p&gt;When the three frequencies are whole numbers with no common factor in any pair, the curve closes after one turn of t. If it also never meets itself, it is a closed loop in space: a knot, called a &lt;b&gt;Lissajous knot&lt;/b&gt;. Which knot it is depends on the frequencies and on the phases. The curve above is the knot 5&lt;sub&gt;2&lt;/sub&gt;, the three-twist knot.&lt;/p&gt;&lt;h3&gt;Knots that are not Lissajous knots&lt;/h3&gt;&lt;p&gt;The two simplest knots, the &lt;b&gt;trefoil&lt;/b&gt; 3&lt;sub&gt;1&lt;/sub&gt; and the &lt;b&gt;figure-eight knot&lt;/b&gt; 4&lt;sub&gt;1&lt;/sub&gt;, are not Lissajous knots, whatever the frequencies and phases. Every Lissajous knot has Arf invariant 0 (the Arf invariant is the coefficient of z&lt;sup&gt;2&lt;/sup&gt; in the Conway polynomial, taken mod 2), while the trefoil and the figure-eight knot both have Arf invariant 1; and no torus knot (the trefoil, the cinquefoil 5&lt;sub&gt;1&lt;/sub&gt;, 7&lt;sub&gt;1&lt;/sub&gt; ...) is a Lissajous knot. That is why the Lissajous presets start with 5&lt;sub&gt;2&lt;/sub&gt;. A sum of two trefoils, the square knot, has Arf invariant 0 and does occur.&lt;/p&gt;&lt;p&gt;These knots still have smooth curves of the same family. Keep x and y as they are and add cosine terms to z: z = C cos(n&lt;sub&gt;z&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;z&lt;/sub&gt;) + C&lt;sub&gt;1&lt;/sub&gt; cos(m&lt;sub&gt;1&lt;/sub&gt; t + &amp;psi;&lt;sub&gt;1&lt;/sub&gt;) + ... The shadow on the xy-plane, and so its crossings, stay the same; the terms decide only which strand passes over at each crossing, and with enough terms any choice can be made. Such a &lt;b&gt;Fourier knot&lt;/b&gt; (Kauffman; every knot is one, by a theorem of Lamm) is drawn, named and printed like a Lissajous knot. &lt;b&gt;View &amp;gt; Z terms&lt;/b&gt; shows and edits the terms. The presets &lt;b&gt;Trefoil 3&lt;sub&gt;1&lt;/sub&gt;&lt;/b&gt;, &lt;b&gt;Figure-eight knot 4&lt;sub&gt;1&lt;/sub&gt;&lt;/b&gt; and &lt;b&gt;Cinquefoil 5&lt;sub&gt;1&lt;/sub&gt;&lt;/b&gt; set one, and &lt;b&gt;Presets &amp;gt; Find a knot...&lt;/b&gt; gives a curve for every knot of Rolfsen&apos;s table and its mirror image. The phase map stays a map of Lissajous curves: with terms, the knot at the dot is the knot window&apos;s.&lt;/p&gt;&lt;h3&gt;Reading the knot window (View &amp;gt; Knot)&lt;/h3&gt;&lt;p&gt;&lt;b&gt;The curve&lt;/b&gt; says whether the curve closes and meets itself, and its &lt;b&gt;phase margin&lt;/b&gt;: how far the phases can move before two strands touch. While the phases stay closer than that, the knot stays the same. When the margin is under 0.1 degrees, the window says the strands nearly meet.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Which knot&lt;/b&gt; gives the knot&apos;s name in the tables of knots (Rolfsen&apos;s table up to 10 crossings, the Dowker-Thistlethwaite table, the census), whether it is chiral (different from its mirror image), and two pictures: the knot as a table draws it, with as few crossings as could be found, and the curve itself seen along an axis, with all its crossings:&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:table&apos;&gt; &lt;img src=&apos;guide:projection&apos;&gt;&lt;/p&gt;&lt;p&gt;Below come how close the strands come in space, and the knot&apos;s polynomials (Alexander, Jones, HOMFLY-PT), which tell knots apart.&lt;/p&gt;&lt;h3&gt;Reading the phase map (View &amp;gt; Phase map)&lt;/h3&gt;&lt;p&gt;Moving all three phases together only starts the curve at another point, so the map moves the z phase to 0 and shows the other two, dx across and dy up, from 0 to 360 degrees. On the thin lines, the &lt;b&gt;walls&lt;/b&gt;, two strands meet. Between the walls lie the &lt;b&gt;chambers&lt;/b&gt;: in one chamber every point gives the same knot, coloured as the legend says, with the share of the map it covers. The dot is the current phases; it turns &lt;b&gt;red&lt;/b&gt; when the strands meet or nearly meet (closer than 0.1 degrees of phase to a wall), exactly when the knot window says so.&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:map&apos;&gt;&lt;/p&gt;&lt;p&gt;Click a chamber to move the phases into it, or drag the dot. The arrow keys move the dot by 1 degree (Shift: 0.1, Ctrl: 10), Page Up and Page Down step to the next chamber. The wheel zooms about the pointer, a drag with the middle button pans, and Home shows the whole map again. Hovering names the chamber under the pointer.&lt;/p&gt;&lt;h3&gt;A lesson in five steps&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Choose &lt;b&gt;Presets &amp;gt; Three-twist knot 5&lt;sub&gt;2&lt;/sub&gt;&lt;/b&gt;. The fields fill in; turn the curve with the mouse in the render window.&lt;/li&gt;&lt;li&gt;Open &lt;b&gt;View &amp;gt; Knot&lt;/b&gt;. Compare the table&apos;s picture with the curve&apos;s own picture: both are 5&lt;sub&gt;2&lt;/sub&gt;, drawn with 5 and with more crossings.&lt;/li&gt;&lt;li&gt;Open &lt;b&gt;View &amp;gt; Phase map&lt;/b&gt;. Drag the dot into a chamber of another colour and watch the knot window name the new knot.&lt;/li&gt;&lt;li&gt;Change the field z (the frequency n&lt;sub&gt;z&lt;/sub&gt;) from 7 to 5. The map is cut anew: the stevedore knot 6&lt;sub&gt;1&lt;/sub&gt; and its mirror image now take the largest chambers of knots (18.3% of the map each), and 5&lt;sub&gt;2&lt;/sub&gt; keeps only thin ones (1.7% each): zoom in with the wheel to find them.&lt;/li&gt;&lt;li&gt;Ask the class why no chamber holds a trefoil, then save the scene with &lt;b&gt;File &amp;gt; Save&lt;/b&gt; and export its picture for the worksheet.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;A video, a web page and a printed knot&lt;/h3&gt;&lt;p&gt;&lt;b&gt;File &amp;gt; Export animation&lt;/b&gt; makes a video of the curve spinning about the axes ticked under Animation, or morphing from one scene to another. &lt;b&gt;File &amp;gt; Export web page&lt;/b&gt; writes one HTML file that shows the curve in 3-D in any browser, to share or put on a class page. &lt;b&gt;File &amp;gt; Export 3-D model&lt;/b&gt; makes a tube around the curve, closed and thick enough to print (STL or 3MF for a 3-D printer, glTF for other programs); it refuses curves whose strands would fuse. &lt;b&gt;File &amp;gt; Export knot diagram&lt;/b&gt; draws the knot for paper.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Anleitung zu Vorla 3D&lt;/h2&gt;&lt;h3&gt;Eine Lissajous-Kurve&lt;/h3&gt;&lt;p&gt;Drei Punkte schwingen auf den drei Achsen hin und her, jeder in seinem eigenen Tempo: x = A cos(n&lt;sub&gt;x&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;x&lt;/sub&gt;), y = B cos(n&lt;sub&gt;y&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;y&lt;/sub&gt;), z = C cos(n&lt;sub&gt;z&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;z&lt;/sub&gt;). Zusammen beschreiben sie eine Lissajous-Kurve. Im Einstellungsfenster sind die Felder &lt;b&gt;A, B, C&lt;/b&gt; die Amplituden (wie weit jede Schwingung reicht), die Felder &lt;b&gt;x, y, z&lt;/b&gt; die Frequenzen (die Tempi n&lt;sub&gt;x&lt;/sub&gt;, n&lt;sub&gt;y&lt;/sub&gt;, n&lt;sub&gt;z&lt;/sub&gt;) und die Felder &lt;b&gt;dx, dy, dz&lt;/b&gt; die Phasen (die Startwinkel &amp;phi;&lt;sub&gt;x&lt;/sub&gt;, &amp;phi;&lt;sub&gt;y&lt;/sub&gt;, &amp;phi;&lt;sub&gt;z&lt;/sub&gt; in Grad). Hier ist die Kurve mit den Frequenzen 3, 2, 7 und den Phasen 39, 12, 0 von vorn (entlang der z-Achse, wie Ansicht &amp;gt; Vorderansicht sie zeigt), schattiert von Blau bei t = 0 bis Orange am Ende:&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:curve&apos;&gt;&lt;/p&gt;&lt;h3&gt;Ein Lissajous-Knoten&lt;/h3&gt;&lt;p&gt;Sind die drei Frequenzen ganze Zahlen, von denen keine zwei einen gemeinsamen Teiler haben, so schließt sich die Kurve nach einer Umdrehung von t. Trifft sie sich dabei nie selbst, ist sie eine geschlossene Schleife im Raum: ein Knoten, genannt &lt;b&gt;Lissajous-Knoten&lt;/b&gt;. Welcher Knoten es ist, hängt von den Frequenzen und den Phasen ab. Die Kurve oben ist der Knoten 5&lt;sub&gt;2&lt;/sub&gt;, der Dreifach-Drehknoten.&lt;/p&gt;&lt;h3&gt;Knoten, die keine Lissajous-Knoten sind&lt;/h3&gt;&lt;p&gt;Die beiden einfachsten Knoten, der &lt;b&gt;Kleeblattknoten&lt;/b&gt; 3&lt;sub&gt;1&lt;/sub&gt; und der &lt;b&gt;Achterknoten&lt;/b&gt; 4&lt;sub&gt;1&lt;/sub&gt;, sind keine Lissajous-Knoten, welche Frequenzen und Phasen man auch wählt. Jeder Lissajous-Knoten hat die Arf-Invariante 0 (die Arf-Invariante ist der Koeffizient von z&lt;sup&gt;2&lt;/sup&gt; im Conway-Polynom, modulo 2), während Kleeblatt- und Achterknoten beide die Arf-Invariante 1 haben; und kein Torusknoten (der Kleeblattknoten, der Fünfblattknoten 5&lt;sub&gt;1&lt;/sub&gt;, 7&lt;sub&gt;1&lt;/sub&gt; ...) ist ein Lissajous-Knoten. Deshalb beginnen die Lissajous-Vorlagen mit 5&lt;sub&gt;2&lt;/sub&gt;. Eine Summe zweier Kleeblattknoten, der Kreuzknoten, hat die Arf-Invariante 0 und kommt vor.&lt;/p&gt;&lt;p&gt;Auch diese Knoten haben glatte Kurven derselben Familie. Man lässt x und y, wie sie sind, und fügt z Kosinus-Terme hinzu: z = C cos(n&lt;sub&gt;z&lt;/sub&gt; t + &amp;phi;&lt;sub&gt;z&lt;/sub&gt;) + C&lt;sub&gt;1&lt;/sub&gt; cos(m&lt;sub&gt;1&lt;/sub&gt; t + &amp;psi;&lt;sub&gt;1&lt;/sub&gt;) + ... Der Schatten auf der xy-Ebene und damit seine Kreuzungen bleiben dieselben; die Terme entscheiden nur, welcher Strang an jeder Kreuzung oben liegt, und mit genug Termen lässt sich jede Wahl treffen. Ein solcher &lt;b&gt;Fourier-Knoten&lt;/b&gt; (Kauffman; nach einem Satz von Lamm ist jeder Knoten einer) wird gezeichnet, benannt und gedruckt wie ein Lissajous-Knoten. &lt;b&gt;Ansicht &amp;gt; Z-Terme&lt;/b&gt; zeigt und ändert die Terme. Die Vorlagen &lt;b&gt;Kleeblattknoten 3&lt;sub&gt;1&lt;/sub&gt;&lt;/b&gt;, &lt;b&gt;Achterknoten 4&lt;sub&gt;1&lt;/sub&gt;&lt;/b&gt; und &lt;b&gt;Fünfblattknoten 5&lt;sub&gt;1&lt;/sub&gt;&lt;/b&gt; setzen einen, und &lt;b&gt;Vorlagen &amp;gt; Knoten finden...&lt;/b&gt; gibt eine Kurve für jeden Knoten aus Rolfsens Tabelle und sein Spiegelbild. Die Phasenkarte bleibt eine Karte der Lissajous-Kurven: mit Termen ist der Knoten am Punkt der des Knotenfensters.&lt;/p&gt;&lt;h3&gt;Das Knotenfenster lesen (Ansicht &amp;gt; Knoten)&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Die Kurve&lt;/b&gt; sagt, ob sich die Kurve schließt und selbst trifft, und nennt ihren &lt;b&gt;Phasenabstand&lt;/b&gt;: wie weit sich die Phasen bewegen können, bevor sich zwei Stränge berühren. Solange die Phasen näher bleiben, bleibt der Knoten derselbe. Ist der Abstand kleiner als 0,1 Grad, sagt das Fenster, dass sich die Stränge fast treffen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Welcher Knoten&lt;/b&gt; nennt den Namen des Knotens in den Knotentabellen (Rolfsens Tabelle bis 10 Kreuzungen, die Dowker-Thistlethwaite-Tabelle, der Zensus), ob er chiral ist (verschieden von seinem Spiegelbild), und zeigt zwei Bilder: den Knoten, wie eine Tabelle ihn zeichnet, mit so wenigen Kreuzungen wie gefunden, und die Kurve selbst entlang einer Achse gesehen, mit allen ihren Kreuzungen:&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:table&apos;&gt; &lt;img src=&apos;guide:projection&apos;&gt;&lt;/p&gt;&lt;p&gt;Darunter folgen, wie nah sich die Stränge im Raum kommen, und die Polynome des Knotens (Alexander, Jones, HOMFLY-PT), die Knoten unterscheiden.&lt;/p&gt;&lt;h3&gt;Die Phasenkarte lesen (Ansicht &amp;gt; Phasenkarte)&lt;/h3&gt;&lt;p&gt;Alle drei Phasen gemeinsam zu verschieben lässt die Kurve nur an einem anderen Punkt beginnen; deshalb setzt die Karte die z-Phase auf 0 und zeigt die beiden anderen, dx nach rechts und dy nach oben, von 0 bis 360 Grad. Auf den dünnen Linien, den &lt;b&gt;Wänden&lt;/b&gt;, treffen sich zwei Stränge. Zwischen den Wänden liegen die &lt;b&gt;Kammern&lt;/b&gt;: In einer Kammer ergibt jeder Punkt denselben Knoten, gefärbt wie in der Legende, mit dem Anteil der Karte, den sie bedeckt. Der Punkt zeigt die aktuellen Phasen; er wird &lt;b&gt;rot&lt;/b&gt;, wenn sich die Stränge treffen oder fast treffen (näher als 0,1 Grad Phase an einer Wand), genau dann, wenn das Knotenfenster es sagt.&lt;/p&gt;&lt;p&gt;&lt;img src=&apos;guide:map&apos;&gt;&lt;/p&gt;&lt;p&gt;Ein Klick in eine Kammer setzt die Phasen hinein, oder ziehen Sie den Punkt. Die Pfeiltasten bewegen den Punkt um 1 Grad (Umschalt: 0,1, Strg: 10), Bild auf und Bild ab springen zur nächsten Kammer. Das Mausrad zoomt um den Zeiger, Ziehen mit der mittleren Taste verschiebt, und Pos1 zeigt wieder die ganze Karte. Unter dem Zeiger wird die Kammer benannt.&lt;/p&gt;&lt;h3&gt;Eine Unterrichtsstunde in fünf Schritten&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Wählen Sie &lt;b&gt;Vorlagen &amp;gt; Dreifach-Drehknoten 5&lt;sub&gt;2&lt;/sub&gt;&lt;/b&gt;. Die Felder füllen sich; drehen Sie die Kurve mit der Maus im Zeichenfenster.&lt;/li&gt;&lt;li&gt;Öffnen Sie &lt;b&gt;Ansicht &amp;gt; Knoten&lt;/b&gt;. Vergleichen Sie das Bild der Tabelle mit dem Bild der Kurve: beide zeigen 5&lt;sub&gt;2&lt;/sub&gt;, gezeichnet mit 5 und mit mehr Kreuzungen.&lt;/li&gt;&lt;li&gt;Öffnen Sie &lt;b&gt;Ansicht &amp;gt; Phasenkarte&lt;/b&gt;. Ziehen Sie den Punkt in eine Kammer anderer Farbe und sehen Sie, wie das Knotenfenster den neuen Knoten nennt.&lt;/li&gt;&lt;li&gt;Ändern Sie das Feld z (die Frequenz n&lt;sub&gt;z&lt;/sub&gt;) von 7 auf 5. Die Karte wird neu geteilt: Der Stevedore-Knoten 6&lt;sub&gt;1&lt;/sub&gt; und sein Spiegelbild nehmen nun die größten Knotenkammern ein (je 18,3 % der Karte), 5&lt;sub&gt;2&lt;/sub&gt; bleiben nur schmale (je 1,7 %): Zoomen Sie mit dem Mausrad hinein, um sie zu finden.&lt;/li&gt;&lt;li&gt;Fragen Sie die Klasse, warum keine Kammer einen Kleeblattknoten enthält, speichern Sie dann die Szene mit &lt;b&gt;Datei &amp;gt; Speichern&lt;/b&gt; und exportieren Sie ihr Bild für das Arbeitsblatt.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Ein Video, eine Webseite und ein gedruckter Knoten&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Datei &amp;gt; Animation exportieren&lt;/b&gt; macht ein Video der Kurve, die sich um die unter Animation angekreuzten Achsen dreht oder von einer Szene in eine andere übergeht. &lt;b&gt;Datei &amp;gt; Webseite exportieren&lt;/b&gt; schreibt eine HTML-Datei, die die Kurve in jedem Browser in 3-D zeigt, zum Teilen oder für die Seite der Klasse. &lt;b&gt;Datei &amp;gt; 3-D-Modell exportieren&lt;/b&gt; macht eine Röhre um die Kurve, geschlossen und dick genug zum Drucken (STL oder 3MF für einen 3-D-Drucker, glTF für andere Programme); Kurven, deren Stränge verschmelzen würden, lehnt es ab. &lt;b&gt;Datei &amp;gt; Knotendiagramm exportieren&lt;/b&gt; zeichnet den Knoten fürs Papier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Render window&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Drag with the left button&lt;/td&gt;&lt;td&gt;turn the curve&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Wheel, +, -&lt;/td&gt;&lt;td&gt;move the curve nearer or farther&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;turn by 0.2 degrees (Shift: 5 degrees)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;1, 3, 7&lt;/td&gt;&lt;td&gt;front view (along z), side view (along x), top view (along y)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Home&lt;/td&gt;&lt;td&gt;reset the view&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Settings window&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Up, Down in a number field&lt;/td&gt;&lt;td&gt;step it as its arrows do&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Shift+Up, Shift+Down&lt;/td&gt;&lt;td&gt;step it by a tenth of that&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Up, Ctrl+Down, Page Up, Page Down&lt;/td&gt;&lt;td&gt;step it ten times as far&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N, Ctrl+O&lt;/td&gt;&lt;td&gt;new scene, load a scene&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S, Ctrl+Shift+S&lt;/td&gt;&lt;td&gt;save, save as&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y&lt;/td&gt;&lt;td&gt;undo, redo a change of the scene&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+C&lt;/td&gt;&lt;td&gt;copy the picture (outside a text field)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;export the picture&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;+, -, 1, 3, 7, Home&lt;/td&gt;&lt;td&gt;as in the render window (outside a text field)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Alt and a menu&apos;s underlined letter&lt;/td&gt;&lt;td&gt;open that menu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4&lt;/td&gt;&lt;td&gt;to the render window, the settings window, the knot window, the phase map (from any window)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;this list&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Shift+F1&lt;/td&gt;&lt;td&gt;the Guide&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q, Esc&lt;/td&gt;&lt;td&gt;quit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Phase map&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Click a chamber&lt;/td&gt;&lt;td&gt;move the phases into it&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Drag the dot&lt;/td&gt;&lt;td&gt;move the phases with the pointer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Arrow keys&lt;/td&gt;&lt;td&gt;move the dot by 1 degree (Shift: 0.1, Ctrl: 10)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Page Up, Page Down&lt;/td&gt;&lt;td&gt;to the next chamber right, left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Wheel&lt;/td&gt;&lt;td&gt;zoom about the pointer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Drag with the middle button&lt;/td&gt;&lt;td&gt;pan&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Home&lt;/td&gt;&lt;td&gt;show the whole map&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h3&gt;Zeichenfenster&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Ziehen mit der linken Taste&lt;/td&gt;&lt;td&gt;die Kurve drehen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Mausrad, +, -&lt;/td&gt;&lt;td&gt;die Kurve näher oder weiter weg rücken&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Pfeiltasten&lt;/td&gt;&lt;td&gt;um 0,2 Grad drehen (Umschalt: 5 Grad)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;1, 3, 7&lt;/td&gt;&lt;td&gt;Vorderansicht (entlang z), Seitenansicht (entlang x), Draufsicht (entlang y)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Pos1&lt;/td&gt;&lt;td&gt;die Ansicht zurücksetzen&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Einstellungsfenster&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Auf, Ab in einem Zahlenfeld&lt;/td&gt;&lt;td&gt;den Wert wie seine Pfeile ändern&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Umschalt+Auf, Umschalt+Ab&lt;/td&gt;&lt;td&gt;um ein Zehntel davon ändern&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+Auf, Strg+Ab, Bild auf, Bild ab&lt;/td&gt;&lt;td&gt;um das Zehnfache ändern&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+N, Strg+O&lt;/td&gt;&lt;td&gt;neue Szene, Szene laden&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+S, Strg+Umschalt+S&lt;/td&gt;&lt;td&gt;speichern, speichern unter&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+Z; Strg+Umschalt+Z oder Strg+Y&lt;/td&gt;&lt;td&gt;eine Änderung der Szene rückgängig machen, wiederherstellen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+C&lt;/td&gt;&lt;td&gt;das Bild kopieren (außerhalb eines Textfelds)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+E&lt;/td&gt;&lt;td&gt;das Bild exportieren&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;+, -, 1, 3, 7, Pos1&lt;/td&gt;&lt;td&gt;wie im Zeichenfenster (außerhalb eines Textfelds)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Alt und der unterstrichene Buchstabe eines Menüs&lt;/td&gt;&lt;td&gt;dieses Menü öffnen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+1, Strg+2, Strg+3, Strg+4&lt;/td&gt;&lt;td&gt;zum Zeichenfenster, Einstellungsfenster, Knotenfenster, zur Phasenkarte (aus jedem Fenster)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;diese Liste&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Umschalt+F1&lt;/td&gt;&lt;td&gt;die Anleitung&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+Q, Esc&lt;/td&gt;&lt;td&gt;beenden&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Phasenkarte&lt;/h3&gt;&lt;table cellspacing=&apos;4&apos;&gt;&lt;tr&gt;&lt;td&gt;Klick in eine Kammer&lt;/td&gt;&lt;td&gt;die Phasen hineinsetzen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Den Punkt ziehen&lt;/td&gt;&lt;td&gt;die Phasen mit dem Zeiger bewegen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Pfeiltasten&lt;/td&gt;&lt;td&gt;den Punkt um 1 Grad bewegen (Umschalt: 0,1, Strg: 10)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Bild auf, Bild ab&lt;/td&gt;&lt;td&gt;zur nächsten Kammer rechts, links&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Mausrad&lt;/td&gt;&lt;td&gt;um den Zeiger zoomen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ziehen mit der mittleren Taste&lt;/td&gt;&lt;td&gt;verschieben&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Pos1&lt;/td&gt;&lt;td&gt;die ganze Karte zeigen&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>There is no render window to draw with.</source>
        <translation>Es gibt kein Zeichenfenster, mit dem gezeichnet werden könnte.</translation>
    </message>
    <message>
        <source>Export animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>Exporting the animation</source>
        <translation>Die Animation wird exportiert</translation>
    </message>
    <message>
        <source>Export cancelled: no file written</source>
        <translation>Export abgebrochen: keine Datei geschrieben</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n numbered pictures from %1 in %2</source>
        <translation>
            <numerusform>%n nummeriertes Bild aus %1 in %2 gespeichert</numerusform>
            <numerusform>%n nummerierte Bilder aus %1 in %2 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Export web page</source>
        <translation>Webseite exportieren</translation>
    </message>
    <message>
        <source>web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Export 3-D model</source>
        <translation>3-D-Modell exportieren</translation>
    </message>
    <message>
        <source>Model size</source>
        <translation>Modellgröße</translation>
    </message>
    <message>
        <source>Tube radius</source>
        <translation>Röhrenradius</translation>
    </message>
    <message>
        <source>Least gap between strands</source>
        <translation>Kleinster Abstand zwischen Strängen</translation>
    </message>
    <message>
        <source>&amp;Size (largest extent):</source>
        <translation>&amp;Größe (größte Ausdehnung):</translation>
    </message>
    <message>
        <source>Tube &amp;radius:</source>
        <translation>Röhren&amp;radius:</translation>
    </message>
    <message>
        <source>Least &amp;gap between strands:</source>
        <translation>Kleinster &amp;Abstand zwischen Strängen:</translation>
    </message>
    <message>
        <source>Export knot diagram</source>
        <translation>Knotendiagramm exportieren</translation>
    </message>
    <message>
        <source>In the gradient&apos;s &amp;colours</source>
        <translation>In den &amp;Farben des Verlaufs</translation>
    </message>
    <message>
        <source>&amp;Transparent page</source>
        <translation>&amp;Durchsichtige Seite</translation>
    </message>
    <message>
        <source>&amp;Number the crossings</source>
        <translation>Kreuzungen &amp;nummerieren</translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation>&amp;Seitengröße:</translation>
    </message>
    <message>
        <source>The knot as a table &amp;draws it (fewest crossings)</source>
        <translation>Den Knoten &amp;wie eine Tabelle zeichnen (wenigste Kreuzungen)</translation>
    </message>
    <message>
        <source>Export picture at size</source>
        <translation>Bild in Größe exportieren</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>&amp;Keep the window&apos;s proportions</source>
        <translation>&amp;Seitenverhältnis des Fensters beibehalten</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>Spin once round the ticked axes</source>
        <translation>Einmal um die angekreuzten Achsen drehen</translation>
    </message>
    <message>
        <source>Sweep dx once round (360 degrees)</source>
        <translation>dx einmal ganz durchlaufen (360 Grad)</translation>
    </message>
    <message>
        <source>Spin (tick an axis under Animation first)</source>
        <translation>Drehen (zuerst unter Animation eine Achse ankreuzen)</translation>
    </message>
    <message>
        <source>No axis is ticked under Animation in the settings window, so there is nothing to spin about.</source>
        <translation>Unter Animation im Einstellungsfenster ist keine Achse angekreuzt, also gibt es keine Achse zum Drehen.</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>MP4-Video (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>WebM-Video (VP9)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Animiertes GIF</translation>
    </message>
    <message>
        <source>Numbered PNG pictures</source>
        <translation>Nummerierte PNG-Bilder</translation>
    </message>
    <message>
        <source>&amp;Motion:</source>
        <translation>&amp;Bewegung:</translation>
    </message>
    <message>
        <source>&amp;Frames:</source>
        <translation>B&amp;ilder:</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Use %1 mm</source>
        <translation>%1 mm &amp;verwenden</translation>
    </message>
    <message>
        <source>Export &amp;anyway</source>
        <translation>&amp;Trotzdem exportieren</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;Windows Bitmap (*.bmp)</source>
        <translation>PNG-Bild (*.png);;Windows-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>There is no picture to copy.</source>
        <translation>Es gibt kein Bild zum Kopieren.</translation>
    </message>
    <message>
        <source>Copied the picture (%1 x %2)</source>
        <translation>Bild kopiert (%1 x %2)</translation>
    </message>
    <message>
        <source>the 3-D model</source>
        <translation>das 3-D-Modell</translation>
    </message>
    <message>
        <source>The strands would fuse in the print: at t = %1 and t = %2 the centre lines are %3 mm apart, less than two tubes of %4 mm and a gap of %5 mm.

The largest radius that prints cleanly is %6 mm.</source>
        <translation>Die Stränge würden im Druck verschmelzen: Bei t = %1 und t = %2 liegen die Mittellinien %3 mm auseinander, weniger als zwei Röhren von %4 mm und ein Abstand von %5 mm.

Der größte Radius, der sauber druckt, ist %6 mm.</translation>
    </message>
    <message>
        <source>STL model (*.stl);;Wavefront OBJ with colours (*.obj);;glTF binary (*.glb);;glTF (*.gltf);;3MF with colours (*.3mf)</source>
        <translation>STL-Modell (*.stl);;Wavefront OBJ mit Farben (*.obj);;glTF binär (*.glb);;glTF (*.gltf);;3MF mit Farben (*.3mf)</translation>
    </message>
    <message>
        <source>3-D model</source>
        <translation>3-D-Modell</translation>
    </message>
    <message>
        <source>%1 mm across</source>
        <translation>%1 mm groß</translation>
    </message>
    <message>
        <source>Vorla 3D</source>
        <translation>Vorla 3D</translation>
    </message>
    <message>
        <source>There is no knot diagram to draw: %1.</source>
        <translation>Es gibt kein Knotendiagramm zu zeichnen: %1.</translation>
    </message>
    <message>
        <source>The knot cannot be drawn as a table draws it: %1.</source>
        <translation>Der Knoten lässt sich nicht wie in einer Tabelle zeichnen: %1.</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PDF document (*.pdf);;PNG picture (*.png)</source>
        <translation>SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>knot diagram</source>
        <translation>Knotendiagramm</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Saved %1 %2 (%3) in %4</source>
        <translation>%1 %2 (%3) in %4 gespeichert</translation>
    </message>
    <message>
        <source>Nothing was exported: %1.</source>
        <translation>Nichts wurde exportiert: %1.</translation>
    </message>
    <message>
        <source>Find a knot</source>
        <translation>Knoten finden</translation>
    </message>
    <message>
        <source>Knot (5_2, 10a_75, 13ah_1989, mirror image of 7_4, 5_2 # 5_2):</source>
        <translation>Knoten (5_2, 10a_75, 13ah_1989, Spiegelbild von 7_4, 5_2 # 5_2):</translation>
    </message>
    <message>
        <source>, the ribbon printed as a tube</source>
        <translation>, das Band als Röhre gedruckt</translation>
    </message>
    <message>
        <source>Opened %1 %2 in %3</source>
        <translation>%1 %2 aus %3 geöffnet</translation>
    </message>
</context>
<context>
    <name>knot</name>
    <message>
        <source>The curve</source>
        <translation>Die Kurve</translation>
    </message>
    <message>
        <source>the curve closes and does not meet itself</source>
        <translation>die Kurve schließt sich und trifft sich nicht selbst</translation>
    </message>
    <message>
        <source>The loop&apos;s frequencies: %1, %2, %3.</source>
        <translation>Die Frequenzen der Schleife: %1, %2, %3.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The strands nearly meet:&lt;/b&gt; the phases are within %1° of a setting where two strands touch (the phase map shows the dot red).</source>
        <translation>&lt;b&gt;Die Stränge treffen sich fast:&lt;/b&gt; Die Phasen liegen weniger als %1° von einer Einstellung entfernt, bei der sich zwei Stränge berühren (die Phasenkarte zeigt den Punkt rot).</translation>
    </message>
    <message>
        <source>Phase margin: %1°. The phases can move this far before two strands touch; closer than that, the knot stays the same.</source>
        <translation>Phasenabstand: %1°. So weit können sich die Phasen bewegen, bevor sich zwei Stränge berühren; innerhalb davon bleibt der Knoten derselbe.</translation>
    </message>
    <message>
        <source>Which knot</source>
        <translation>Welcher Knoten</translation>
    </message>
    <message>
        <source>Not worked out: the picture has %1 crossings, more than the %2 analysed.</source>
        <translation>Nicht bestimmt: Das Bild hat %1 Kreuzungen, mehr als die %2, die untersucht werden.</translation>
    </message>
    <message>
        <source>The knot: %1</source>
        <translation>Der Knoten: %1</translation>
    </message>
    <message>
        <source>Its names: %1.</source>
        <translation>Seine Namen: %1.</translation>
    </message>
    <message>
        <source>A table draws each knot once; &quot;mirror image of&quot; means this curve ties the knot as a mirror shows the table&apos;s drawing.</source>
        <translation>Eine Tabelle zeichnet jeden Knoten einmal; „Spiegelbild von“ heißt, dass diese Kurve den Knoten so knüpft, wie ein Spiegel die Zeichnung der Tabelle zeigt.</translation>
    </message>
    <message>
        <source>The curve seen along the %1 axis has %2 crossings; redrawn with as few as could be found, as a table draws it, the knot has %3.</source>
        <translation>Die Kurve hat entlang der %1-Achse gesehen %2 Kreuzungen; mit so wenigen wie gefunden neu gezeichnet, wie eine Tabelle ihn zeichnet, hat der Knoten %3.</translation>
    </message>
    <message>
        <source>The curve seen along the %1 axis has %2 crossings.</source>
        <translation>Die Kurve hat entlang der %1-Achse gesehen %2 Kreuzungen.</translation>
    </message>
    <message>
        <source>Closest strands</source>
        <translation>Nächste Stränge</translation>
    </message>
    <message>
        <source>The strands come no closer than %1 of the largest amplitude: the point at t = %2 and the point at s = %3.</source>
        <translation>Die Stränge kommen sich nicht näher als %1 der größten Amplitude: der Punkt bei t = %2 und der Punkt bei s = %3.</translation>
    </message>
    <message>
        <source>Knot polynomials</source>
        <translation>Knotenpolynome</translation>
    </message>
    <message>
        <source>They stay the same however the knot is moved without cutting it, so two curves with different polynomials tie different knots. Their letters (t, α, z) are only the polynomials&apos; variables, not moments on the curve.</source>
        <translation>Sie bleiben gleich, wie auch immer der Knoten bewegt wird, ohne ihn zu zerschneiden; zwei Kurven mit verschiedenen Polynomen knüpfen also verschiedene Knoten. Ihre Buchstaben (t, α, z) sind nur die Variablen der Polynome, keine Zeitpunkte auf der Kurve.</translation>
    </message>
    <message>
        <source>Alexander polynomial: %1</source>
        <translation>Alexander-Polynom: %1</translation>
    </message>
    <message>
        <source>Determinant: %1 (the Alexander polynomial at t = −1, without its sign)</source>
        <translation>Determinante: %1 (das Alexander-Polynom bei t = −1, ohne Vorzeichen)</translation>
    </message>
    <message>
        <source>Alexander polynomial: not computed for more than %1 crossings after simplification.</source>
        <translation>Alexander-Polynom: nicht berechnet für mehr als %1 Kreuzungen nach der Vereinfachung.</translation>
    </message>
    <message>
        <source>Jones polynomial: %1</source>
        <translation>Jones-Polynom: %1</translation>
    </message>
    <message>
        <source>HOMFLY-PT polynomial: %1</source>
        <translation>HOMFLY-PT-Polynom: %1</translation>
    </message>
    <message>
        <source>Jones and HOMFLY-PT polynomials: %1</source>
        <translation>Jones- und HOMFLY-PT-Polynom: %1</translation>
    </message>
    <message>
        <source>Jones and HOMFLY-PT polynomials: not computed, %1.</source>
        <translation>Jones- und HOMFLY-PT-Polynom: nicht berechnet, %1.</translation>
    </message>
    <message>
        <source>Hyperbolic volume of the space around the knot: %1 (another invariant: knots with different volumes differ)</source>
        <translation>Hyperbolisches Volumen des Raums um den Knoten: %1 (eine weitere Invariante: Knoten mit verschiedenen Volumina sind verschieden)</translation>
    </message>
    <message>
        <source>Hyperbolic volume: %1.</source>
        <translation>Hyperbolisches Volumen: %1.</translation>
    </message>
    <message>
        <source>A knot</source>
        <translation>Ein Knoten</translation>
    </message>
    <message>
        <source>Flat, not a knot</source>
        <translation>Flach, kein Knoten</translation>
    </message>
    <message>
        <source>Does not close</source>
        <translation>Schließt sich nicht</translation>
    </message>
    <message>
        <source>Runs over one loop %1 times</source>
        <translation>Durchläuft eine Schleife %1-mal</translation>
    </message>
    <message>
        <source>Too large to analyse</source>
        <translation>Zu groß zum Untersuchen</translation>
    </message>
    <message>
        <source>Meets itself</source>
        <translation>Trifft sich selbst</translation>
    </message>
    <message>
        <source>%1; the loop: %2</source>
        <translation>%1; die Schleife: %2</translation>
    </message>
    <message>
        <source>%1 (its %2 crossings are too many to analyse)</source>
        <translation>%1 (ihre %2 Kreuzungen sind zu viele zum Untersuchen)</translation>
    </message>
    <message>
        <source>a plane curve: the %1 axis is off</source>
        <translation>eine ebene Kurve: die %1-Achse ist aus</translation>
    </message>
    <message>
        <source>a plane curve: the %1 amplitude is 0</source>
        <translation>eine ebene Kurve: die Amplitude in %1 ist 0</translation>
    </message>
    <message>
        <source>a plane curve: the %1 frequency is 0</source>
        <translation>eine ebene Kurve: die Frequenz %1 ist 0</translation>
    </message>
    <message>
        <source>the %1 values are not finite numbers</source>
        <translation>die Werte für %1 sind keine endlichen Zahlen</translation>
    </message>
    <message>
        <source>the %1 frequency %2 is too large to analyse (at most %3)</source>
        <translation>die Frequenz %1 = %2 ist zu groß zum Untersuchen (höchstens %3)</translation>
    </message>
    <message>
        <source>the %1 frequency %2 is not a whole number, so the curve does not close</source>
        <translation>die Frequenz %1 = %2 ist keine ganze Zahl, also schließt sich die Kurve nicht</translation>
    </message>
    <message>
        <source>all three frequencies share the factor %1: the curve runs %1 times over one loop</source>
        <translation>alle drei Frequenzen haben den Teiler %1: Die Kurve durchläuft eine Schleife %1-mal</translation>
    </message>
    <message>
        <source>the %1 and %2 frequencies share the factor %3, so the curve meets itself</source>
        <translation>die Frequenzen %1 und %2 haben den Teiler %3, also trifft sich die Kurve selbst</translation>
    </message>
    <message>
        <source>the phases fold the ellipse flat, so the curve runs back over itself</source>
        <translation>die Phasen falten die Ellipse flach, also läuft die Kurve über sich selbst zurück</translation>
    </message>
    <message>
        <source>the %1 and %2 phases put two strands on each other (n%2 d%1 - n%1 d%2 is a multiple of 180 degrees)</source>
        <translation>die Phasen %1 und %2 legen zwei Stränge aufeinander (n%2 d%1 - n%1 d%2 ist ein Vielfaches von 180 Grad)</translation>
    </message>
    <message>
        <source>a knot: the curve closes and does not meet itself</source>
        <translation>ein Knoten: die Kurve schließt sich und trifft sich nicht selbst</translation>
    </message>
    <message>
        <source>a knot</source>
        <translation>ein Knoten</translation>
    </message>
    <message>
        <source>mirror image of %1</source>
        <translation>Spiegelbild von %1</translation>
    </message>
    <message>
        <source> (granny knot)</source>
        <translation> (Altweiberknoten)</translation>
    </message>
    <message>
        <source> (square knot)</source>
        <translation> (Kreuzknoten)</translation>
    </message>
    <message>
        <source>unknot</source>
        <translation>Unknoten</translation>
    </message>
    <message>
        <source>not settled: it has the invariants of %1, but its diagram simplifies only to %2 crossings</source>
        <translation>nicht entschieden: Er hat die Invarianten von %1, aber sein Diagramm lässt sich nur auf %2 Kreuzungen vereinfachen</translation>
    </message>
    <message>
        <source>candidates (the invariants do not tell them apart): %1</source>
        <translation>Kandidaten (die Invarianten unterscheiden sie nicht): %1</translation>
    </message>
    <message>
        <source>not identified: its HOMFLY-PT polynomial was not computed (%1)</source>
        <translation>nicht bestimmt: Sein HOMFLY-PT-Polynom wurde nicht berechnet (%1)</translation>
    </message>
    <message>
        <source>not in the table: no prime knot of up to 14 crossings and no sum of up to three knots of up to 10 crossings has its invariants (the diagram simplifies to %1 crossings)</source>
        <translation>nicht in der Tabelle: Kein Primknoten mit bis zu 14 Kreuzungen und keine Summe von bis zu drei Knoten mit bis zu 10 Kreuzungen hat seine Invarianten (das Diagramm vereinfacht sich auf %1 Kreuzungen)</translation>
    </message>
    <message>
        <source>not decided: its HOMFLY-PT polynomial was not computed</source>
        <translation>nicht entschieden: Sein HOMFLY-PT-Polynom wurde nicht berechnet</translation>
    </message>
    <message>
        <source>chiral: its HOMFLY-PT polynomial differs from its mirror image&apos;s</source>
        <translation>chiral: Sein HOMFLY-PT-Polynom unterscheidet sich von dem seines Spiegelbilds</translation>
    </message>
    <message>
        <source>chiral (the table says so), but its polynomials equal its mirror image&apos;s, so they cannot tell which of the two this is</source>
        <translation>chiral (laut Tabelle), aber seine Polynome gleichen denen seines Spiegelbilds, sie können also nicht sagen, welcher der beiden dies ist</translation>
    </message>
    <message>
        <source>amphichiral: the unknot is its own mirror image</source>
        <translation>amphichiral: Der Unknoten ist sein eigenes Spiegelbild</translation>
    </message>
    <message>
        <source>amphichiral: its parts are their own mirror images or come in mirror pairs</source>
        <translation>amphichiral: Seine Teile sind ihre eigenen Spiegelbilder oder kommen in Spiegelpaaren</translation>
    </message>
    <message>
        <source>amphichiral: the table says it is its own mirror image</source>
        <translation>amphichiral: Laut Tabelle ist er sein eigenes Spiegelbild</translation>
    </message>
    <message>
        <source>not told apart: its HOMFLY-PT polynomial equals its mirror image&apos;s, and the table does not say whether the two are the same knot</source>
        <translation>nicht unterschieden: Sein HOMFLY-PT-Polynom gleicht dem seines Spiegelbilds, und die Tabelle sagt nicht, ob die beiden derselbe Knoten sind</translation>
    </message>
    <message>
        <source>the unknot (the diagram simplifies to no crossings)</source>
        <translation>der Unknoten (das Diagramm vereinfacht sich auf keine Kreuzung)</translation>
    </message>
    <message>
        <source>%1, a sum of prime knots</source>
        <translation>%1, eine Summe von Primknoten</translation>
    </message>
    <message>
        <source>one of %1 (they share their invariants, which cannot tell them apart)</source>
        <translation>einer von %1 (sie haben dieselben Invarianten, die sie nicht unterscheiden können)</translation>
    </message>
    <message>
        <source>%1 in Rolfsen&apos;s table of knots up to 10 crossings</source>
        <translation>%1 in Rolfsens Tabelle der Knoten bis 10 Kreuzungen</translation>
    </message>
    <message>
        <source>%1 in the Dowker-Thistlethwaite table</source>
        <translation>%1 in der Dowker-Thistlethwaite-Tabelle</translation>
    </message>
    <message>
        <source>%1 in the census of prime knots up to 14 crossings</source>
        <translation>%1 im Zensus der Primknoten bis 14 Kreuzungen</translation>
    </message>
    <message>
        <source>%1 crossings after simplification (the limit is %2)</source>
        <translation>%1 Kreuzungen nach der Vereinfachung (die Grenze ist %2)</translation>
    </message>
    <message>
        <source>the unknot has no hyperbolic structure</source>
        <translation>der Unknoten hat keine hyperbolische Struktur</translation>
    </message>
    <message>
        <source>not computed: SnapPea could not triangulate the complement</source>
        <translation>nicht berechnet: SnapPea konnte das Komplement nicht triangulieren</translation>
    </message>
    <message>
        <source>no hyperbolic structure found: the knot is not hyperbolic (a torus knot, a sum or another satellite) or SnapPea missed it</source>
        <translation>keine hyperbolische Struktur gefunden: Der Knoten ist nicht hyperbolisch (ein Torusknoten, eine Summe oder ein anderer Satellit), oder SnapPea hat sie verfehlt</translation>
    </message>
    <message>
        <source>no hyperbolic structure found: SnapPea&apos;s volume is not positive</source>
        <translation>keine hyperbolische Struktur gefunden: Das Volumen von SnapPea ist nicht positiv</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>unnamed, %1 crossings</source>
        <translation>ohne Namen, %1 Kreuzungen</translation>
    </message>
    <message>
        <source>Unknot 0₁</source>
        <translation>Unknoten 0₁</translation>
    </message>
    <message>
        <source>Three-twist knot 5₂</source>
        <translation>Dreifach-Drehknoten 5₂</translation>
    </message>
    <message>
        <source>Stevedore knot 6₁</source>
        <translation>Stevedore-Knoten 6₁</translation>
    </message>
    <message>
        <source>Knot 7₄</source>
        <translation>Knoten 7₄</translation>
    </message>
    <message>
        <source>Knot 8₂₁</source>
        <translation>Knoten 8₂₁</translation>
    </message>
    <message>
        <source>Square knot 3₁ # mirror image of 3₁</source>
        <translation>Kreuzknoten 3₁ # Spiegelbild von 3₁</translation>
    </message>
    <message>
        <source>Knot 10₁</source>
        <translation>Knoten 10₁</translation>
    </message>
    <message>
        <source>Knot 10₅₈</source>
        <translation>Knoten 10₅₈</translation>
    </message>
    <message>
        <source>Sum 5₂ # mirror image of 5₂</source>
        <translation>Summe 5₂ # Spiegelbild von 5₂</translation>
    </message>
    <message>
        <source>Knot 13nh_0032</source>
        <translation>Knoten 13nh_0032</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a knot of the table: give a Rolfsen name (5_2, up to 10 crossings), a Dowker-Thistlethwaite name (11a_1, up to 12), a census name (13ah_1989, up to 14), &quot;mirror image of&quot; one of them, a sum (5_2 # 5_2), or unknot</source>
        <translation>„%1“ ist kein Knoten der Tabelle: Geben Sie einen Namen nach Rolfsen (5_2, bis 10 Kreuzungen), nach Dowker-Thistlethwaite (11a_1, bis 12) oder aus dem Zensus (13ah_1989, bis 14) an, „Spiegelbild von“ einem davon, eine Summe (5_2 # 5_2) oder Unknoten</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: that name belongs to the other sum of two trefoils</source>
        <translation>„%1“: dieser Name gehört zur anderen Summe zweier Kleeblattknoten</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: sums of more than three knots are not named</source>
        <translation>„%1“: Summen aus mehr als drei Knoten werden nicht benannt</translation>
    </message>
    <message>
        <source>%1 is not a Lissajous knot: its Arf invariant is 1 (its determinant %2 is 3 or 5 modulo 8), and every Lissajous knot has Arf invariant 0</source>
        <translation>%1 ist kein Lissajous-Knoten: Seine Arf-Invariante ist 1 (seine Determinante %2 ist 3 oder 5 modulo 8), und jeder Lissajous-Knoten hat die Arf-Invariante 0</translation>
    </message>
    <message>
        <source>%1 is not a Lissajous knot: it is a torus knot, and no torus knot is a Lissajous knot</source>
        <translation>%1 ist kein Lissajous-Knoten: Er ist ein Torusknoten, und kein Torusknoten ist ein Lissajous-Knoten</translation>
    </message>
    <message>
        <source>t and s are two moments along the curve, in radians: the curve is x = A&lt;sub&gt;x&lt;/sub&gt; cos(n&lt;sub&gt;x&lt;/sub&gt; t + φ&lt;sub&gt;x&lt;/sub&gt;) and the same for y and z, and t runs from 0 to 2π once round.</source>
        <translation>t und s sind zwei Zeitpunkte entlang der Kurve, im Bogenmaß: Die Kurve ist x = A&lt;sub&gt;x&lt;/sub&gt; cos(n&lt;sub&gt;x&lt;/sub&gt; t + φ&lt;sub&gt;x&lt;/sub&gt;) und ebenso für y und z, und t läuft für eine Runde von 0 bis 2π.</translation>
    </message>
    <message>
        <source>the values of z term %1 are not finite numbers</source>
        <translation>die Werte des z-Terms %1 sind keine endlichen Zahlen</translation>
    </message>
    <message>
        <source>the frequency %2 of z term %1 is too large to analyse (at most %3)</source>
        <translation>die Frequenz %2 des z-Terms %1 ist zu groß zum Untersuchen (höchstens %3)</translation>
    </message>
    <message>
        <source>the frequency %2 of z term %1 is not a whole number, so the curve does not close</source>
        <translation>die Frequenz %2 des z-Terms %1 ist keine ganze Zahl, also schließt sich die Kurve nicht</translation>
    </message>
    <message>
        <source>the x and y phases fold the shadow onto itself, so the curve meets itself</source>
        <translation>die x- und y-Phasen falten den Schatten auf sich selbst, also trifft sich die Kurve selbst</translation>
    </message>
    <message>
        <source>two strands meet above a crossing of the xy shadow (the z terms give them the same height)</source>
        <translation>zwei Stränge treffen sich über einer Kreuzung des xy-Schattens (die z-Terme geben ihnen dieselbe Höhe)</translation>
    </message>
    <message>
        <source>Trefoil 3₁</source>
        <translation>Kleeblattknoten 3₁</translation>
    </message>
    <message>
        <source>Figure-eight knot 4₁</source>
        <translation>Achterknoten 4₁</translation>
    </message>
    <message>
        <source>Cinquefoil 5₁</source>
        <translation>Fünfblattknoten 5₁</translation>
    </message>
</context>
<context>
    <name>vorla::CVorla3DDlg</name>
    <message>
        <source>Start colour of the gradient</source>
        <translation>Anfangsfarbe des Verlaufs</translation>
    </message>
    <message>
        <source>Midpoint colour of the gradient</source>
        <translation>Mittelfarbe des Verlaufs</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>start colour</source>
        <translation>Anfangsfarbe</translation>
    </message>
    <message>
        <source>midpoint colour</source>
        <translation>Mittelfarbe</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Step amplitude A</source>
        <translation>Amplitude A ändern</translation>
    </message>
    <message>
        <source>Steps amplitude A by 5 percent.</source>
        <translation>Ändert Amplitude A um 5 Prozent.</translation>
    </message>
    <message>
        <source>Step amplitude B</source>
        <translation>Amplitude B ändern</translation>
    </message>
    <message>
        <source>Steps amplitude B by 5 percent.</source>
        <translation>Ändert Amplitude B um 5 Prozent.</translation>
    </message>
    <message>
        <source>Step amplitude C</source>
        <translation>Amplitude C ändern</translation>
    </message>
    <message>
        <source>Steps amplitude C by 5 percent.</source>
        <translation>Ändert Amplitude C um 5 Prozent.</translation>
    </message>
    <message>
        <source>Step frequency x</source>
        <translation>Frequenz x ändern</translation>
    </message>
    <message>
        <source>Steps frequency x by 1.</source>
        <translation>Ändert Frequenz x um 1.</translation>
    </message>
    <message>
        <source>Step frequency y</source>
        <translation>Frequenz y ändern</translation>
    </message>
    <message>
        <source>Steps frequency y by 1.</source>
        <translation>Ändert Frequenz y um 1.</translation>
    </message>
    <message>
        <source>Step frequency z</source>
        <translation>Frequenz z ändern</translation>
    </message>
    <message>
        <source>Steps frequency z by 1.</source>
        <translation>Ändert Frequenz z um 1.</translation>
    </message>
    <message>
        <source>Step phase dx</source>
        <translation>Phase dx ändern</translation>
    </message>
    <message>
        <source>Steps phase dx by 5 degrees.</source>
        <translation>Ändert Phase dx um 5 Grad.</translation>
    </message>
    <message>
        <source>Step phase dy</source>
        <translation>Phase dy ändern</translation>
    </message>
    <message>
        <source>Steps phase dy by 5 degrees.</source>
        <translation>Ändert Phase dy um 5 Grad.</translation>
    </message>
    <message>
        <source>Step phase dz</source>
        <translation>Phase dz ändern</translation>
    </message>
    <message>
        <source>Steps phase dz by 5 degrees.</source>
        <translation>Ändert Phase dz um 5 Grad.</translation>
    </message>
    <message>
        <source>Use the x axis</source>
        <translation>x-Achse verwenden</translation>
    </message>
    <message>
        <source>Off: the curve stays at x = 0.</source>
        <translation>Aus: Die Kurve bleibt bei x = 0.</translation>
    </message>
    <message>
        <source>Use the y axis</source>
        <translation>y-Achse verwenden</translation>
    </message>
    <message>
        <source>Off: the curve stays at y = 0.</source>
        <translation>Aus: Die Kurve bleibt bei y = 0.</translation>
    </message>
    <message>
        <source>Use the z axis</source>
        <translation>z-Achse verwenden</translation>
    </message>
    <message>
        <source>Off: the curve stays at z = 0.</source>
        <translation>Aus: Die Kurve bleibt bei z = 0.</translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation>Anfangsfarbe</translation>
    </message>
    <message>
        <source>The colour at the curve&apos;s start.</source>
        <translation>Die Farbe am Anfang der Kurve.</translation>
    </message>
    <message>
        <source>Midpoint colour</source>
        <translation>Mittelfarbe</translation>
    </message>
    <message>
        <source>The colour halfway along each gradient.</source>
        <translation>Die Farbe in der Mitte jedes Verlaufs.</translation>
    </message>
    <message>
        <source>The colour behind the curve.</source>
        <translation>Die Farbe hinter der Kurve.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>A JPEG or PNG picture behind the curve; the render window takes its proportions.</source>
        <translation>Ein JPEG- oder PNG-Bild hinter der Kurve; das Zeichenfenster übernimmt sein Seitenverhältnis.</translation>
    </message>
    <message>
        <source>Start colour value</source>
        <translation>Wert der Anfangsfarbe</translation>
    </message>
    <message>
        <source>Red, green and blue, 0 to 255.</source>
        <translation>Rot, Grün und Blau, 0 bis 255.</translation>
    </message>
    <message>
        <source>Midpoint colour value</source>
        <translation>Wert der Mittelfarbe</translation>
    </message>
    <message>
        <source>Background colour value</source>
        <translation>Wert der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Start colour swatch</source>
        <translation>Muster der Anfangsfarbe</translation>
    </message>
    <message>
        <source>The start colour.</source>
        <translation>Die Anfangsfarbe.</translation>
    </message>
    <message>
        <source>Midpoint colour swatch</source>
        <translation>Muster der Mittelfarbe</translation>
    </message>
    <message>
        <source>The midpoint colour.</source>
        <translation>Die Mittelfarbe.</translation>
    </message>
    <message>
        <source>Background colour swatch</source>
        <translation>Muster der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The background colour.</source>
        <translation>Die Hintergrundfarbe.</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Draw a flat ribbon instead of a line.</source>
        <translation>Ein flaches Band statt einer Linie zeichnen.</translation>
    </message>
    <message>
        <source>Curve width</source>
        <translation>Kurvenbreite</translation>
    </message>
    <message>
        <source>Width of the line in pixels, or of the ribbon in tenths of the unit size: a whole number from 1. An empty field counts as 1.</source>
        <translation>Breite der Linie in Pixeln oder des Bands in Zehnteln der Einheitsgröße: eine ganze Zahl ab 1. Ein leeres Feld zählt als 1.</translation>
    </message>
    <message>
        <source>Repeat gradient</source>
        <translation>Verlauf wiederholen</translation>
    </message>
    <message>
        <source>How often the two-colour gradient repeats along the curve: a whole number from 1. An empty field counts as 1.</source>
        <translation>Wie oft sich der zweifarbige Verlauf entlang der Kurve wiederholt: eine ganze Zahl ab 1. Ein leeres Feld zählt als 1.</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Spins the curve about the ticked axes.</source>
        <translation>Dreht die Kurve um die angekreuzten Achsen.</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Tempo der Animation</translation>
    </message>
    <message>
        <source>How fast Play spins the curve: from 1, 2 degrees a second, to 10, 20 degrees a second (a degree a step, every 500 ms divided by the speed).</source>
        <translation>Wie schnell Abspielen die Kurve dreht: von 1, 2 Grad pro Sekunde, bis 10, 20 Grad pro Sekunde (ein Grad je Schritt, alle 500 ms geteilt durch das Tempo).</translation>
    </message>
    <message>
        <source>Spin about x</source>
        <translation>Um x drehen</translation>
    </message>
    <message>
        <source>Play turns the curve about the x axis.</source>
        <translation>Abspielen dreht die Kurve um die x-Achse.</translation>
    </message>
    <message>
        <source>Spin about y</source>
        <translation>Um y drehen</translation>
    </message>
    <message>
        <source>Play turns the curve about the y axis.</source>
        <translation>Abspielen dreht die Kurve um die y-Achse.</translation>
    </message>
    <message>
        <source>Spin about z</source>
        <translation>Um z drehen</translation>
    </message>
    <message>
        <source>Play turns the curve about the z axis.</source>
        <translation>Abspielen dreht die Kurve um die z-Achse.</translation>
    </message>
    <message>
        <source>Could not load the picture &quot;%1&quot;:
%2</source>
        <translation>Das Bild „%1“ konnte nicht geladen werden:
%2</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Vorlage %1</translation>
    </message>
    <message>
        <source>starting a new scene</source>
        <translation>Sie eine neue Szene beginnen</translation>
    </message>
    <message>
        <source>New scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>phases from the map</source>
        <translation>Phasen aus der Karte</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png);;JPEG Interchange Format (*.jpg *.jpeg);;PNG picture (*.png)</source>
        <translation>Bilder (*.jpg *.jpeg *.png);;JPEG-Bild (*.jpg *.jpeg);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Choose background picture</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>opening another scene</source>
        <translation>Sie eine andere Szene öffnen</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;:
%2</source>
        <translation>„%1“ konnte nicht geladen werden:
%2</translation>
    </message>
    <message>
        <source>The z terms of &quot;%1&quot; were not read: %2.

The rest of the scene was, and its curve has no z terms.</source>
        <translation>Die z-Terme von „%1“ wurden nicht gelesen: %2.

Der Rest der Szene wurde gelesen, ihre Kurve hat keine z-Terme.</translation>
    </message>
    <message>
        <source>The scene&apos;s background picture &quot;%1&quot; was not loaded:
%2

The rest of the scene was.</source>
        <translation>Das Hintergrundbild der Szene, „%1“, wurde nicht geladen:
%2

Der Rest der Szene wurde geladen.</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source> | knot</source>
        <translation> | Knoten</translation>
    </message>
    <message>
        <source> | phase map</source>
        <translation> | Phasenkarte</translation>
    </message>
    <message>
        <source>this scene</source>
        <translation>dieser Szene</translation>
    </message>
    <message>
        <source>Save changes to %1 before %2?</source>
        <translation>Änderungen an %1 speichern, bevor %2?</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>Sie das Programm schließen</translation>
    </message>
    <message>
        <source>Lissajous curves and knots generator
version 1.00

Author: the Vorla 3D team
Contact: through the project&apos;s issue tracker</source>
        <translation>Generator für Lissajous-Kurven und -Knoten
Version 1.00

Autor: das Vorla-3D-Team
Kontakt: über den Issue-Tracker des Projekts</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). Knot invariants by Regina (GPL-2.0-or-later).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Knoteninvarianten von Regina (GPL-2.0-or-later).</translation>
    </message>
    <message>
        <source>Searching for %1</source>
        <translation>Suche nach %1</translation>
    </message>
    <message>
        <source>the unknot</source>
        <translation>dem Unknoten</translation>
    </message>
    <message>
        <source>%1 was not found among the frequencies up to %2.</source>
        <translation>%1 wurde unter den Frequenzen bis %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>%1 finden</translation>
    </message>
    <message>
        <source>Vorla 3D | render window</source>
        <translation>Vorla 3D | Zeichenfenster</translation>
    </message>
    <message>
        <source>Knot</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Phase map</source>
        <translation>Phasenkarte</translation>
    </message>
</context>
<context>
    <name>vorla::HelpWindow</name>
    <message>
        <source>Guide - Vorla 3D</source>
        <translation>Anleitung - Vorla 3D</translation>
    </message>
    <message>
        <source>Keys and mouse - Vorla 3D</source>
        <translation>Tasten und Maus - Vorla 3D</translation>
    </message>
</context>
<context>
    <name>vorla::KnotWindow</name>
    <message>
        <source>Vorla 3D | knot</source>
        <translation>Vorla 3D | Knoten</translation>
    </message>
    <message>
        <source>The knot as a table draws it</source>
        <translation>Der Knoten, wie eine Tabelle ihn zeichnet</translation>
    </message>
    <message>
        <source>&lt;p&gt;Working out which knot this is...&lt;/p&gt;</source>
        <translation>&lt;p&gt;Es wird ermittelt, welcher Knoten das ist...&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Which knot this is was not worked out: %1.</source>
        <translation>Welcher Knoten das ist, wurde nicht ermittelt: %1.</translation>
    </message>
    <message>
        <source>The curve seen from the side (along the x axis)</source>
        <translation>Die Kurve von der Seite (entlang der x-Achse)</translation>
    </message>
    <message>
        <source>The curve seen from the top (along the y axis)</source>
        <translation>Die Kurve von oben (entlang der y-Achse)</translation>
    </message>
    <message>
        <source>The curve seen from the front (along the z axis)</source>
        <translation>Die Kurve von vorn (entlang der z-Achse)</translation>
    </message>
</context>
<context>
    <name>vorla::PhaseMapWindow</name>
    <message>
        <source>Working out the chambers...</source>
        <translation>Die Kammern werden berechnet...</translation>
    </message>
    <message>
        <source>dx (x phase, with dz moved to 0)</source>
        <translation>dx (Phase in x, dz auf 0 verschoben)</translation>
    </message>
    <message>
        <source>dy</source>
        <translation>dy</translation>
    </message>
    <message>
        <source>Frequencies %1, %2, %3; dz = 0</source>
        <translation>Frequenzen %1, %2, %3; dz = 0</translation>
    </message>
    <message numerus="yes">
        <source>%n chambers</source>
        <translation>
            <numerusform>%n Kammer</numerusform>
            <numerusform>%n Kammern</numerusform>
        </translation>
    </message>
    <message>
        <source>red: strands closer than %1° of phase</source>
        <translation>rot: Stränge näher als %1° Phase</translation>
    </message>
    <message>
        <source>Identifying the knots...</source>
        <translation>Die Knoten werden bestimmt...</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Vorla 3D | phase map</source>
        <translation>Vorla 3D | Phasenkarte</translation>
    </message>
    <message>
        <source>Each chamber between the walls (where strands meet) holds one knot type.
Click a chamber to move the phases into it; drag the dot to move them.
Arrow keys move the dot, Page Up and Down go to the next chamber;
the wheel zooms, the middle button pans, Home shows the whole map.</source>
        <translation>Jede Kammer zwischen den Wänden (wo sich Stränge treffen) enthält einen Knotentyp.
Ein Klick in eine Kammer setzt die Phasen hinein; Ziehen des Punkts verschiebt sie.
Pfeiltasten bewegen den Punkt, Bild auf und Bild ab gehen zur nächsten Kammer;
das Mausrad zoomt, die mittlere Taste verschiebt, Pos1 zeigt die ganze Karte.</translation>
    </message>
    <message>
        <source>The phase map needs whole, pairwise coprime frequencies from 1 to %1 (now %2, %3, %4).</source>
        <translation>Die Phasenkarte braucht ganze, paarweise teilerfremde Frequenzen von 1 bis %1 (jetzt %2, %3, %4).</translation>
    </message>
    <message>
        <source>dx %1°, dy %2°</source>
        <translation>dx %1°, dy %2°</translation>
    </message>
    <message>
        <source>%1: on a wall, where strands meet</source>
        <translation>%1: auf einer Wand, wo sich Stränge treffen</translation>
    </message>
    <message>
        <source>not identified yet</source>
        <translation>noch nicht bestimmt</translation>
    </message>
    <message>
        <source>%1: %2; this chamber %3 % of the torus, phase margin %4° at its middle</source>
        <translation>%1: %2; diese Kammer bedeckt %3 % des Torus, Phasenabstand %4° in ihrer Mitte</translation>
    </message>
    <message numerus="yes">
        <source>A map of the Lissajous curves without the curve&apos;s %n z term(s): with them the knot at the dot is the knot window&apos;s, not the map&apos;s.</source>
        <translation>
            <numerusform>Eine Karte der Lissajous-Kurven ohne den %n z-Term der Kurve: mit ihm ist der Knoten am Punkt der des Knotenfensters, nicht der der Karte.</numerusform>
            <numerusform>Eine Karte der Lissajous-Kurven ohne die %n z-Terme der Kurve: mit ihnen ist der Knoten am Punkt der des Knotenfensters, nicht der der Karte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The dot at %1</source>
        <translation>Der Punkt bei %1</translation>
    </message>
    <message>
        <source>The knot types are not known: %1.</source>
        <translation>Die Knotentypen sind nicht bekannt: %1.</translation>
    </message>
</context>
<context>
    <name>vorla::SceneAnimation</name>
    <message>
        <source>Tick an axis (X, Y or Z) beside Play to spin the curve about it.</source>
        <translation>Kreuzen Sie neben Abspielen eine Achse (X, Y oder Z) an, um die Kurve um sie zu drehen.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>vorla::StatusLine</name>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copied the path of %1 in %2</source>
        <translation>Pfad von %1 in %2 kopiert</translation>
    </message>
    <message>
        <source>No file manager answered: %1 is in %2</source>
        <translation>Keine Dateiverwaltung hat geantwortet: %1 liegt in %2</translation>
    </message>
</context>
<context>
    <name>vorla::ZTermsWindow</name>
    <message>
        <source>amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Z terms</source>
        <translation>Z-Terme</translation>
    </message>
    <message>
        <source>z gains amplitude · cos(frequency · t + phase) for each term: the shadow on the xy-plane stays the Lissajous figure, the heights make the knot. The phase map still shows the Lissajous curves without the terms.</source>
        <translation>z erhält Amplitude · cos(Frequenz · t + Phase) für jeden Term: der Schatten auf der xy-Ebene bleibt die Lissajous-Figur, die Höhen machen den Knoten. Die Phasenkarte zeigt weiter die Lissajous-Kurven ohne die Terme.</translation>
    </message>
    <message>
        <source>Term %1</source>
        <translation>Term %1</translation>
    </message>
    <message>
        <source>Term %1 %2</source>
        <translation>Term %1 %2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>Term hinzufügen</translation>
    </message>
    <message>
        <source>The frequency of a z term is a whole number from 1.</source>
        <translation>Die Frequenz eines z-Terms ist eine ganze Zahl ab 1.</translation>
    </message>
    <message>
        <source>z term %1 %2</source>
        <translation>z-Term %1 %2</translation>
    </message>
    <message>
        <source>Add z term</source>
        <translation>z-Term hinzufügen</translation>
    </message>
    <message>
        <source>Remove z term %1</source>
        <translation>z-Term %1 entfernen</translation>
    </message>
</context>
</TS>
