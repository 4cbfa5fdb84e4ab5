"""vorla3d as a researcher uses it: curves, points, names, Regina, census."""
import json
import math
import os
import signal
import subprocess
import threading
import time

import numpy as np
import pytest

import vorla3d

T = np.linspace(0.0, 2.0 * math.pi, 400, endpoint=False)


def torus_knot(p, q):
    r = 2.0 + np.cos(q * T)
    return np.stack([r * np.cos(p * T), r * np.sin(p * T), np.sin(q * T)], axis=1)


def mirrored(points):
    return points * np.array([1.0, 1.0, -1.0])


FIGURE_EIGHT = np.stack(
    [(2 + np.cos(2 * T)) * np.cos(3 * T), (2 + np.cos(2 * T)) * np.sin(3 * T), np.sin(4 * T)],
    axis=1,
)
CIRCLE = np.stack([np.cos(T), np.sin(T), np.zeros_like(T)], axis=1)


@pytest.mark.parametrize(
    "points, rolfsen, kind",
    [
        (torus_knot(2, 3), "3_1", "prime"),
        (mirrored(torus_knot(2, 3)), "3_1", "prime"),
        (FIGURE_EIGHT, "4_1", "prime"),
        (torus_knot(3, 4), "8_19", "prime"),
        (torus_knot(2, 5), "5_1", "prime"),
        (CIRCLE, None, "unknot"),
        (np.array([[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]]), None, "unknot"),
    ],
    ids=["trefoil", "its-mirror", "figure-eight", "torus-3-4", "torus-2-5", "circle", "square"],
)
def test_identify_names_closed_curves_that_are_not_lissajous(points, rolfsen, kind):
    knot = vorla3d.identify(points)
    assert knot.is_knot and knot.kind == kind
    assert knot.rolfsen == rolfsen
    if rolfsen:
        assert knot.name in (rolfsen, "mirror image of " + rolfsen)
        assert knot.name == ("mirror image of " if knot.mirror else "") + rolfsen


def test_a_chiral_knot_and_its_mirror_image_are_told_apart():
    knot, mirror = vorla3d.identify(torus_knot(2, 3)), vorla3d.identify(mirrored(torus_knot(2, 3)))
    assert {knot.name, mirror.name} == {"3_1", "mirror image of 3_1"}
    assert knot.mirror != mirror.mirror
    # The figure-eight knot is its own mirror image.
    assert vorla3d.identify(mirrored(FIGURE_EIGHT)).name == "4_1"


@pytest.mark.parametrize(
    "points, reason",
    [
        (np.array([[0, 0, 0], [2, 0, 0], [2, 1, 0], [1, -1, 0], [1, 1, 0]]), "meets itself"),
        (np.array([[0, 0, 0], [1, 0, 0], [1, 1, math.nan], [0, 1, 0]]), "point 2 has NaN"),
        (np.array([[0, 0, 0], [1, 0, 0], [0, 1, 0]]), "at least 4 different points"),
        (np.zeros((0, 3)), "there are 0"),
        (np.zeros((5, 2)), "shape (n, 3)"),
    ],
    ids=["through-itself", "nan", "three-points", "empty", "two-columns"],
)
def test_bad_points_raise_value_error_with_the_reason(points, reason):
    with pytest.raises(ValueError, match=reason.replace("(", r"\(").replace(")", r"\)")):
        vorla3d.identify(points)


@pytest.mark.parametrize(
    "kwargs, reason",
    [
        ({"frequency": (2.5, 3, 7)}, "not a whole number"),
        ({"frequency": (0, 3, 7)}, "a plane curve"),
    ],
)
def test_curves_that_do_not_close_raise_value_error(kwargs, reason):
    with pytest.raises(ValueError, match=reason):
        vorla3d.Curve(**kwargs).knot()


def test_values_that_are_not_numbers_are_refused():
    with pytest.raises(ValueError, match="frequency: the y value nan is not a finite number"):
        vorla3d.Curve(frequency=(3, math.nan, 7))
    with pytest.raises(ValueError, match="phase: expected three numbers"):
        vorla3d.Curve(phase=(1, 2))


def test_a_scene_file_that_is_not_one_is_refused_by_name(tmp_path):
    (tmp_path / "short.vorla").write_bytes(b"not a scene")
    with pytest.raises(ValueError, match="short.vorla"):
        vorla3d.Curve.from_scene(str(tmp_path / "short.vorla"))
    with pytest.raises(ValueError, match="gone.vorla"):
        vorla3d.Curve.from_scene(str(tmp_path / "gone.vorla"))


