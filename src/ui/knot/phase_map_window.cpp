#include "ui/knot/phase_map_window.h"

#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_answers.h"
#include "knot/module/knot_module.h"
#include "knot/notation.h"
#include "scene/number_text.h"
#include "ui/common/engine_modules.h"
#include "ui/common/user_language.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <numeric>

namespace vorla {

namespace {

// Maps of frequencies up to this are cut on the GUI thread (under 10 ms).
constexpr int kQuickChambers = 24;

double Wrap(double degrees) {
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}

} // namespace

PhaseMapWindow::PhaseMapWindow(std::shared_ptr<KnotAnswers> answers,
                               std::shared_ptr<const EngineModules> modules, QWidget* parent)
    : QWidget(parent, Qt::Window), m_answers(std::move(answers)), m_modules(std::move(modules)) {
    setWindowTitle(tr("Vorla 3D | phase map"));
    m_view = new PhaseMapView(this, this);
    m_view->setToolTip(
        tr("Each chamber between the walls (where strands meet) holds one knot type.\n"
           "Click a chamber to move the phases into it; drag the dot to move them.\n"
           "Arrow keys move the dot, Page Up and Down go to the next chamber;\n"
           "the wheel zooms, the middle button pans, Home shows the whole map."));
    m_chamberLine = new QLabel(this);
    m_chamberLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_chamberLine->setWordWrap(true);
    m_chamberLine->setContentsMargins(12, 0, 12, 6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_chamberLine);
    resize(900, 680);
}

PhaseMapWindow::~PhaseMapWindow() = default;

void PhaseMapWindow::ShowCurve(const std::array<double, 3>& frequency,
                               const std::array<double, 3>& phase, std::size_t zTerms) {
    m_phase = phase;
    m_zTerms = zTerms;
    m_chamberLine->setText(chamberLine());
    std::array<int, 3> n{};
    bool usable = true;
    for (std::size_t i = 0; i < 3; ++i) {
        usable = usable && frequency[i] == std::floor(frequency[i]) && frequency[i] >= 1 &&
                 frequency[i] <= kMaxChamberFrequency;
        n[i] = usable ? int(frequency[i]) : 0;
    }
    usable = usable && CheckChamberFrequencies(n).ok;
    if (!usable) {
        m_map.reset();
        m_locator.reset();
        m_frequency = {};
        m_note = tr("The phase map needs whole, pairwise coprime frequencies from 1 to %1 "
                    "(now %2, %3, %4).")
                     .arg(kMaxChamberFrequency)
                     .arg(frequency[0])
                     .arg(frequency[1])
                     .arg(frequency[2]);
        m_view->MapChanged();
        return;
    }
    m_note.clear();
    if (n != m_frequency || !m_map)
        Start(n);
    m_view->update();
}

void PhaseMapWindow::Start(const std::array<int, 3>& n) {
    m_frequency = n;
    m_locator = std::make_unique<ChamberLocator>(n);
    m_map.reset();
    const bool quick = *std::max_element(n.begin(), n.end()) <= kQuickChambers;
    std::shared_ptr<const PhaseMap> chambers;
    if (quick) {
        chambers = std::make_shared<const PhaseMap>(*PhaseMapOf(n)); // n checked above
        Shown(chambers, false);
    }
    struct Identified {
        std::shared_ptr<const PhaseMap> map;
        std::string missing; // why the knot module did not load
    };
    auto* watcher = new QFutureWatcher<Identified>(this);
    m_running = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const Identified result = watcher->result();
        if (result.map->frequency != m_frequency)
            return;
        m_missing = result.missing.empty() ? QString()
                                           : tr("The knot types are not known: %1.")
                                                 .arg(QString::fromStdString(result.missing));
        Shown(result.map, result.missing.empty());
    });
    // The chambers nearest the dot first: a drag from there lands in known
    // chambers sooner.
    const double shift = m_phase[2] / n[2];
    const PhasePoint dot{Wrap(m_phase[0] - n[0] * shift), Wrap(m_phase[1] - n[1] * shift)};
    watcher->setFuture(
        QtConcurrent::run([n, chambers, dot, answers = m_answers, modules = m_modules] {
            PhaseMap map = chambers ? *chambers : *PhaseMapOf(n);
            const Result<const KnotModule*> knots = modules->Knots();
            if (knots)
                (*knots)->identifyPhaseMap(map, {}, {answers.get(), dot});
            return Identified{std::make_shared<PhaseMap>(std::move(map)), knots.error()};
        }));
    m_view->MapChanged();
}

void PhaseMapWindow::Shown(std::shared_ptr<const PhaseMap> map, bool identified) {
    m_map = std::move(map);
    m_view->MapChanged();
    m_chamberLine->setText(chamberLine());
    if (identified)
        emit mapShown();
}

