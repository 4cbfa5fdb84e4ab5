// View > Phase map on the real settings window: the map follows the curve,
// a click moves the phases into a chamber, a drag moves them as one step.
#include "ui/settings_dialog_fixture.h"

#include "knot/analysis/knot_analysis.h"
#include "knot/notation.h"
#include "scene/number_text.h"
#include "ui/dialog/control_ids.h"
#include "ui/knot/knot_window.h"
#include "ui/knot/phase_map_window.h"

#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>

#include <set>

using namespace vorla;

namespace {

class PhaseMapTest : public SettingsDialogTest {
protected:
    static PhaseMapWindow& window() { return *dialog().phaseMapWindow(); }
    static bool Identified() {
        return WaitFor([] { return window().map() && window().map()->identified; }, 30000);
    }
    // The knot type's name at a phase of the map.
    static std::string TypeAt(PhasePoint p) {
        const PhaseMap& map = *window().map();
        const int chamber = ChamberLocator(map.frequency)(p);
        return chamber < 0 ? "wall" : map.types[std::size_t(map.typeOf[std::size_t(chamber)])].name;
    }
    static QPoint OnView(PhasePoint p) {
        return window().view()->mapFrom(&window(), window().PointOf(p));
    }
};

} // namespace

TEST_F(PhaseMapTest, FollowsTheCurveAndMovesItsPhases) {
    dialog().MenuCommand(MenuId::FirstPreset + 1)->trigger(); // 5_2 at 3,2,7; 39,12,0
    QAction* action = dialog().MenuCommand(MenuId::PhaseMap);
    action->trigger();
    ASSERT_TRUE(dialog().phaseMapWindow() != nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_TRUE(action->isChecked());
    EXPECT_FALSE(window().frameGeometry().intersects(dialog().frameGeometry()))
        << "over the settings window: " << window().frameGeometry().x() << ","
        << window().frameGeometry().y() << " " << window().frameGeometry().width() << "x"
        << window().frameGeometry().height() << " and " << dialog().frameGeometry().x() << ","
        << dialog().frameGeometry().y() << " " << dialog().frameGeometry().width() << "x"
        << dialog().frameGeometry().height();
    EXPECT_TRUE(dialog().screen()->availableGeometry().contains(window().frameGeometry()));
    ASSERT_TRUE(Identified());
    EXPECT_EQ(window().map()->frequency, (std::array<int, 3>{3, 2, 7}));
    ASSERT_TRUE(window().dot());
    EXPECT_NEAR(window().dot()->dx, 39, 1e-9);
    EXPECT_NEAR(window().dot()->dy, 12, 1e-9);
    EXPECT_FALSE(window().dotOnWall());
    EXPECT_EQ(TypeAt(*window().dot()), "5_2");

    // A click in the widest unknot chamber moves the phases to its point, as
    // one step.
    const PhaseMap& map = *window().map();
    int unknot = -1;
    for (std::size_t c = 0; c < map.chambers.size(); ++c)
        if (map.types[std::size_t(map.typeOf[c])].name == "unknot" &&
            (unknot < 0 ||
             map.chambers[c].inradiusDegrees > map.chambers[std::size_t(unknot)].inradiusDegrees))
            unknot = int(c);
    ASSERT_GE(unknot, 0);
    const PhaseChamber& target = map.chambers[std::size_t(unknot)];
    QTest::mouseClick(window().view(), Qt::LeftButton, {}, OnView(target.centre));
    EXPECT_EQ(dialog().document().scene().phase,
              (std::array<double, 3>{target.phase.dx, target.phase.dy, 0}));
    EXPECT_EQ(TypeAt(*window().dot()), "unknot");
    dialog().MenuCommand(MenuId::Undo)->trigger();
    EXPECT_EQ(dialog().document().scene().phase, (std::array<double, 3>{39, 12, 0}));

    // Dragging the dot moves dx and dy; the whole drag is one step.
    const QPoint start = OnView(*window().dot());
    QTest::mousePress(window().view(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 3; ++step)
        QTest::mouseMove(window().view(), start + QPoint(4 * step, -3 * step));
    QTest::mouseRelease(window().view(), Qt::LeftButton, {}, start + QPoint(12, -9));
    const std::array<double, 3> dragged = dialog().document().scene().phase;
    EXPECT_GT(dragged[0], 39.5);
    EXPECT_GT(dragged[1], 12.5);
    EXPECT_EQ(dragged[2], 0);
    dialog().MenuCommand(MenuId::Undo)->trigger();
    EXPECT_EQ(dialog().document().scene().phase, (std::array<double, 3>{39, 12, 0}));

    // On a wall (7 dx = 180 m) the dot turns red; dz moves the dot as a shift of t does.
    Type(ControlId::PhaseX, QStringLiteral("0"));
    EXPECT_TRUE(window().dotOnWall());
    Type(ControlId::PhaseX, QStringLiteral("39"));
    Type(ControlId::PhaseZ, QStringLiteral("70"));
    EXPECT_NEAR(window().dot()->dx, 39 - 30, 1e-9);
    EXPECT_NEAR(window().dot()->dy, 12 - 20 + 360, 1e-9);

    // Frequencies with a common factor have no map; coprime ones get theirs.
    Type(ControlId::FrequencyY, QStringLiteral("6"));
    EXPECT_FALSE(window().map());
    EXPECT_TRUE(window().note().contains(QStringLiteral("coprime")))
        << window().note().toStdString();
    Type(ControlId::FrequencyY, QStringLiteral("5"));
    ASSERT_TRUE(Identified());
    EXPECT_EQ(window().map()->frequency, (std::array<int, 3>{3, 5, 7}));

    action->trigger();
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(action->isChecked());
}

// A drag across the chambers of 3,4,7 once the map is filled: at every step
// the knot window already names the chamber's type, as the map has it, with
// no analysis left running (the table drawing may follow).
TEST_F(PhaseMapTest, TheKnotWindowFollowsADragAcrossChambers) {
    dialog().MenuCommand(MenuId::FirstPreset + 7)->trigger(); // 10_58 at 3,4,7; 12,39,0
    dialog().MenuCommand(MenuId::PhaseMap)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(Identified());
    dialog().MenuCommand(MenuId::KnotWindow)->trigger();
    ASSERT_TRUE(dialog().knotWindow() != nullptr);
    ASSERT_TRUE(WaitFor([] { return !dialog().knotWindow()->busy(); }));

    const ChamberLocator locator(window().map()->frequency);
    const QPoint start = OnView(*window().dot());
    QTest::mousePress(window().view(), Qt::LeftButton, {}, start);
    std::set<int> named;
    for (int step = 1; step <= 60; ++step) {
        QTest::mouseMove(window().view(), start + QPoint(3 * step, -step));
        const PhasePoint dot = *window().dot();
        const int chamber = locator(dot, 1e-6);
        if (chamber < 0)
            continue; // on a wall: no knot there
        std::string expected = TypeAt(dot);
        expected = expected == "unknot" ? "the unknot" : SubscriptedNames(expected);
        const QString text = dialog().knotWindow()->text();
        EXPECT_FALSE(dialog().knotWindow()->analysing()) << "step " << step << ": " << expected;
        EXPECT_TRUE(text.contains(QStringLiteral("The knot: ") + QString::fromStdString(expected)))
            << "step " << step << ", chamber " << chamber << ": " << expected << "\n"
            << text.toStdString();
        named.insert(chamber);
    }
    QTest::mouseRelease(window().view(), Qt::LeftButton, {}, start + QPoint(180, -60));
    EXPECT_GE(named.size(), 5u);
    dialog().MenuCommand(MenuId::Undo)->trigger();
}

// The map as an instrument: keys move the dot and step between chambers,
// hovering names the chamber, the wheel zooms about the pointer.
TEST_F(PhaseMapTest, KeysHoverAndZoomWorkTheMap) {
    dialog().MenuCommand(MenuId::FirstPreset + 1)->trigger(); // 5_2 at 3,2,7; 39,12,0
    dialog().MenuCommand(MenuId::PhaseMap)->setChecked(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(Identified());
    QWidget* view = window().view();
    QApplication::setActiveWindow(&window());
    view->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double dx, dy;
    } moves[] = {
        {Qt::Key_Right, Qt::NoModifier, 40, 12},
        {Qt::Key_Up, Qt::ShiftModifier, 40, 12.1},
        {Qt::Key_Left, Qt::ControlModifier, 30, 12.1},
        {Qt::Key_Down, Qt::NoModifier, 30, 11.1},
    };
    for (const auto& move : moves) {
        QTest::keyClick(view, move.key, move.modifiers);
        EXPECT_NEAR(dialog().document().scene().phase[0], move.dx, 1e-9) << move.key;
        EXPECT_NEAR(dialog().document().scene().phase[1], move.dy, 1e-9);
    }
    const ChamberLocator locator(window().map()->frequency);
    const int here = locator(*window().dot());
    QTest::keyClick(view, Qt::Key_PageUp);
    const int next = locator(*window().dot());
    EXPECT_NE(next, here);
    ASSERT_GE(next, 0);
    EXPECT_EQ(dialog().document().scene().phase[0],
              window().map()->chambers[std::size_t(next)].phase.dx);

    // Hovering over a chamber names its knot and its share of the torus.
    const PhaseChamber& chamber = window().map()->chambers[std::size_t(here)];
    QTest::mouseMove(view, OnView(chamber.centre));
    const QString line = window().chamberLine();
    const QString shown = view->parentWidget()->findChild<QLabel*>()->text();
    EXPECT_TRUE(shown.contains(QString::fromStdString(SubscriptedNames(TypeAt(chamber.centre)))))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("% of the torus"))) << shown.toStdString();
    EXPECT_FALSE(line.isEmpty());
    QHelpEvent hover(QEvent::ToolTip, OnView(chamber.centre),
                     view->mapToGlobal(OnView(chamber.centre)));
    QCoreApplication::sendEvent(view, &hover);
    EXPECT_EQ(QToolTip::text(), shown);

    // The wheel zooms about the pointer; Home shows the whole map again.
    const QPoint at = OnView(chamber.centre);
    QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
    EXPECT_LT(window().viewedPhases().width(), 360.0 / 1.9);
    EXPECT_LE((OnView(chamber.centre) - at).manhattanLength(), 2) << "the pointer's phase stays";
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(window().viewedPhases(), QRectF(0, 0, 360, 360));
}

