#pragma once

#include "render/render_window.h"
#include "support/modal.h"
#include "support/wait.h"
#include "ui/common/colour_swatch.h"
#include "ui/common/track_bar.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/scene_animation.h"
#include "ui/document/settings_form.h"
#include "ui/settings_window/background_and_colours.h"
#include "ui/settings_window/scene_files.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vorla {

// One settings dialog for the whole suite, initialised as at start-up (it
// opens the render window) and shown; every test starts from File > New.
class SettingsDialogTest : public testing::Test {
public:
    static void SetUpTestSuite() {
        if (s_dialog)
            return;
        s_dialog = std::make_unique<CVorla3DDlg>();
        s_dialog->questions.askUnsavedChoice = DiscardChanges;
        s_dialog->questions.showMessage = KeepMessage;
        s_dialog->OnInitDialog();
        s_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s_dialog.get()));
        QApplication::setActiveWindow(s_dialog.get());
        WaitFor([] { return QApplication::focusWidget() != nullptr; });
        s_initialFocus = QApplication::focusWidget();
    }

    static void TearDownTestSuite() { s_dialog.reset(); }

    // Every question the dialog asks gets its usual answerer back, all of
    // them at once whatever a test replaced (unsaved changes discarded and
    // messages kept, as for the whole suite), the tube view goes off and the
    // starting folder comes back.
    void TearDown() override {
        DialogQuestions usual;
        usual.askUnsavedChoice = DiscardChanges;
        usual.showMessage = KeepMessage;
        dialog().questions = std::move(usual);
        if (dialog().MenuCommand(MenuId::TubeView)->isChecked())
            dialog().MenuCommand(MenuId::TubeView)->trigger();
        QDir::setCurrent(m_startDirectory);
    }

    // Answers the file commands' dialogs with `path` (Cancel when it is empty)
    // and counts how often they asked.
    struct FileAnswer {
        QString path;
        int asked = 0;
    };
    static void AnswerFilesWith(FileAnswer& answer) {
        dialog().questions.chooseFile = [&answer](QWidget*, const FileDialogRequest&) {
            ++answer.asked;
            return answer.path.isEmpty() ? std::optional<QString>()
                                         : std::optional<QString>(answer.path);
        };
    }
    static void AnswerFilesWith(const std::string& path) {
        dialog().questions.chooseFile = [path](QWidget*, const FileDialogRequest&) {
            return std::optional<QString>(QString::fromStdString(path));
        };
    }

    void SetUp() override {
        if (!dialog().isVisible()) {
            dialog().show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
        }
        // Asked of the X server too, and waited for: a window a test before
        // opened from the menu took the keyboard, and the server's word of it
        // may still be on its way.
        // (The server may also refuse, its clock past our request's: then
        // Qt's own word has to do.)
        dialog().activateWindow();
        WaitFor([] { return QGuiApplication::focusWindow() == dialog().windowHandle(); }, 1000);
        QApplication::setActiveWindow(&dialog());
        ASSERT_TRUE(WaitFor([] { return dialog().isActiveWindow(); }));
        dialog().NewScene();
        Messages().clear();
        for (int id : {ControlId::SpinX, ControlId::SpinY, ControlId::SpinZ})
            dialog().form().SetChecked(id, false);
        DrawPendingFrame();
    }

    static CVorla3DDlg& dialog() { return *s_dialog; }
    static RenderWindow& renderWindow() { return s_dialog->renderWindow(); }
    static TrackBar* speedSlider() {
        return qobject_cast<TrackBar*>(dialog().form().Item(ControlId::Speed));
    }
    static ColourSwatch* swatch(int id) {
        return qobject_cast<ColourSwatch*>(dialog().form().Item(id));
    }

    // Makes `scene` the window's scene, view included, as File > Load does.
    static void PutScene(const Scene& scene) {
        dialog().document().Change(QStringLiteral("test scene"), scene, 0, true);
    }

    // Sets the view as turning in the window does: through its owner, the
    // document, which the renderer then shows.
    template <typename Set> static void SetView(Set set) {
        renderWindow().TurnView([&](ViewState& view, const CurveModel&) { set(view); });
    }

    // Changes the scene as a command of the window would: one undo step.
    template <typename Edit> static void ChangeScene(Edit edit) {
        Scene next = dialog().document().scene();
        edit(next);
        dialog().ChangeScene(QStringLiteral("test change"), next);
    }

    // Tests start from File > New whatever the test before changed; those
    // about unsaved changes answer the question themselves.
    static UnsavedChoice DiscardChanges(QWidget*, const QString&) { return UnsavedChoice::Discard; }

    // The messages the dialog showed since the test began, in place of boxes.
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }
    static void KeepMessage(QWidget*, const QString& text) { Messages().append(text); }

    // Changes draw their frame on the next turn of the event loop: take it.
    static void DrawPendingFrame() { QCoreApplication::processEvents(); }

    // Replaces the field's text by typing, as a user does.
    static void Type(int fieldId, const QString& text) {
        QLineEdit* field = dialog().form().Edit(fieldId);
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }

    QString m_startDirectory = QDir::currentPath();
    static inline std::unique_ptr<CVorla3DDlg> s_dialog;
    static inline QWidget* s_initialFocus =
        nullptr; // where the focus was when the dialog first showed
};

} // namespace vorla
