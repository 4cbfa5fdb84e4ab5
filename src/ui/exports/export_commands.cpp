// File > Export picture..., Export 3-D model... and Export knot diagram....
#include "ui/exports/export_commands.h"

#include "diagram/diagram_module.h"
#include "io/bitmap_file.h"
#include "io/png_file.h"
#include "io/video_module.h"
#include "knot/module/knot_module.h"
#include "knot/words/identity_report.h"
#include "mesh/model_files_module.h"
#include "mesh/tube_model.h"
#include "render/frame_readback.h"
#include "render/render_window.h"
#include "ui/common/engine_modules.h"
#include "ui/common/owned_dialog.h"
#include "ui/common/status_line.h"
#include "ui/common/user_language.h"
#include "ui/common/wait_cursor.h"
#include "ui/dialog/dialog_questions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QSettings>

#include <cmath>

namespace vorla {

namespace {

// "knot52.png"; "knot.png" for a scene never saved.
QString SuggestedName(const QString& sceneName, const char* suffix) {
    return (sceneName.isEmpty() ? QStringLiteral("knot") : sceneName) + QLatin1Char('.') +
           QLatin1String(suffix);
}

} // namespace

ExportCommands::ExportCommands(QWidget& window, const DialogQuestions& questions,
                               RenderWindow& render, std::shared_ptr<const EngineModules> modules)
    : m_window(window), m_questions(questions), m_render(render), m_modules(std::move(modules)) {}

template <class Module> const Module* ExportCommands::Need(const Result<const Module*>& module) {
    if (module)
        return *module;
    m_questions.Tell(
        &m_window,
        QObject::tr("Nothing was exported: %1.").arg(QString::fromStdString(module.error())));
    return nullptr;
}
// The web page (animation_export.cpp) needs the knot module too.
template const KnotModule* ExportCommands::Need(const Result<const KnotModule*>&);

void ExportCommands::Written(const QString& kind, const QString& path, const QString& details) {
    if (done)
        done(SavedText(kind, path, details), path);
}

void ExportCommands::Picture(const QString& sceneName) {
    const std::optional<QString> path = m_questions.chooseFile(
        &m_window,
        {FileDialogRequest::Mode::Save, QObject::tr("PNG picture (*.png);;Windows Bitmap (*.bmp)"),
         QStringLiteral("png"), QObject::tr("Export picture"), SuggestedName(sceneName, "png")});
    if (!path)
        return;
    const WaitCursor wait;
    // The back buffer's content after a swap is undefined: draw the frame
    // again, unswapped, and read that.
    Status result{false, "there is no render window to take the picture from"};
    if (m_render.RedrawWithoutSwap()) {
        const int width = m_render.clientWidth, height = m_render.clientHeight;
        const std::string local = ToLocalPath(*path);
        if (path->endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
            result = WritePngFile(local, ReadFrameRgbTopDown(width, height), width, height);
        else
            result = WriteBitmapFile(local, width, height, ReadFrameBgrBottomUp(width, height));
    }
    if (!result.ok)
        m_questions.TellWriteFailure(&m_window, *path, result.error);
    else
        Written(QObject::tr("picture"), *path,
                QStringLiteral("%1 x %2").arg(m_render.clientWidth).arg(m_render.clientHeight));
}

void ExportCommands::PictureAtSize(const QString& sceneName) {
    const int maxSide = m_render.MaxPictureSide();
    if (maxSide == 0) {
        m_questions.Tell(&m_window, QObject::tr("There is no render window to draw with."));
        return;
    }
    const std::optional<QSize> size = m_questions.askPictureSize(
        &m_window, QSize(m_render.clientWidth, m_render.clientHeight), maxSide);
    if (!size)
        return;
    const std::optional<QString> path = m_questions.chooseFile(
        &m_window,
        {FileDialogRequest::Mode::Save, QObject::tr("PNG picture (*.png);;Windows Bitmap (*.bmp)"),
         QStringLiteral("png"), QObject::tr("Export picture at size"),
         SuggestedName(sceneName, "png")});
    if (!path)
        return;
    const WaitCursor wait;
    const bool png = path->endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const Result<FramePixels> pixels = m_render.DrawPictureAtSize(
        size->width(), size->height(), png ? PixelLayout::RgbTopDown : PixelLayout::BgrBottomUp);
    Status result = pixels.status();
    if (pixels) {
        const std::string local = ToLocalPath(*path);
        result = png ? WritePngFile(local, *pixels, size->width(), size->height())
                     : WriteBitmapFile(local, size->width(), size->height(), *pixels);
    }
    if (!result.ok)
        m_questions.TellWriteFailure(&m_window, *path, result.error);
    else
        Written(QObject::tr("picture"), *path,
                QStringLiteral("%1 x %2").arg(size->width()).arg(size->height()));
}

void ExportCommands::CopyPicture() {
    if (!m_render.RedrawWithoutSwap()) {
        m_questions.Tell(&m_window, QObject::tr("There is no picture to copy."));
        return;
    }
    const int width = m_render.clientWidth, height = m_render.clientHeight;
    const FramePixels rgb = ReadFrameRgbTopDown(width, height);
    // The image owns a copy: the frame's buffer goes when this returns.
    const QImage image = QImage(rgb.data(), width, height, 3 * width, QImage::Format_RGB888).copy();
    QGuiApplication::clipboard()->setImage(image);
    if (done)
        done(QObject::tr("Copied the picture (%1 x %2)").arg(width).arg(height), QString());
}

void ExportCommands::Model(const Scene& scene, const QString& sceneName) {
    QSettings settings;
    ModelExportOptions last{settings.value(QStringLiteral("model/sizeMm"), 80.0).toDouble(),
                            settings.value(QStringLiteral("model/tubeMm"), 2.0).toDouble(),
                            settings.value(QStringLiteral("model/gapMm"), 0.4).toDouble()};
    const std::optional<ModelExportOptions> chosen = m_questions.askModelOptions(&m_window, last);
    if (!chosen)
        return;
    settings.setValue(QStringLiteral("model/sizeMm"), chosen->sizeMm);
    settings.setValue(QStringLiteral("model/tubeMm"), chosen->tubeMm);
    settings.setValue(QStringLiteral("model/gapMm"), chosen->gapMm);

    TubeModelOptions options;
    options.sizeMm = chosen->sizeMm;
    options.tubeMm = chosen->tubeMm;
    options.gapMm = chosen->gapMm;
    Result<TubeModel> model = PrepareTubeModel(scene, options);
    if (!model) {
        m_questions.TellWriteFailure(&m_window, QObject::tr("the 3-D model"), model.error());
        return;
    }
    if (model->fused) {
        const FusedStrands& f = *model->fused;
        const double clean = std::floor(f.largestCleanRadiusMm * 100.0) / 100.0;
        const QString message =
            QObject::tr(
                "The strands would fuse in the print: at t = %1 and t = %2 the centre lines are "
                "%3 mm apart, less than two tubes of %4 mm and a gap of %5 mm.\n\n"
                "The largest radius that prints cleanly is %6 mm.")
                .arg(DecimalText(f.t, 4), DecimalText(f.s, 4), DecimalText(f.distanceMm, 2),
                     DecimalText(model->radiusMm, 2), DecimalText(options.gapMm, 2),
                     DecimalText(clean, 2));
        switch (m_questions.askFusedChoice(&m_window, message, clean)) {
        case FusedChoice::Cancel:
            return;
        case FusedChoice::ExportAnyway:
            break;
        case FusedChoice::UseCleanRadius:
            options.tubeMm = clean;
            settings.setValue(QStringLiteral("model/tubeMm"), clean);
            model = PrepareTubeModel(scene, options);
            if (!model) {
                m_questions.TellWriteFailure(&m_window, QObject::tr("the 3-D model"),
                                             model.error());
                return;
            }
            break;
        }
    }
    const std::optional<QString> path = m_questions.chooseFile(
        &m_window,
        {FileDialogRequest::Mode::Save,
         QObject::tr("STL model (*.stl);;Wavefront OBJ with colours (*.obj);;glTF binary (*.glb);;"
                     "glTF (*.gltf);;3MF with colours (*.3mf)"),
         QStringLiteral("stl"), QObject::tr("Export 3-D model"), SuggestedName(sceneName, "stl")});
    if (!path)
        return;
    const WaitCursor wait;
    const ModelFilesModule* files = Need(m_modules->Models());
    if (!files)
        return;
    const Status written = files->write(ToLocalPath(*path), BuildModelTube(*model), nullptr);
    if (!written.ok)
        m_questions.TellWriteFailure(&m_window, *path, written.error);
    else
        // A ribbon has no thickness to print: the model is the tube around it.
        Written(QObject::tr("3-D model"), *path,
                QObject::tr("%1 mm across").arg(ShortDecimalText(options.sizeMm, 4)) +
                    (scene.ribbon ? QObject::tr(", the ribbon printed as a tube") : QString()));
}

void ExportCommands::Diagram(const Scene& scene, const QString& sceneName) {
    const KnotModule* knots = Need(m_modules->Knots());
    const DiagramModule* diagrams = knots ? Need(m_modules->Diagrams()) : nullptr;
    if (!diagrams)
        return;
    const KnotAnalysis analysis = AnalyzeKnotWith(knots->solve, KnotCurveOf(scene));
    if (!analysis.diagram) {
        QMessageBox box(QMessageBox::Information, QObject::tr("Vorla 3D"),
                        QObject::tr("There is no knot diagram to draw: %1.")
                            .arg(QString::fromStdString(analysis.reason)),
                        QMessageBox::Ok, &m_window);
        RunOwnedDialog(box);
        return;
    }
    QSettings settings;
    DiagramExportOptions last{settings.value(QStringLiteral("diagram/pageSize"), 500.0).toDouble(),
                              settings.value(QStringLiteral("diagram/colours"), false).toBool(),
                              settings.value(QStringLiteral("diagram/transparent"), false).toBool(),
                              settings.value(QStringLiteral("diagram/numbers"), false).toBool(),
                              settings.value(QStringLiteral("diagram/simplified"), false).toBool()};
    const std::optional<DiagramExportOptions> chosen =
        m_questions.askDiagramOptions(&m_window, last);
    if (!chosen)
        return;
    settings.setValue(QStringLiteral("diagram/pageSize"), chosen->pageSize);
    settings.setValue(QStringLiteral("diagram/colours"), chosen->colours);
    settings.setValue(QStringLiteral("diagram/transparent"), chosen->transparent);
    settings.setValue(QStringLiteral("diagram/numbers"), chosen->numbers);
    settings.setValue(QStringLiteral("diagram/simplified"), chosen->simplified);
    std::optional<TableDrawing> table;
    if (chosen->simplified) {
        Result<TableDrawing> drawn =
            analysis.identity ? knots->drawAsTable(analysis.identity->invariants.simplified)
                              : Status::Failure("the knot is the unknot, with no crossings");
        if (!drawn) {
            m_questions.Tell(&m_window, QObject::tr("The knot cannot be drawn as a table draws "
                                                    "it: %1.")
                                            .arg(QString::fromStdString(drawn.error())));
            return;
        }
        table = std::move(*drawn);
    }
    const std::optional<QString> path = m_questions.chooseFile(
        &m_window, {FileDialogRequest::Mode::Save,
                    QObject::tr("SVG drawing (*.svg);;PDF document (*.pdf);;PNG picture (*.png)"),
                    QStringLiteral("svg"), QObject::tr("Export knot diagram"),
                    SuggestedName(sceneName, "svg")});
    if (!path)
        return;
    DiagramStyle style;
    style.pageSize = chosen->pageSize;
    style.gradient = chosen->colours;
    style.transparent = chosen->transparent;
    style.numbers = chosen->numbers;
    // A printed page names its knot above the drawing.
    if (path->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) && analysis.identity)
        style.title = IdentitySentence(*analysis.identity, Notation::Subscripts, KnotWording());
    const WaitCursor wait;
    const Status written =
        table ? diagrams->writeTableDiagram(ToLocalPath(*path), *table, style)
              : diagrams->writeKnotDiagram(ToLocalPath(*path), analysis, scene, style);
    if (!written.ok) {
        m_questions.TellWriteFailure(&m_window, *path, written.error);
        return;
    }
    Written(QObject::tr("knot diagram"), *path);
    if (const std::string warning = diagrams->colourWarning(scene, style); !warning.empty())
        m_questions.Tell(&m_window, QString::fromStdString(warning));
}

} // namespace vorla
