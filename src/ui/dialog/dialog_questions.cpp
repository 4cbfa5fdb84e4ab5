// The settings window's questions as small dialogs, and its messages.
#include "ui/dialog/dialog_questions.h"
#include "ui/dialog/settings_text.h"

#include "ui/common/owned_dialog.h"
#include "ui/common/question_box.h"
#include "ui/common/user_language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

namespace vorla {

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
    auto* simplified =
        new QCheckBox(QObject::tr("The knot as a table &draws it (fewest crossings)"), &dialog);
    simplified->setChecked(last.simplified);
    // The table's drawing is in black: the gradient has nothing to follow.
    colours->setEnabled(!last.simplified);
    QObject::connect(simplified, &QCheckBox::toggled, colours, &QCheckBox::setDisabled);
    form->addRow(simplified);
    form->addRow(colours);
    form->addRow(transparent);
    form->addRow(numbers);
    AddOkCancel(dialog, *form);
    if (RunOwnedDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return DiagramExportOptions{page->value(), colours->isChecked() && !simplified->isChecked(),
                                transparent->isChecked(), numbers->isChecked(),
                                simplified->isChecked()};
}

std::optional<QSize> AskPictureSize(QWidget* parent, QSize start, int maxSide) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Export picture at size"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* sides[2];
    for (QSpinBox*& side : sides) {
        side = new QSpinBox(&dialog);
        side->setRange(1, maxSide);
        side->setSuffix(QObject::tr(" pixels"));
    }
    sides[0]->setValue(start.width());
    sides[1]->setValue(start.height());
    auto* keep = new QCheckBox(QObject::tr("&Keep the window's proportions"), &dialog);
    keep->setChecked(true);
    // With the proportions kept, each side follows the other.
    const double ratio = double(std::max(1, start.height())) / std::max(1, start.width());
    QObject::connect(sides[0], &QSpinBox::valueChanged, &dialog, [=](int width) {
        if (keep->isChecked() && sides[0]->hasFocus())
            sides[1]->setValue(std::clamp(int(std::lround(width * ratio)), 1, maxSide));
    });
    QObject::connect(sides[1], &QSpinBox::valueChanged, &dialog, [=](int height) {
        if (keep->isChecked() && sides[1]->hasFocus())
            sides[0]->setValue(std::clamp(int(std::lround(height / ratio)), 1, maxSide));
    });
    form->addRow(QObject::tr("&Width:"), sides[0]);
    form->addRow(QObject::tr("&Height:"), sides[1]);
    form->addRow(keep);
    AddOkCancel(dialog, *form);
    if (RunOwnedDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return QSize(sides[0]->value(), sides[1]->value());
}

std::optional<AnimationExportOptions> AskAnimationOptions(QWidget* parent,
                                                          const AnimationExportOptions& start,
                                                          bool canSpin, int maxSide) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Export animation"));
    auto* form = new QFormLayout(&dialog);
    auto* motion = new QComboBox(&dialog);
    motion->addItem(QObject::tr("Spin once round the ticked axes"));
    motion->addItem(QObject::tr("Sweep dx once round (360 degrees)"));
    if (!canSpin) {
        // Off, it says why and what turns it on.
        QStandardItem* spin = qobject_cast<QStandardItemModel*>(motion->model())->item(0);
        spin->setEnabled(false);
        spin->setText(QObject::tr("Spin (tick an axis under Animation first)"));
        spin->setToolTip(QObject::tr("No axis is ticked under Animation in the settings "
                                     "window, so there is nothing to spin about."));
    }
    motion->setCurrentIndex(canSpin && start.motion == AnimationMotion::Spin ? 0 : 1);
    auto* frames = new QSpinBox(&dialog);
    frames->setRange(1, 100000);
    frames->setValue(start.frames);
    // A video's colours cover 2x2 pixels: even sides suit every format.
    QSpinBox* sides[2];
    for (QSpinBox*& side : sides) {
        side = new QSpinBox(&dialog);
        side->setRange(2, maxSide - maxSide % 2);
        side->setSingleStep(2);
        side->setSuffix(QObject::tr(" pixels"));
    }
    sides[0]->setValue(start.size.width() & ~1);
    sides[1]->setValue(start.size.height() & ~1);
    auto* fps = new QDoubleSpinBox(&dialog);
    fps->setRange(0.01, 100.0);
    fps->setDecimals(2);
    fps->setValue(start.fps);
    fps->setSuffix(QObject::tr(" frames a second"));
    auto* format = new QComboBox(&dialog);
    format->addItems({QObject::tr("MP4 video (H.264)"), QObject::tr("WebM video (VP9)"),
                      QObject::tr("Animated GIF"), QObject::tr("Numbered PNG pictures")});
    format->setCurrentIndex(int(start.format));
    form->addRow(QObject::tr("&Motion:"), motion);
    form->addRow(QObject::tr("&Frames:"), frames);
    form->addRow(QObject::tr("&Width:"), sides[0]);
    form->addRow(QObject::tr("&Height:"), sides[1]);
    form->addRow(QObject::tr("&Speed:"), fps);
    form->addRow(QObject::tr("F&ormat:"), format);
    AddOkCancel(dialog, *form);
    if (RunOwnedDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    AnimationExportOptions chosen;
    chosen.motion =
        motion->currentIndex() == 0 ? AnimationMotion::Spin : AnimationMotion::PhaseMorph;
    chosen.frames = frames->value();
    // Odd sides typed in round down to even.
    chosen.size = QSize(sides[0]->value() & ~1, sides[1]->value() & ~1);
    chosen.fps = fps->value();
    chosen.format = AnimationFormat(format->currentIndex());
    return chosen;
}

namespace {

class ProgressDialog final : public ExportProgress {
public:
    ProgressDialog(QWidget* parent, const QString& title, int total)
        : m_dialog(title, QObject::tr("Cancel"), 0, total, parent) {
        m_dialog.setWindowTitle(title);
        // Wide enough that a title bar (its buttons on one side) shows the title whole.
        constexpr int kTitleBarButtons = 160;
        m_dialog.setMinimumWidth(m_dialog.fontMetrics().horizontalAdvance(title) * 5 / 4 +
                                 kTitleBarButtons);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoReset(false);
    }
    bool Continue(int done) override {
        m_dialog.setValue(done);
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

std::unique_ptr<ExportProgress> ShowExportProgress(QWidget* parent, const QString& title,
                                                   int total) {
    return std::make_unique<ProgressDialog>(parent, title, total);
}

FusedChoice AskAboutFusedStrands(QWidget* parent, const QString& message, double cleanRadiusMm) {
    return FusedChoice(
        AskTwoWaysOrCancel(parent, QMessageBox::Warning, message,
                           {QObject::tr("&Use %1 mm").arg(DecimalText(cleanRadiusMm, 2)),
                            QMessageBox::AcceptRole, cleanRadiusMm > 0.0},
                           {QObject::tr("Export &anyway"), QMessageBox::DestructiveRole}));
}

std::optional<QString> AskKnotName(QWidget* parent) {
    bool ok = false;
    const QString name = QInputDialog::getText(
        parent, QObject::tr("Find a knot"),
        QObject::tr("Knot (5_2, 10a_75, 13ah_1989, mirror image of 7_4, 5_2 # 5_2):"),
        QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return name;
}

UnsavedChoice AskAboutUnsavedChanges(QWidget* parent, const QString& question) {
    return UnsavedChoice(
        AskTwoWaysOrCancel(parent, QMessageBox::Warning, question,
                           {SettingsText::tr("&Save"), QMessageBox::AcceptRole},
                           {SettingsText::tr("&Discard"), QMessageBox::DestructiveRole}));
}

PictureChoice AskAboutPictureElsewhere(QWidget* parent, const QString& picture) {
    return PictureChoice(AskTwoWaysOrCancel(
        parent, QMessageBox::Question,
        SettingsText::tr(
            "The background picture \"%1\" is not in the scene's folder, and a scene names its "
            "picture only there.\n\nCopy the picture beside the scene?")
            .arg(picture),
        {SettingsText::tr("&Copy picture"), QMessageBox::AcceptRole},
        {SettingsText::tr("Save &without picture"), QMessageBox::NoRole}));
}

void DialogQuestions::Tell(QWidget* parent, const QString& message) const {
    if (showMessage) {
        showMessage(parent, message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vorla 3D"), message, QMessageBox::Ok,
                    parent);
    RunOwnedDialog(box);
}

void DialogQuestions::TellWriteFailure(QWidget* parent, const QString& path,
                                       const std::string& reason) const {
    Tell(parent, SettingsText::tr("Could not write \"%1\":\n%2")
                     .arg(path, QString::fromLocal8Bit(reason.c_str())));
}

} // namespace vorla