def test_a_curve_meeting_itself_is_a_knot_object_that_says_why():
    knot = vorla3d.Curve(frequency=(3, 2, 7), phase=(0, 0, 0)).knot()
    assert not knot.is_knot and knot.status == "meets-itself"
    assert knot.name is None and "strands on each other" in knot.reason


@pytest.mark.parametrize(
    "frequency, phase",
    [((3, 2, 7), (40.107, 11.459, 0)), ((3, 4, 5), (17, 54, 0)), ((2, 5, 7), (18.75, 111.25, 0))],
)
def test_lissajous_curves_are_named_as_the_command_line_names_them(cli, frequency, phase):
    printed = subprocess.run(
        # The command line's amplitudes are percent of the unit size.
        [cli, "knot", "--json", "--frequency", ",".join(map(str, frequency)),
         "--phase", ",".join(map(str, phase)), "--amplitude", "100,100,100"],
        check=True, capture_output=True, text=True,
    ).stdout
    curve = vorla3d.Curve(frequency=frequency, phase=phase)
    knot = curve.knot()
    assert knot.name == json.loads(printed)["identity"]["text"]
    assert json.loads(knot.to_json()) == json.loads(printed)
    # The same curve as points: the same name.
    assert vorla3d.identify(curve.points(3000)).name == knot.name


def test_knot_gives_names_codes_and_invariants():
    knot = vorla3d.Curve(frequency=(3, 2, 7), phase=(40.107, 11.459, 0)).knot()
    assert (knot.rolfsen, knot.dt, knot.census, knot.mirror) == ("5_2", "5a_1", "5ah_1", False)
    assert (knot.crossings, knot.simplified_crossings) == (7, 5)
    assert knot.alexander == [2, -3, 2] and knot.determinant == 7
    assert knot.volume == pytest.approx(2.828122, abs=1e-6)
    assert len(knot.pd_code) == 5 and sorted(s for x in knot.pd_code for s in x) == sorted(
        list(range(1, 11)) * 2
    )
    assert len(knot.gauss_code) == 14 and len(knot.simplified_gauss_code) == 10
    assert (2, 1) in knot.jones and (-6, 0, -1) in knot.homfly
    assert knot.candidates == ["5_2"]


@pytest.mark.parametrize(
    "points", [torus_knot(2, 3), FIGURE_EIGHT, torus_knot(3, 4)], ids=["3_1", "4_1", "8_19"]
)
def test_to_regina_gives_a_link_with_our_homfly(points):
    regina = pytest.importorskip("regina")
    knot = vorla3d.identify(points)
    link = knot.to_regina()
    assert isinstance(link, regina.Link) and link.size() == knot.simplified_crossings
    ours = json.loads(knot.to_json())["identity"]["homfly"]["regina"]
    assert link.homfly().str("x", "y") == ours


def test_the_unknot_goes_to_regina_as_a_circle():
    regina = pytest.importorskip("regina")
    link = vorla3d.identify(CIRCLE).to_regina()
    assert link.size() == 0 and link.countComponents() == 1


def test_points_reach_numpy_without_a_copy():
    curve = vorla3d.Curve(frequency=(3, 2, 7), phase=(40, 11, 0), amplitude=(1, 2, 3))
    points = curve.points(1000)
    assert points.shape == (1000, 3) and points.dtype == np.float64
    assert not points.flags["OWNDATA"] and points.base is not None
    t = 2 * math.pi * 10 / 1000
    assert points[10] == pytest.approx(
        [math.cos(3 * t + math.radians(40)), 2 * math.cos(2 * t + math.radians(11)),
         3 * math.cos(7 * t)]
    )
    with pytest.raises(ValueError, match="n: 0 points"):
        curve.points(0)


def test_phase_map_covers_the_torus():
    phase_map = vorla3d.Curve(frequency=(2, 3, 5)).phase_map()
    assert phase_map["frequency"] == (2, 3, 5)
    assert sum(c["area"] for c in phase_map["chambers"]) == pytest.approx(1.0)
    assert sum(t["area"] for t in phase_map["types"]) == pytest.approx(1.0)
    names = [t["name"] for t in phase_map["types"]]
    assert "5_2" in names and "6_1" in names
    assert phase_map["chambers"][0]["pieces"][0].shape[1] == 2
    with pytest.raises(ValueError, match="coprime"):
        vorla3d.Curve(frequency=(2, 4, 5)).phase_map()