std::optional<PhasePoint> PhaseMapWindow::dot() const {
    if (!m_map)
        return std::nullopt;
    // Shifting t by -dz / nz keeps the curve and brings dz to 0.
    const double shift = m_phase[2] / m_frequency[2];
    return PhasePoint{Wrap(m_phase[0] - m_frequency[0] * shift),
                      Wrap(m_phase[1] - m_frequency[1] * shift)};
}

bool PhaseMapWindow::dotOnWall() const {
    if (!m_map)
        return false;
    KnotCurve curve;
    curve.amplitude = {1, 1, 1}; // the phase margin does not depend on them
    for (std::size_t a = 0; a < 3; ++a)
        curve.frequency[a] = m_frequency[a];
    curve.phaseDegrees = m_phase;
    return StrandsMeetOrNearlyMeet(CheckCurve(curve));
}

QString PhaseMapWindow::DescribeChamberAt(PhasePoint onMap) const {
    if (!m_map || !m_locator)
        return {};
    const QString where =
        tr("dx %1°, dy %2°").arg(DecimalText(onMap.dx, 2), DecimalText(onMap.dy, 2));
    const int c = (*m_locator)(onMap);
    if (c < 0)
        return tr("%1: on a wall, where strands meet").arg(where);
    const PhaseChamber& chamber = m_map->chambers[std::size_t(c)];
    const QString type =
        m_map->identified
            ? QString::fromStdString(SubscriptedNames(PhaseMapLabel(
                  m_map->types[std::size_t(m_map->typeOf[std::size_t(c)])], KnotWording())))
            : tr("not identified yet");
    return tr("%1: %2; this chamber %3 % of the torus, phase margin %4° at its middle")
        .arg(where, type, DecimalText(100.0 * chamber.Area(), 2),
             DecimalText(chamber.inradiusDegrees, 2));
}

QString PhaseMapWindow::chamberLine() const {
    if (!m_missing.isEmpty())
        return m_missing;
    const std::optional<PhasePoint> p = dot();
    const QString line = p ? tr("The dot at %1").arg(DescribeChamberAt(*p)) : QString();
    if (m_zTerms == 0)
        return line;
    // The chambers are the Lissajous curves'; z terms move the walls.
    return tr("A map of the Lissajous curves without the curve's %n z term(s): with them the "
              "knot at the dot is the knot window's, not the map's.",
              nullptr, int(m_zTerms)) +
           (line.isEmpty() ? QString() : QStringLiteral("\n") + line);
}

QRectF PhaseMapWindow::viewedPhases() const {
    return m_view->viewed();
}

void PhaseMapWindow::MoveDotBy(double ddx, double ddy) {
    const std::optional<PhasePoint> p = dot();
    if (!p)
        return;
    // Rounded as typed values are, so that ten steps of 0.1 make 1.
    const auto round = [](double degrees) { return Wrap(std::round(degrees * 1000) / 1000); };
    Choose({round(p->dx + ddx), round(p->dy + ddy)}, false);
}

void PhaseMapWindow::StepToNextChamber(int direction) {
    const std::optional<PhasePoint> p = dot();
    if (!p || !m_locator)
        return;
    // Along dx from the dot to the first other chamber (the torus wraps).
    const int here = (*m_locator)(*p);
    constexpr double kStep = 0.01;
    for (int i = 1; i * kStep < 360.0; ++i) {
        const int c = (*m_locator)({Wrap(p->dx + direction * i * kStep), p->dy});
        if (c >= 0 && c != here) {
            Choose(m_map->chambers[std::size_t(c)].phase, false);
            return;
        }
    }
}

QPoint PhaseMapWindow::PointOf(PhasePoint phase) const {
    return m_view->mapTo(this, m_view->PointOf(phase).toPoint());
}

QSize PhaseMapWindow::Fitted(QSize size) const {
    const int below = m_chamberLine->heightForWidth(size.width());
    return {size.width(),
            std::min(size.height(), m_view->HeightForWidth(size.width()) +
                                        std::max(below, m_chamberLine->sizeHint().height()))};
}

QWidget* PhaseMapWindow::view() const {
    return m_view;
}

void PhaseMapWindow::Choose(PhasePoint onMap, bool dragging) {
    const double shift = m_phase[2] / m_frequency[2];
    emit phasesChosen(Wrap(onMap.dx + m_frequency[0] * shift),
                      Wrap(onMap.dy + m_frequency[1] * shift), dragging);
}

void PhaseMapWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

int PhaseMapWindow::ChamberAt(PhasePoint onMap) const {
    return m_locator ? (*m_locator)(onMap) : -1;
}

void PhaseMapWindow::ShowChamberLine(const QString& line) {
    m_chamberLine->setText(line);
}

void PhaseMapWindow::FinishDrag() {
    emit dragFinished();
}

} // namespace vorla
