// The window program in the user's language. CTest runs this twice with
// LANG=de_DE.UTF-8: once as it is (German expected) and once with
// LANGUAGE=en (English expected); VORLA_EXPECT_LANGUAGE says which.
#include "knot/census/phase_map.h"
#include "support/menu_letters.h"
#include "support/wait.h"
#include "ui/common/user_language.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/settings_form.h"
#include "ui/help/help_window.h"
#include "ui/knot/knot_window.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace vorla;

namespace {

bool ExpectGerman() {
    const char* expected = std::getenv("VORLA_EXPECT_LANGUAGE");
    return expected && std::string(expected) == "de";
}

QStringList MenuBarTitles(const CVorla3DDlg& dialog) {
    QStringList titles;
    for (QAction* action : dialog.findChild<QMenuBar*>()->actions())
        titles << action->text();
    return titles;
}

bool HasLabel(const QWidget& window, const QString& text) {
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

class TranslationTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_loaded = UseUserLanguage(*QCoreApplication::instance()); }
    static inline bool s_loaded = false;
};

TEST_F(TranslationTest, TheLocaleChoosesTheLanguage) {
    EXPECT_EQ(s_loaded, ExpectGerman());
}

bool HasWindowTitled(const QString& title) {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [&title](const QWindow* w) { return w->title() == title; });
}

TEST_F(TranslationTest, MenusLabelsAndGuideSpeakTheLanguage) {
    CVorla3DDlg dialog;
    dialog.OnInitDialog();
    const QStringList titles = MenuBarTitles(dialog);
    if (ExpectGerman()) {
        for (const char* title : {"&Datei", "&Bearbeiten", "&Ansicht", "&Vorlagen", "&Hilfe"})
            EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << title;
        EXPECT_TRUE(HasLabel(dialog, QStringLiteral("Kurvenbreite:")));
        EXPECT_TRUE(GuideHtml().contains(QStringLiteral("Anleitung zu Vorla 3D")));
        EXPECT_TRUE(GuideHtml().contains(QString::fromUtf8("Knoten, die keine Lissajous-Knoten sind")));
        EXPECT_TRUE(KeysHtml().contains(QStringLiteral("Zeichenfenster")));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vorla 3D | Einstellungen[*]"));
        EXPECT_TRUE(HasWindowTitled(QStringLiteral("Vorla 3D | Zeichenfenster")));
        // Qt's own texts (message box buttons, file dialogs) follow too.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
    } else {
        for (const char* title : {"&File", "&Edit", "&View", "&Presets", "&Help"})
            EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << title;
        EXPECT_TRUE(HasLabel(dialog, QStringLiteral("Curve width:")));
        EXPECT_TRUE(GuideHtml().contains(QStringLiteral("Guide to Vorla 3D")));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vorla 3D | settings[*]"));
        EXPECT_TRUE(HasWindowTitled(QStringLiteral("Vorla 3D | render window")));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Cancel"));
    }
}

// Numbers as the user's locale writes them (here German, whatever the
// language of the texts): "39,5" and "39.5" are both 39.5, what the field
// shows is what the scene holds, and only text that is no number is marked.
TEST_F(TranslationTest, AFieldReadsTheDecimalCommaOfTheLocale) {
    CVorla3DDlg dialog;
    dialog.OnInitDialog();
    QLineEdit* field = dialog.form().Edit(ControlId::PhaseX);
    const struct {
        const char* typed;
        double phase;
        bool marked;
    } cases[] = {
        {"39,5", 39.5, false}, {"39.5", 39.5, false}, {"abc", 0.0, true}, {"-0,25", -0.25, false}};
    for (const auto& c : cases) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.document().scene().phase[0], c.phase) << c.typed;
        EXPECT_EQ(field->property("problem").toBool(), c.marked) << c.typed;
    }
}

// The knot window's analysis, with the knot's names and the reasons, its
// numbers as the locale (German in both runs) writes them.
TEST_F(TranslationTest, TheKnotWindowSpeaksTheLanguage) {
    CVorla3DDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    dialog.MenuCommand(MenuId::FirstPreset + 1)->trigger(); // 5_2
    dialog.MenuCommand(MenuId::KnotWindow)->trigger();
    ASSERT_TRUE(dialog.knotWindow() != nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.knotWindow()));
    ASSERT_TRUE(WaitFor([&] { return !dialog.knotWindow()->busy(); }));
    const QString text = dialog.knotWindow()->text();
    const QStringList expected =
        ExpectGerman()
            ? QStringList{QStringLiteral("Die Kurve"),
                          QStringLiteral("Welcher Knoten"),
                          QStringLiteral("Phasenabstand: 11,424°"),
                          QString::fromUtf8("in Rolfsens Tabelle"),
                          QStringLiteral("Chiral: Sein HOMFLY-PT-Polynom"),
                          QStringLiteral("von vorn (entlang der z-Achse)")}
            : QStringList{QStringLiteral("The curve"),
                          QStringLiteral("Which knot"),
                          QStringLiteral("Phase margin: 11,424°"), // the locale's numbers
                          QStringLiteral("in Rolfsen's table"),
                          QStringLiteral("Chiral: its HOMFLY-PT polynomial"),
                          QStringLiteral("from the front (along the z axis)")};
    for (const QString& words : expected)
        EXPECT_TRUE(text.contains(words))
            << words.toStdString() << " not in " << text.toStdString();
    // The answer is not labelled with its own word.
    EXPECT_FALSE(text.contains(QStringLiteral("Chirality")) ||
                 text.contains(QStringLiteral("Chiralität")));
    dialog.knotWindow()->close();
}

// Alt and a letter must reach one command in every language.
TEST_F(TranslationTest, MenuLettersStayUnique) {
    CVorla3DDlg dialog;
    dialog.OnInitDialog();
    QMenuBar* bar = dialog.findChild<QMenuBar*>();
    for (const std::string& clash : MenuLetterClashes(*bar))
        ADD_FAILURE() << clash;
}

} // namespace

// The Guide's lesson speaks of the chambers of 3,2,5 as the phase map cuts
// and names them: 6_1 and its mirror image large, 5_2 thin.
TEST_F(TranslationTest, TheGuidesSharesAreThePhaseMaps) {
    Result<PhaseMap> map = PhaseMapOf({2, 3, 5});
    ASSERT_TRUE(map);
    IdentifyPhaseMap(*map);
    const auto percent = [&](const std::string& name) {
        for (const PhaseMapType& type : map->types)
            if (type.name == name)
                return QString::number(type.area * 100.0, 'f', 1);
        return QString();
    };
    const QString sixOne = percent("6_1"), fiveTwo = percent("5_2");
    EXPECT_EQ(percent("mirror image of 6_1"), sixOne);
    EXPECT_EQ(percent("mirror image of 5_2"), fiveTwo);
    const QString guide = GuideHtml();
    const auto written = [](QString share) {
        return ExpectGerman()
                   ? share.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %")
                   : share + QStringLiteral("%");
    };
    EXPECT_TRUE(guide.contains(written(sixOne))) << sixOne.toStdString();
    EXPECT_TRUE(guide.contains(written(fiveTwo))) << fiveTwo.toStdString();
}
