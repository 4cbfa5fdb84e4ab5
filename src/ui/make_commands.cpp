// File > Export 3-D model..., File > Export knot diagram... and View > Tube.
#include "ui/vorla3d_dlg.h"

#include "diagram/knot_drawing.h"
#include "knot/knot_analysis.h"
#include "mesh/mesh_files.h"
#include "mesh/tube_model.h"
#include "render/render_window.h"
#include "ui/control_ids.h"
#include "ui/owned_dialog.h"
#include "ui/question_box.h"
#include "ui/wait_cursor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QSettings>

#include <cmath>

namespace {

QDoubleSpinBox* MillimetreBox(QWidget* parent, double value, double low, double high) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

void AddOkCancel(QDialog& dialog, QFormLayout& form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form.addRow(buttons);
}

} // namespace

std::optional<ModelExportOptions> AskModelOptions(QWidget* parent, const ModelExportOptions& last) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Export 3-D model"));
    auto* form = new QFormLayout(&dialog);
    QDoubleSpinBox* size = MillimetreBox(&dialog, last.sizeMm, 1.0, 10000.0);
    QDoubleSpinBox* radius = MillimetreBox(&dialog, last.tubeMm, 0.01, 1000.0);
    QDoubleSpinBox* gap = MillimetreBox(&dialog, last.gapMm, 0.0, 100.0);
    size->setAccessibleName(QObject::tr("Model size"));
    radius->setAccessibleName(QObject::tr("Tube radius"));
    gap->setAccessibleName(QObject::tr("Least gap between strands"));
    form->addRow(QObject::tr("&Size (largest extent):"), size);
    form->addRow(QObject::tr("Tube &radius:"), radius);
    form->addRow(QObject::tr("Least &gap between strands:"), gap);
    AddOkCancel(dialog, *form);
    if (RunOwnedDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return ModelExportOptions{size->value(), radius->value(), gap->value()};
}

std::optional<DiagramExportOptions> AskDiagramOptions(QWidget* parent,
                                                      const DiagramExportOptions& last) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Export knot diagram"));
    auto* form = new QFormLayout(&dialog);
    auto* page = new QDoubleSpinBox(&dialog);
    page->setRange(16.0, 10000.0);
    page->setDecimals(0);
    page->setSuffix(QStringLiteral(" pt"));
    page->setValue(last.pageSize);
    auto* colours = new QCheckBox(QObject::tr("In the gradient's &colours"), &dialog);
    colours->setChecked(last.colours);
    auto* transparent = new QCheckBox(QObject::tr("&Transparent page"), &dialog);
    transparent->setChecked(last.transparent);
    auto* numbers = new QCheckBox(QObject::tr("&Number the crossings"), &dialog);
    numbers->setChecked(last.numbers);
    form->addRow(QObject::tr("&Page size:"), page);
    form->addRow(colours);
    form->addRow(transparent);
    form->addRow(numbers);
    AddOkCancel(dialog, *form);
    if (RunOwnedDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return DiagramExportOptions{page->value(), colours->isChecked(), transparent->isChecked(),
                                numbers->isChecked()};
}

FusedChoice AskAboutFusedStrands(QWidget* parent, const QString& message, double cleanRadiusMm) {
    return FusedChoice(
        AskTwoWaysOrCancel(parent, QMessageBox::Warning, message,
                           {QObject::tr("&Use %1 mm").arg(cleanRadiusMm, 0, 'f', 2),
                            QMessageBox::AcceptRole, cleanRadiusMm > 0.0},
                           {QObject::tr("Export &anyway"), QMessageBox::DestructiveRole}));
}