// Beside a wall (2 dx - 3 dy = 0 for 3,2,7 at dy = 12), the dot is red
// exactly when the knot window says the strands meet or nearly meet.
TEST_F(PhaseMapTest, TheRedDotAndTheKnotWindowAgreeBesideAWall) {
    dialog().MenuCommand(MenuId::FirstPreset + 1)->trigger();
    dialog().MenuCommand(MenuId::PhaseMap)->setChecked(true);
    ASSERT_TRUE(Identified());
    dialog().MenuCommand(MenuId::KnotWindow)->setChecked(true);
    const auto margin = [](double dx) {
        KnotCurve curve;
        curve.frequency = {3, 2, 7};
        curve.phaseDegrees = {dx, 12, 0};
        return CheckCurve(curve).phaseMarginDegrees.value_or(0);
    };
    const double perDegree = margin(18.01) / 0.01;
    ASSERT_GT(perDegree, 0);
    const struct {
        double margin; // wanted, signed by the side of the wall
        bool red;
    } cases[] = {{0, true},       {0.05, true},     {-0.05, true}, {0.0999, true},
                 {0.1001, false}, {-0.1001, false}, {0.3, false}};
    for (const auto& c : cases) {
        const double dx = 18 + c.margin / perDegree;
        Type(ControlId::PhaseX, QString::fromStdString(FixedText(dx, 12)));
        ASSERT_TRUE(WaitFor([] { return !dialog().knotWindow()->busy(); }, 30000));
        const QString text = dialog().knotWindow()->text();
        const bool saysSo = text.contains(QStringLiteral("nearly meet")) ||
                            text.contains(QStringLiteral("Meets itself"));
        EXPECT_EQ(window().dotOnWall(), c.red) << "margin " << c.margin;
        EXPECT_EQ(saysSo, c.red) << "margin " << c.margin << "\n" << text.toStdString();
    }
    dialog().MenuCommand(MenuId::KnotWindow)->setChecked(false);
    dialog().MenuCommand(MenuId::PhaseMap)->setChecked(false);
}
