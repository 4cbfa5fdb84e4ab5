#pragma once

#include "knot/census/phase_map.h"
#include "ui/knot/phase_map_view.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace vorla {

class EngineModules;
class KnotAnswers;

// View > Phase map: the chambers of the (dx, dy) torus of the curve's
// frequencies, coloured by knot type, with the curve's phases as a dot.
// Clicking a chamber moves the phases to its interior point; dragging the
// dot moves them continuously; the dot turns red where strands meet or
// nearly meet. The wheel zooms, the middle button pans. The map and the knot types are worked out
// off the GUI thread; a newer curve replaces one still being worked on.
class PhaseMapWindow : public QWidget, private PhaseMapViewOwner {
    Q_OBJECT
public:
    // `answers`: what was worked out before, shared with the knot window.
    // `modules`: the knot module identifies the chambers.
    PhaseMapWindow(std::shared_ptr<KnotAnswers> answers,
                   std::shared_ptr<const EngineModules> modules, QWidget* parent = nullptr);
    ~PhaseMapWindow() override;

    // The curve's frequencies and phases (degrees), as the settings hold them.
    // `zTerms`: how many extra terms of z the curve has; the map is of the
    // Lissajous curves without them, and says so.
    void ShowCurve(const std::array<double, 3>& frequency, const std::array<double, 3>& phase,
                   std::size_t zTerms = 0);

    bool busy() const { return !m_running.isNull(); }
    const PhaseMap* map() const override { return m_map.get(); }
    // Why there is no map ("needs whole, pairwise coprime frequencies"), or empty.
    QString note() const override { return m_note; }
    // The dot, as the map shows it (dz moved to 0), when there is a map.
    std::optional<PhasePoint> dot() const override;
    // The strands meet or nearly meet at the dot's phases, as the knot
    // window says (StrandsMeetOrNearlyMeet): the dot is red.
    bool dotOnWall() const override;
    // The line under the map: the chamber under the pointer, or the dot's.
    QString chamberLine() const override;
    // The part of the map in view, in degrees: (dx, dy) of its lower left
    // corner and its side (360 when the whole map shows).
    QRectF viewedPhases() const;
    // Where a phase of the map lies in this window.
    QPoint PointOf(PhasePoint phase) const;
    QWidget* view() const;
    QSize sizeHint() const override { return {900, 680}; }
    // No taller than a window this wide needs for its square map.
    QSize Fitted(QSize size) const;

signals:
    // dx and dy to set (dz stays); `dragging` while the dot is being dragged,
    // so that a drag makes one step.
    void phasesChosen(double dx, double dy, bool dragging);
    void dragFinished();
    void mapShown();
    // Closed by its title bar (not minimised, not hidden by the program).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Start(const std::array<int, 3>& n);
    void Choose(PhasePoint onMap, bool dragging) override;
    int ChamberAt(PhasePoint onMap) const override;
    void ShowChamberLine(const QString& line) override;
    void FinishDrag() override;
    void Shown(std::shared_ptr<const PhaseMap> map, bool identified);
    // What the line under the map says of the chamber at a phase of the map.
    QString DescribeChamberAt(PhasePoint onMap) const override;
    // Keys: the arrows move the dot, Page Up and Down go to the next chamber.
    void MoveDotBy(double ddx, double ddy) override;
    void StepToNextChamber(int direction) override;

    PhaseMapView* m_view = nullptr;
    std::shared_ptr<KnotAnswers> m_answers;
    std::shared_ptr<const EngineModules> m_modules;
    QString m_missing; // why the chambers' knots are not known, when the knot module is missing
    std::shared_ptr<const PhaseMap> m_map;
    std::unique_ptr<ChamberLocator> m_locator;
    std::array<int, 3> m_frequency{};
    std::array<double, 3> m_phase{};
    QString m_note;
    std::size_t m_zTerms = 0;
    QPointer<QFutureWatcherBase> m_running;
    QLabel* m_chamberLine = nullptr;
};

} // namespace vorla
