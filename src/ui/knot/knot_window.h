#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class QBoxLayout;
class QLabel;

namespace vorla {

struct KnotAnalysis;
struct KnotCurve;
class EngineModules;
class KnotAnswers;
struct KnotAnswer;

// The knot window: what the knot module says of the curve in the settings
// window, refreshed whenever the settings are applied, in sections a class
// can read, with small pictures of the knot: as a table draws it, and the
// curve seen along its projection's axis. Not modal. The
// analysis runs off the GUI thread, so that large knots never freeze the
// windows; a newer curve replaces one still being analysed.
class KnotWindow : public QWidget {
    Q_OBJECT
public:
    // `answers`: what was worked out before, shared with the phase map.
    // `modules`: the knot and diagram modules work out the knot and draw it.
    KnotWindow(std::shared_ptr<KnotAnswers> answers, std::shared_ptr<const EngineModules> modules,
               QWidget* parent = nullptr);

    void Analyse(const KnotCurve& curve);
    // Whether an analysis is still running (its name not shown yet).
    bool analysing() const { return !m_running.isNull(); }
    // Whether an analysis, or the table drawing that follows it, is still
    // being worked out.
    bool busy() const { return analysing() || !m_drawingTable.isNull(); }
    // The analysis with its pictures as PNG bytes (empty when there is none):
    // the curve's projection, and the knot as a table draws it.
    void ShowAnalysis(const KnotAnalysis& analysis, const QByteArray& diagramPng,
                      const QByteArray& tablePng = {});
    // What the window says, as plain text.
    QString text() const;
    // Whether it shows a picture of the curve's projection.
    bool showsDiagram() const;
    // Whether it shows the knot as a table draws it.
    bool showsTableDrawing() const;
    // Whether the pictures stand beside the text (a wide window) or below it.
    bool picturesBeside() const;
    QSize sizeHint() const override { return {640, 620}; }
    // The caption of the curve's projection along axis 0, 1 or 2 (x, y, z).
    static QString ProjectionCaption(int axis);

signals:
    void analysisShown();
    // Closed by its title bar (not minimised, not hidden by the program).
    void closed();

protected:
    // Lays out and draws the table drawing off the window's thread, and
    // shows it if the knot is still shown then.
    void DrawTableLater(const KnotAnalysis& analysis);
    // Says why the knot was not worked out, when a module did not load.
    void ShowMissing(const std::string& missing);
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_top = nullptr;     // the curve and which knot
    QLabel* m_diagram = nullptr; // the curve's projection
    QLabel* m_diagramCaption = nullptr;
    QLabel* m_table = nullptr; // the knot as a table draws it
    QLabel* m_tableCaption = nullptr;
    QLabel* m_bottom = nullptr;    // strands and polynomials
    QBoxLayout* m_upper = nullptr; // the text and the pictures
    std::shared_ptr<KnotAnswers> m_answers;
    std::shared_ptr<const EngineModules> m_modules;
    QPointer<QFutureWatcherBase> m_running; // a child of this window
    QPointer<QFutureWatcherBase> m_drawingTable;
    std::shared_ptr<const KnotAnswer> m_shownAnswer; // whose table drawing is due
    QTimer m_workingNote; // says "working" when an analysis takes a while
};

} // namespace vorla
