// With a dark palette (as a dark desktop theme gives), every control of the
// settings window stays legible: the check boxes' frames and the slider's
// groove stand out from the window at 3:1 at least (WCAG's figure for
// graphics), and the knot window's diagrams sit on their page in a frame.
#include "support/wait.h"
#include "ui/common/legible_style.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/settings_form.h"
#include "ui/knot/knot_window.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace vorla;

namespace {

double Luminance(QColor c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against the window's colour of any pixel of the
// part of the widget that is drawn, not written: a check box's box, a
// slider's groove and handle.
double StrongestContrast(QWidget* widget, QColor window) {
    QRect part = widget->rect();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        part = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    }
    const QImage image = widget->grab(part).toImage();
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), window));
    return best;
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(43, 43, 43));
    dark.setColor(QPalette::WindowText, QColor(224, 224, 224));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(224, 224, 224));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(224, 224, 224));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(62, 62, 62));
    dark.setColor(QPalette::Mid, QColor(36, 36, 36));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return dark;
}

} // namespace

TEST(DarkPalette, EveryControlStandsOutAndDiagramsSitOnTheirPage) {
    UseLegibleStyle(); // as the program starts
    QApplication::setPalette(DarkPalette());
    CVorla3DDlg dialog;
    dialog.questions.showMessage = [](QWidget*, const QString&) {};
    dialog.OnInitDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QColor window = dialog.palette().color(QPalette::Window);
    dialog.form().Button(ControlId::AxisX)->setChecked(false); // an empty box, the faintest
    for (int id : {ControlId::SpinX, ControlId::AxisX, ControlId::Ribbon, ControlId::Speed})
        EXPECT_GE(StrongestContrast(dialog.form().Item(id), window), 3.0) << "control " << id;

    dialog.MenuCommand(MenuId::FirstPreset + 1)->trigger();
    dialog.MenuCommand(MenuId::KnotWindow)->setChecked(true);
    ASSERT_TRUE(
        WaitFor([&] { return dialog.knotWindow() && !dialog.knotWindow()->busy(); }, 30000));
    ASSERT_TRUE(WaitFor([&] { return dialog.knotWindow()->showsTableDrawing(); }));
    for (QLabel* label : dialog.knotWindow()->findChildren<QLabel*>())
        if (!label->pixmap().isNull()) {
            EXPECT_NE(label->frameShape(), QFrame::NoFrame) << "a diagram without its frame";
            EXPECT_GT(label->lineWidth(), 0);
        }

    const QString screenshot = qEnvironmentVariable("VORLA_SCREENSHOT");
    if (!screenshot.isEmpty() && QTest::qWaitForWindowExposed(dialog.knotWindow())) {
        QTest::qWait(300); // painted
        dialog.screen()->grabWindow(0).save(screenshot);
    }
}
