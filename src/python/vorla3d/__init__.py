"""Vorla 3D for Python: Lissajous curves and the knots they make, named exactly.

    >>> import vorla3d
    >>> curve = vorla3d.Curve(frequency=(3, 2, 7), phase=(40, 11, 0))
    >>> curve.knot().name
    '5_2'
    >>> vorla3d.identify(curve.points(2000)).name
    '5_2'

Curve: a Lissajous curve, its points, knot, phase map and picture.
identify: the knot of any closed curve given as points.
census, read_census: every knot type up to a largest frequency.
"""

# The module's own names only: what it needs is imported under a leading
# underscore, so that dir(vorla3d) lists what a researcher uses.
import dataclasses as _dataclasses
import json as _json
import os as _os
import stat as _stat
import typing as _typing

from ._engine import Curve, Knot, identify  # noqa: F401
from . import _engine

__all__ = ["Curve", "Knot", "identify", "census", "read_census", "Census", "CensusType"]
__version__: str = _engine.__version__  #: of the program and its census files


@_dataclasses.dataclass(frozen=True)
class CensusType:
    """One knot type of a census, as `vorla3d-cli knot --census --json` lists it."""

    name: str  #: "5_2", "mirror image of 7_4", candidates, ...
    homfly: str  #: the HOMFLY-PT polynomial as Regina prints it
    simplified_crossings: int
    alexander: _typing.List[int]  #: coefficients, lowest power first
    determinant: _typing.Optional[int]
    volume: _typing.Optional[float]  #: hyperbolic volume; None when there is none
    candidates: _typing.List[str]  #: every name its invariants allow
    frequency: _typing.Tuple[int, int, int]  #: the smallest frequencies that give it
    phase: _typing.Tuple[float, float, float]  #: degrees, deep inside its chamber
    margin: float  #: degrees from that phase to the nearest wall
    chambers: int  #: chambers of it over every triple
    area: float  #: its share of phase space, each triple's torus counting 1

    def curve(self) -> Curve:
        """The curve at the type's representative frequencies and phases."""
        return Curve(frequency=self.frequency, phase=self.phase)


@_dataclasses.dataclass(frozen=True)
class Census:
    """Every knot type among pairwise coprime frequencies up to `max_frequency`.

    Iterating gives the types (CensusType), simplest first."""

    max_frequency: int
    triples: int
    chambers: int
    other_area: float  #: chambers whose curve is flat, not a knot
    unidentified_chambers: int  #: diagrams too large to analyse
    unidentified_area: float
    types: _typing.List[CensusType]
    version: str = ""  #: of the program that made it

    def __iter__(self) -> _typing.Iterator[CensusType]:
        return iter(self.types)

    def __len__(self) -> int:
        return len(self.types)

    def __getitem__(self, name: str) -> CensusType:
        """The type of that name ("7_4", "mirror image of 7_4"); KeyError saying
        the census's bound when it holds none."""
        for t in self.types:
            if t.name == name:
                return t
        raise KeyError(f"{name!r}: no type of that name among frequencies up to "
                       f"{self.max_frequency}")

    def __contains__(self, name: object) -> bool:
        return any(t.name == name for t in self.types)

    @staticmethod
    def from_json(text: str, source: str = "census") -> "Census":
        """The census in a JSON text as `vorla3d-cli knot --census --json` writes it.
        ValueError naming the first field or record that does not hold."""
        _engine._check_census(text, source)
        try:
            data = _json.loads(text)
            types = [
                CensusType(
                    name=t["name"],
                    homfly=t["homfly"],
                    simplified_crossings=int(t["simplified_crossings"]),
                    alexander=[int(c) for c in t["alexander"]],
                    determinant=t["determinant"],
                    volume=t["volume"],
                    candidates=list(t["candidates"]),
                    frequency=tuple(int(f) for f in t["frequency"]),
                    phase=tuple(float(p) for p in t["phase"]),
                    margin=float(t["margin"]),
                    chambers=int(t["chambers"]),
                    area=float(t["area"]),
                )
                for t in data["types"]
            ]
            return Census(
                max_frequency=int(data["max_frequency"]),
                triples=int(data["triples"]),
                chambers=int(data["chambers"]),
                other_area=float(data["other_area"]),
                unidentified_chambers=int(data["unidentified_chambers"]),
                unidentified_area=float(data["unidentified_area"]),
                types=types,
                version=str(data.get("version", "")),
            )
        except (ValueError, KeyError, TypeError) as error:
            raise ValueError(f"{source}: not a census as vorla3d-cli writes it ({error!r})") from None


def census(max_frequency: int = 7, threads: int = 0) -> Census:
    """Every knot type among pairwise coprime frequencies up to `max_frequency`
    (dz = 0), exactly: each chamber of each triple's phase torus analysed once.
    `threads` 0 uses every core. The GIL is released while it works; Ctrl+C
    stops it with KeyboardInterrupt. The census up to 7 takes seconds, up to 10
    about a minute on two cores."""
    return Census.from_json(_engine._census_json(int(max_frequency), int(threads)))


def read_census(path: "_os.PathLike[str] | str") -> Census:
    """A census file as `vorla3d-cli knot --census --json` writes it.
    ValueError for what is not an ordinary file (a FIFO, a device, a folder),
    before anything is read from it."""
    name = _os.fspath(path)
    # Opened without blocking, so that a FIFO with no writer is refused
    # rather than waited on, and checked before it is read.
    fd = _os.open(name, _os.O_RDONLY | _os.O_NONBLOCK | getattr(_os, "O_CLOEXEC", 0))
    try:
        if not _stat.S_ISREG(_os.fstat(fd).st_mode):
            raise ValueError(f"{name}: not an ordinary file")
        with _os.fdopen(fd, encoding="utf-8") as file:
            fd = -1
            return Census.from_json(file.read(), name)
    finally:
        if fd >= 0:
            _os.close(fd)
