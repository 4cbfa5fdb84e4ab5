// Presets > Find a knot...: a curve that gives the knot named by the user,
// into the fields as one undo step: the smooth table's for a knot of the
// table (a Lissajous curve, or one with z terms), else the smallest
// frequencies and phases of a Lissajous curve that give it.
#include "knot/census/knot_finder.h"
#include "knot/fourier/smooth_knot_table.h"
#include "knot/module/knot_module.h"
#include "ui/common/engine_modules.h"
#include "ui/common/user_language.h"
#include "ui/document/scene_animation.h"
#include "ui/settings_window/vorla3d_dlg.h"

namespace vorla {

namespace {

// Searched up to here: every knot of the census up to 9 is found in a few
// seconds; beyond, the command line's find takes any bound.
constexpr int kMaxFrequencySearched = 9;

} // namespace

void CVorla3DDlg::FindKnot() {
    const std::optional<QString> text = questions.askKnotName(this);
    if (!text || text->trimmed().isEmpty())
        return;
    const Wording say = KnotWording();
    const Result<KnotQuery> query =
        ParseKnotQuery(text->toStdString(), KnotNameTable::BuiltIn(), say);
    if (!query) {
        questions.Tell(this, QString::fromStdString(query.error()));
        return;
    }
    const QString name = QString::fromStdString(MatchText(query->parts, Notation::Subscripts, say));
    if (const std::vector<const SmoothKnot*> smooth = SmoothCurvesOf(*query); !smooth.empty()) {
        m_animation->Stop();
        Scene scene = m_document.scene();
        PutInScene(smooth.front()->curve, scene);
        m_document.BreakMerging();
        m_document.Change(tr("Find %1").arg(name), scene);
        return;
    }
    if (const std::optional<std::string> reason =
            WhyNotLissajous(*query, say, Notation::Subscripts)) {
        questions.Tell(this, QString::fromStdString(*reason));
        return;
    }
    const Result<const KnotModule*> knots = m_modules->Knots();
    if (!knots) {
        questions.Tell(this, QString::fromStdString(knots.error()));
        return;
    }
    const long triples = long(TriplesSmallestFirst(kMaxFrequencySearched).size());
    const std::unique_ptr<ExportProgress> progress = questions.showProgress(
        this, tr("Searching for %1").arg(query->parts.empty() ? tr("the unknot") : name),
        int(triples));
    std::optional<KnotPlace> place;
    bool stopped = false;
    VisitPhaseMaps(
        kMaxFrequencySearched,
        [&](PhaseMap& map) { (*knots)->identifyPhaseMap(map, {}, ChamberOrder{}); },
        [&](PhaseMap& map) {
            place = PlaceInPhaseMap(map, *query);
            return !place;
        },
        [&](long done, long) {
            stopped = !progress->Continue(int(done));
            return !stopped;
        });
    if (stopped)
        return;
    if (!place) {
        questions.Tell(this, tr("%1 was not found among the frequencies up to %2.")
                                 .arg(name)
                                 .arg(kMaxFrequencySearched));
        return;
    }
    m_animation->Stop();
    Scene scene = m_document.scene();
    scene.amplitude = {100.0, 100.0, 100.0};
    scene.frequency = {double(place->frequency[0]), double(place->frequency[1]),
                       double(place->frequency[2])};
    scene.phase = {ShownPhase(place->phase.dx, place->inradiusDegrees),
                   ShownPhase(place->phase.dy, place->inradiusDegrees), 0.0};
    scene.axisEnabled = {true, true, true};
    scene.zTerms = {};
    m_document.BreakMerging();
    m_document.Change(tr("Find %1").arg(name), scene);
}

} // namespace vorla