def test_census_is_the_command_lines_and_reads_back(cli, tmp_path):
    census = vorla3d.census(5, threads=2)
    names = [t.name for t in census]
    assert names[0] == "unknot" and "5_2" in names and "8_21" in names
    printed = subprocess.run(
        [cli, "knot", "--census", "--max-frequency", "5", "--json"],
        check=True, capture_output=True, text=True,
    ).stdout
    (tmp_path / "census.json").write_text(printed)
    assert vorla3d.read_census(tmp_path / "census.json") == census
    assert census.types[1].curve().knot().name == census.types[1].name
    assert census.version and census.max_frequency == 5
    data = json.loads(printed)
    data["types"][1]["frequency"][0] = 2.5
    (tmp_path / "edited.json").write_text(json.dumps(data))
    with pytest.raises(ValueError, match=r"edited.json: .*type 2 .*frequency: 2.5 is not a whole"):
        vorla3d.read_census(tmp_path / "edited.json")
    (tmp_path / "bad.json").write_text("{}")
    with pytest.raises(ValueError, match="bad.json: not a census"):
        vorla3d.read_census(tmp_path / "bad.json")


def test_chirality_is_a_word_with_its_reason_beside_it():
    five_two = vorla3d.Curve(frequency=(3, 2, 7), phase=(40.107, 11.459, 0)).knot()
    assert five_two.chirality == "chiral"
    assert five_two.chirality_reason.startswith("chiral: ")
    figure_eight = vorla3d.identify(FIGURE_EIGHT)
    assert figure_eight.name == "4_1" and figure_eight.chirality == "amphichiral"
    assert vorla3d.Curve().knot().chirality is None


def test_version_names_and_a_clean_namespace():
    assert vorla3d.__version__ and vorla3d.__version__[0].isdigit()
    public = {name for name in dir(vorla3d) if not name.startswith("_")}
    assert not public & {"json", "os", "stat", "dataclasses", "List", "Optional", "Tuple"}
    assert set(vorla3d.__all__) <= public
    census = vorla3d.census(5, threads=2)
    assert census["5_2"].name == "5_2" and "5_2" in census
    with pytest.raises(KeyError, match="frequencies up to 5"):
        census["7_4"]


def test_ctrl_c_stops_a_census_with_keyboard_interrupt():
    timer = threading.Timer(0.5, lambda: os.kill(os.getpid(), signal.SIGINT))
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            vorla3d.census(12, threads=1)
    finally:
        timer.cancel()


def test_ctrl_c_stops_identify_within_a_second():
    # A million-point curve takes far longer than a second to name.
    t = np.linspace(0.0, 2.0 * math.pi, 3_000_000, endpoint=False)
    points = np.stack([np.cos(3 * t), np.cos(2 * t + 0.7), np.cos(7 * t + 0.2)], axis=1)
    timer = threading.Timer(0.5, lambda: os.kill(os.getpid(), signal.SIGINT))
    started = time.monotonic()
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            vorla3d.identify(points)
    finally:
        timer.cancel()
    assert time.monotonic() - started < 1.5


@pytest.mark.parametrize("threads", [-1, 1025, 10**6])
def test_census_threads_outside_the_command_lines_bounds_are_refused(threads):
    with pytest.raises(ValueError, match="threads: .*1 to 1024"):
        vorla3d.census(5, threads=threads)


def test_read_census_refuses_what_is_not_an_ordinary_file(tmp_path):
    fifo = tmp_path / "census.fifo"
    os.mkfifo(fifo)
    for path in (fifo, "/dev/zero", tmp_path):
        with pytest.raises(ValueError, match="not an ordinary file"):
            vorla3d.read_census(path)


def test_table_drawing_geometry_matches_the_json():
    knot = vorla3d.Curve(frequency=(3, 2, 7), phase=(40.107, 11.459, 0)).knot()
    drawing = knot.table_drawing
    assert drawing["crossings"].shape == (5, 2)
    assert len(drawing["strands"]) == 5
    assert all(strand.ndim == 2 and strand.shape[1] == 2 for strand in drawing["strands"])
    assert np.abs(drawing["crossings"]).max() <= 1.0
    # Each strand runs from a crossing to a crossing.
    ends = {tuple(np.round(s[i], 9)) for s in drawing["strands"] for i in (0, -1)}
    assert ends <= {tuple(np.round(c, 9)) for c in drawing["crossings"]}
    data = json.loads(knot.to_json())["table_drawing"]
    assert np.allclose(data["crossings"], drawing["crossings"], atol=1e-8)
    assert vorla3d.identify(CIRCLE).table_drawing is None


