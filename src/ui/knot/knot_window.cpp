#include "ui/knot/knot_window.h"
#include "ui/common/user_language.h"

#include "diagram/diagram_module.h"
#include "knot/analysis/knot_answers.h"
#include "knot/module/knot_module.h"
#include "knot/words/knot_explanation.h"
#include "ui/common/engine_modules.h"

#include <cmath>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace vorla {

namespace {

constexpr double kDiagramPoints = 200.0; // side of the picture, in pixels at scale 1

struct AnalysisWithDiagram {
    KnotAnalysis analysis;
    QByteArray diagramPng;
    QByteArray tablePng;
    bool tablePending = false; // the table drawing follows (DrawTableLater)
    std::string missing;       // why a module did not load, when one did not
};

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

AnalysisWithDiagram WithPictures(KnotAnalysis analysis, double devicePixelRatio,
                                 const EngineModules& modules) {
    const Result<const DiagramModule*> diagrams = modules.Diagrams();
    if (!diagrams)
        return {std::move(analysis), {}, {}, false, diagrams.error()};
    // The name and the projection never wait for the table drawing's layout.
    const KnotPictures pictures = (*diagrams)->drawKnotPictures(
        analysis, kDiagramPoints, devicePixelRatio, TableLayoutWait::Later);
    return {std::move(analysis),
            Bytes(pictures.projection),
            Bytes(pictures.table),
            pictures.tablePending,
            {}};
}

// The analysis off the window's thread, where the knot module is loaded.
AnalysisWithDiagram AnalyseWithModules(const KnotCurve& curve, double devicePixelRatio,
                                       KnotAnswers& answers, const EngineModules& modules) {
    const Result<const KnotModule*> knots = modules.Knots();
    if (!knots) {
        AnalysisWithDiagram checked = WithPictures(CheckCurve(curve), devicePixelRatio, modules);
        checked.missing = knots.error();
        return checked;
    }
    return WithPictures(AnalyzeKnotWith((*knots)->solve, curve, &answers), devicePixelRatio,
                        modules);
}

// A picture from PNG bytes at the window's pixel ratio; none when there are
// no bytes or they do not read.
bool ShowPng(QLabel* label, const QByteArray& png, double devicePixelRatio) {
    QPixmap picture;
    if (png.isEmpty() || !picture.loadFromData(png, "PNG")) {
        label->clear();
        label->hide();
        return false;
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    label->setPixmap(picture);
    label->show();
    return true;
}

QLabel* PictureLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->hide();
    return label;
}

// A diagram on the white page the exports use, framed so that it reads as
// a page on a dark window too.
QLabel* DiagramLabel(QWidget* parent) {
    QLabel* label = PictureLabel(parent);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QLabel* ReportLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMinimumWidth(200);
    return label;
}

} // namespace

// Named as the View menu names the view that looks along the same axis.
QString KnotWindow::ProjectionCaption(int axis) {
    switch (axis) {
    case 0:
        return tr("The curve seen from the side (along the x axis)");
    case 1:
        return tr("The curve seen from the top (along the y axis)");
    default:
        return tr("The curve seen from the front (along the z axis)");
    }
}

KnotWindow::KnotWindow(std::shared_ptr<KnotAnswers> answers,
                       std::shared_ptr<const EngineModules> modules, QWidget* parent)
    : QWidget(parent, Qt::Window), m_answers(std::move(answers)), m_modules(std::move(modules)) {
    setWindowTitle(tr("Vorla 3D | knot"));
    // The curve and which knot beside the picture, the numbers below; all of
    // it scrolls when the screen is short.
    auto* page = new QWidget;
    m_top = ReportLabel(page);
    m_table = DiagramLabel(page);
    m_tableCaption = PictureLabel(page);
    m_tableCaption->setText(tr("The knot as a table draws it"));
    m_diagram = DiagramLabel(page);
    m_diagramCaption = PictureLabel(page);
    m_bottom = ReportLabel(page);
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(m_table);
    pictures->addWidget(m_tableCaption);
    pictures->addWidget(m_diagram);
    pictures->addWidget(m_diagramCaption);
    pictures->addStretch();
    m_upper = new QBoxLayout(QBoxLayout::LeftToRight);
    m_upper->addWidget(m_top, 1);
    m_upper->addLayout(pictures);
    auto* column = new QVBoxLayout(page);
    column->addLayout(m_upper);
    column->addWidget(m_bottom);
    column->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    // Narrow, the text wraps and the pictures go below it: never a
    // horizontal scroll bar.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    resize(sizeHint());
    m_workingNote.setSingleShot(true);
    m_workingNote.setInterval(100);
    connect(&m_workingNote, &QTimer::timeout, this, [this] {
        m_top->setText(tr("<p>Working out which knot this is...</p>"));
        for (QLabel* picture : {m_table, m_tableCaption, m_diagram, m_diagramCaption})
            picture->hide();
        m_bottom->clear();
    });
}

