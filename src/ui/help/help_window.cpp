#include "ui/help/help_window.h"

#include "curve/lissajous_curve.h"
#include "diagram/diagram_module.h"
#include "knot/analysis/knot_presets.h"
#include "knot/geometry/knot_curve.h"
#include "knot/module/knot_module.h"
#include "ui/common/engine_modules.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace vorla {

namespace {

constexpr int kPicturePoints = 220; // side of a picture, at scale 1

QImage PngImage(const std::vector<std::uint8_t>& bytes, double ratio) {
    QImage image;
    image.loadFromData(bytes.data(), int(bytes.size()), "PNG");
    image.setDevicePixelRatio(ratio);
    return image;
}

// The 5_2 preset's curve seen from the front, shaded from blue to orange
// along t, as the render window draws it.
QImage CurvePicture(const KnotPreset& preset, double ratio) {
    QImage image(QSize(kPicturePoints, kPicturePoints) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    LissajousCurve curve;
    curve.n = preset.frequency;
    for (std::size_t a = 0; a < 3; ++a)
        curve.phase[a] = DegreesToRadians(preset.phaseDegrees[a]);
    constexpr int kSteps = 720;
    const double half = kPicturePoints / 2.0 - 8;
    QPointF last;
    for (int i = 0; i <= kSteps; ++i) {
        const auto p = curve.Point(kTwoPi * i / kSteps);
        const QPointF point(kPicturePoints / 2.0 + half * p[0], kPicturePoints / 2.0 - half * p[1]);
        if (i > 0) {
            const double s = double(i) / kSteps;
            painter.setPen(QPen(
                QColor::fromRgbF(float(0.1 + 0.85 * s), float(0.3 + 0.2 * s), float(0.9 - 0.8 * s)),
                2.0, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(last, point);
        }
        last = point;
    }
    return image;
}

} // namespace

HelpWindow::HelpWindow(std::shared_ptr<const EngineModules> modules, QWidget* parent)
    : QWidget(parent, Qt::Window), m_modules(std::move(modules)) {
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(false);
    m_browser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_browser->setLineWrapMode(QTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(620, 640);
}

void HelpWindow::ShowPage(Page page) {
    m_page = page;
    if (page == Page::Guide) {
        AddGuidePictures();
        setWindowTitle(tr("Guide - Vorla 3D"));
        m_browser->setHtml(GuideHtml());
    } else {
        setWindowTitle(tr("Keys and mouse - Vorla 3D"));
        m_browser->setHtml(KeysHtml());
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::AddGuidePictures() {
    if (m_picturesDrawn)
        return;
    m_picturesDrawn = true;
    const double ratio = devicePixelRatioF();
    QTextDocument* document = m_browser->document();
    const KnotPreset& fiveTwo = KnotPresets()[1];
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("guide:curve")),
                          CurvePicture(fiveTwo, ratio));
    // Without the knot and diagram modules the guide reads on, without the
    // pictures of knots.
    const Result<const KnotModule*> knots = m_modules->Knots();
    const Result<const DiagramModule*> diagrams = m_modules->Diagrams();
    if (!knots || !diagrams)
        return;
    KnotCurve curve;
    curve.frequency = fiveTwo.frequency;
    curve.phaseDegrees = fiveTwo.phaseDegrees;
    const KnotPictures pictures = (*diagrams)->drawKnotPictures(
        AnalyzeKnotWith((*knots)->solve, curve), kPicturePoints, ratio, TableLayoutWait::Wait);
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("guide:table")),
                          PngImage(pictures.table, ratio));
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("guide:projection")),
                          PngImage(pictures.projection, ratio));
    PhaseMap chambers = *PhaseMapOf({3, 2, 7});
    (*knots)->identifyPhaseMap(chambers, {}, {});
    const DiagramDrawing map =
        (*diagrams)->drawPhaseMap(DiagramFormat::Png, chambers, PhasePoint{39, 12});
    if (map) {
        QImage image = PngImage(*map, 1.0);
        const int width = int(2 * kPicturePoints * ratio);
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
        document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("guide:map")),
                              image);
    }
}

} // namespace vorla