void CVorla3DDlg::ExportModel() {
    QSettings settings;
    ModelExportOptions last{settings.value(QStringLiteral("model/sizeMm"), 80.0).toDouble(),
                            settings.value(QStringLiteral("model/tubeMm"), 2.0).toDouble(),
                            settings.value(QStringLiteral("model/gapMm"), 0.4).toDouble()};
    const std::optional<ModelExportOptions> chosen = questions.askModelOptions(this, last);
    if (!chosen)
        return;
    settings.setValue(QStringLiteral("model/sizeMm"), chosen->sizeMm);
    settings.setValue(QStringLiteral("model/tubeMm"), chosen->tubeMm);
    settings.setValue(QStringLiteral("model/gapMm"), chosen->gapMm);

    TubeModelOptions options;
    options.sizeMm = chosen->sizeMm;
    options.tubeMm = chosen->tubeMm;
    options.gapMm = chosen->gapMm;
    const Scene scene = FormScene();
    TubeModel model = PrepareTubeModel(scene, options);
    if (!model.error.empty()) {
        ReportWriteFailure(tr("the 3-D model"), model.error);
        return;
    }
    if (model.fused) {
        const FusedStrands& f = *model.fused;
        const double clean = std::floor(f.largestCleanRadiusMm * 100.0) / 100.0;
        const QString message =
            tr("The strands would fuse in the print: at t = %1 and t = %2 the centre lines are "
               "%3 mm apart, less than two tubes of %4 mm and a gap of %5 mm.\n\n"
               "The largest radius that prints cleanly is %6 mm.")
                .arg(f.t, 0, 'f', 4)
                .arg(f.s, 0, 'f', 4)
                .arg(f.distanceMm, 0, 'f', 2)
                .arg(model.radiusMm, 0, 'f', 2)
                .arg(options.gapMm, 0, 'f', 2)
                .arg(clean, 0, 'f', 2);
        switch (questions.askFusedChoice(this, message, clean)) {
        case FusedChoice::Cancel:
            return;
        case FusedChoice::ExportAnyway:
            break;
        case FusedChoice::UseCleanRadius:
            options.tubeMm = clean;
            settings.setValue(QStringLiteral("model/tubeMm"), clean);
            model = PrepareTubeModel(scene, options);
            break;
        }
    }
    const std::optional<QString> path = questions.chooseFile(
        this, {FileDialogRequest::Mode::Save,
               tr("STL model (*.stl);;Wavefront OBJ with colours (*.obj)"), QStringLiteral("stl")});
    if (!path)
        return;
    const WaitCursor wait;
    const Status written =
        WriteMeshFile(ToLocalPath(*path), BuildTube(model.line, model.radiusMm, model.segments));
    if (!written.ok)
        ReportWriteFailure(*path, written.error);
}

void CVorla3DDlg::ExportDiagram() {
    const Scene scene = FormScene();
    const KnotAnalysis analysis = AnalyzeKnot(KnotCurveOf(scene));
    if (!analysis.diagram) {
        QMessageBox box(QMessageBox::Information, tr("Vorla 3D"),
                        tr("There is no knot diagram to draw: %1.")
                            .arg(QString::fromStdString(analysis.reason)),
                        QMessageBox::Ok, this);
        RunOwnedDialog(box);
        return;
    }
    QSettings settings;
    DiagramExportOptions last{settings.value(QStringLiteral("diagram/pageSize"), 500.0).toDouble(),
                              settings.value(QStringLiteral("diagram/colours"), false).toBool(),
                              settings.value(QStringLiteral("diagram/transparent"), false).toBool(),
                              settings.value(QStringLiteral("diagram/numbers"), false).toBool()};
    const std::optional<DiagramExportOptions> chosen = questions.askDiagramOptions(this, last);
    if (!chosen)
        return;
    settings.setValue(QStringLiteral("diagram/pageSize"), chosen->pageSize);
    settings.setValue(QStringLiteral("diagram/colours"), chosen->colours);
    settings.setValue(QStringLiteral("diagram/transparent"), chosen->transparent);
    settings.setValue(QStringLiteral("diagram/numbers"), chosen->numbers);
    const std::optional<QString> path = questions.chooseFile(
        this, {FileDialogRequest::Mode::Save,
               tr("SVG drawing (*.svg);;PDF document (*.pdf);;PNG picture (*.png)"),
               QStringLiteral("svg")});
    if (!path)
        return;
    DiagramStyle style;
    style.pageSize = chosen->pageSize;
    style.gradient = chosen->colours;
    style.transparent = chosen->transparent;
    style.numbers = chosen->numbers;
    const WaitCursor wait;
    const Status written = WriteKnotDiagram(ToLocalPath(*path), analysis, scene, style);
    if (!written.ok)
        ReportWriteFailure(*path, written.error);
}

void CVorla3DDlg::SetTubeView(bool on) {
    m_render->renderer.view.tube = on;
    ScheduleFrame();
}