void KnotWindow::Analyse(const KnotCurve& curve) {
    // An analysis still running finishes in the thread pool; its curve is
    // no longer shown, so its result goes with its watcher.
    if (m_running) {
        m_running->disconnect(this);
        m_running->deleteLater();
        m_running = nullptr;
    }
    // A chamber or diagram worked out before is shown at once: a drag across
    // the phase map follows the pointer.
    const double ratio = devicePixelRatioF();
    if (std::optional<KnotAnalysis> known = AnalyzeKnotIfKnown(curve, *m_answers)) {
        m_workingNote.stop();
        const AnalysisWithDiagram shown = WithPictures(std::move(*known), ratio, *m_modules);
        ShowAnalysis(shown.analysis, shown.diagramPng, shown.tablePng);
        ShowMissing(shown.missing);
        if (shown.tablePending)
            DrawTableLater(shown.analysis);
        return;
    }
    auto* watcher = new QFutureWatcher<AnalysisWithDiagram>(this);
    m_running = watcher;
    connect(watcher, &QFutureWatcher<AnalysisWithDiagram>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_running = nullptr;
        m_workingNote.stop();
        const AnalysisWithDiagram result = watcher->result();
        ShowAnalysis(result.analysis, result.diagramPng, result.tablePng);
        ShowMissing(result.missing);
        if (result.tablePending)
            DrawTableLater(result.analysis);
    });
    watcher->setFuture(QtConcurrent::run([curve, ratio, answers = m_answers, modules = m_modules] {
        return AnalyseWithModules(curve, ratio, *answers, *modules);
    }));
    if (!m_workingNote.isActive())
        m_workingNote.start();
}

void KnotWindow::DrawTableLater(const KnotAnalysis& analysis) {
    if (m_drawingTable) {
        m_drawingTable->disconnect(this);
        m_drawingTable->deleteLater();
    }
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    m_drawingTable = watcher;
    const std::shared_ptr<const KnotAnswer> answer = analysis.answer;
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, answer] {
        watcher->deleteLater();
        m_drawingTable = nullptr;
        if (answer != m_shownAnswer)
            return; // another knot is shown by now
        m_tableCaption->setVisible(ShowPng(m_table, watcher->result(), devicePixelRatioF()));
        emit analysisShown();
    });
    const double ratio = devicePixelRatioF();
    watcher->setFuture(QtConcurrent::run([analysis, ratio, modules = m_modules] {
        const Result<const DiagramModule*> diagrams = modules->Diagrams();
        if (!diagrams)
            return QByteArray();
        return Bytes((*diagrams)->drawTablePicture(analysis, kDiagramPoints, ratio));
    }));
}

void KnotWindow::ShowMissing(const std::string& missing) {
    if (missing.empty())
        return;
    m_top->setText(QStringLiteral("<p>") +
                   tr("Which knot this is was not worked out: %1.")
                       .arg(QString::fromStdString(missing).toHtmlEscaped()) +
                   QStringLiteral("</p>") + m_top->text());
}

void KnotWindow::ShowAnalysis(const KnotAnalysis& analysis, const QByteArray& diagramPng,
                              const QByteArray& tablePng) {
    const QString html = QString::fromStdString(KnotExplanationHtml(analysis, KnotWording()));
    const qsizetype split = html.indexOf(QLatin1String(kDiagramPlaceholder));
    m_top->setText(split < 0 ? html : html.left(split));
    m_bottom->setText(split < 0 ? QString() : html.mid(split));
    const double ratio = devicePixelRatioF();
    m_shownAnswer = split < 0 ? nullptr : analysis.answer;
    m_tableCaption->setVisible(ShowPng(m_table, split < 0 ? QByteArray() : tablePng, ratio));
    const bool projection = ShowPng(m_diagram, split < 0 ? QByteArray() : diagramPng, ratio);
    if (projection)
        m_diagramCaption->setText(ProjectionCaption(analysis.diagram->axis));
    m_diagramCaption->setVisible(projection);
    emit analysisShown();
}

void KnotWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Text of at least 300 points beside 200-point pictures, or one column.
    constexpr int kWideEnough = 560;
    m_upper->setDirection(width() >= kWideEnough ? QBoxLayout::LeftToRight
                                                 : QBoxLayout::TopToBottom);
}

bool KnotWindow::picturesBeside() const {
    return m_upper->direction() == QBoxLayout::LeftToRight;
}

void KnotWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

QString KnotWindow::text() const {
    QString captions;
    for (const QLabel* caption : {m_tableCaption, m_diagramCaption})
        if (!caption->isHidden())
            captions += caption->text() + QLatin1Char('\n');
    return QTextDocumentFragment::fromHtml(m_top->text()).toPlainText() + QLatin1Char('\n') +
           captions + QTextDocumentFragment::fromHtml(m_bottom->text()).toPlainText();
}

bool KnotWindow::showsTableDrawing() const {
    return !m_table->isHidden() && !m_table->pixmap().isNull();
}

bool KnotWindow::showsDiagram() const {
    return !m_diagram->isHidden() && !m_diagram->pixmap().isNull();
}

} // namespace vorla