def test_pictures_for_notebooks():
    curve = vorla3d.Curve(frequency=(3, 2, 7), phase=(40.107, 11.459, 0))
    knot = curve.knot()
    assert "<svg" in knot.table_svg() and "<svg" in knot._repr_svg_()
    assert "5_2" in knot._repr_html_()
    assert vorla3d.identify(CIRCLE).table_svg() is None
    image = curve.render(120, 80)
    assert image.shape == (80, 120, 3) and image.dtype == np.uint8 and image.max() > 0
    assert curve._repr_png_().startswith(b"\x89PNG")


def test_every_public_name_is_documented():
    for name in vorla3d.__all__:
        assert getattr(vorla3d, name).__doc__, name
    for cls in (vorla3d.Curve, vorla3d.Knot):
        for attribute in dir(cls):
            if not attribute.startswith("__"):
                assert getattr(cls, attribute).__doc__, f"{cls.__name__}.{attribute}"


def test_census_files_follow_their_schema_and_columns(cli):
    jsonschema = pytest.importorskip("jsonschema")
    schema_path = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "census.schema.json")
    with open(schema_path, encoding="utf-8") as file:
        schema = json.load(file)
    jsonschema.Draft202012Validator.check_schema(schema)
    printed = subprocess.run(
        [cli, "knot", "--census", "--max-frequency", "6", "--json"],
        check=True, capture_output=True, text=True,
    ).stdout
    jsonschema.validate(json.loads(printed), schema)
    csv = subprocess.run(
        [cli, "knot", "--census", "--max-frequency", "4", "--csv"],
        check=True, capture_output=True, text=True,
    ).stdout.splitlines()
    # The columns scripts rely on: only ever added at the end.
    assert csv[0] == ("name,crossings,alexander,determinant,candidates,fx,fy,fz,dx,dy,dz,margin,"
                      "chambers,area,version,max_frequency")
    assert all(line.endswith(",4") for line in csv[1:])



TREFOIL = dict(frequency=(2, 3, 2), phase=(30, 0, 112.5), amplitude=(1, 1, 1.08239),
               z_terms=[(0.83548, 1, 150)])


def test_z_terms_give_the_knot_the_command_line_gives_and_its_scene(cli, tmp_path):
    curve = vorla3d.Curve(**TREFOIL)
    assert curve.z_terms == ((0.83548, 1.0, 150.0),)
    printed = subprocess.run(
        [cli, "knot", "--json", "--frequency", "2,3,2", "--phase", "30,0,112.5",
         "--amplitude", "100,100,108.239", "--z-term", "83.548,1,150"],
        check=True, capture_output=True, text=True,
    ).stdout
    knot = curve.knot()
    assert knot.name == "3_1" == json.loads(printed)["identity"]["text"]
    # Its points are the same knot, and the mirror image is told apart.
    assert vorla3d.identify(curve.points(3000)).name == "3_1"
    assert vorla3d.identify(mirrored(curve.points(3000))).name == "mirror image of 3_1"
    # A scene with terms, as fourier-search writes it.
    scene = tmp_path / "trefoil.vorla"
    subprocess.run([cli, "fourier-search", "3_1", "--scene", str(scene)], check=True,
                   capture_output=True)
    assert vorla3d.Curve.from_scene(str(scene)).knot().name == "3_1"
    damaged = scene.read_bytes()[:-1]
    (tmp_path / "damaged.vorla").write_bytes(damaged)
    with pytest.warns(UserWarning, match="cut short"):
        assert vorla3d.Curve.from_scene(str(tmp_path / "damaged.vorla")).z_terms == ()


@pytest.mark.parametrize(
    "z_terms, reason",
    [([(1, 2.5, 0)], "z_terms\\[0\\]: the frequency 2.5 is not a whole number from 1"),
     ([(1, 0, 0)], "the frequency 0 is not a whole number from 1"),
     ([(math.nan, 1, 0)], "the amplitude and the phase must be finite numbers"),
     ([(1, 1)], "expected \\(amplitude, frequency, phase\\)"),
     ([(1, 1, 0)] * 5, "at most 4 terms, got 5")],
)
def test_bad_z_terms_raise_value_error_naming_the_term(z_terms, reason):
    with pytest.raises(ValueError, match=reason):
        vorla3d.Curve(z_terms=z_terms)
