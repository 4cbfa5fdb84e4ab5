// Unsaved changes: the window title's mark and the question before a scene
// with changes is ended or replaced.
#include "ui/vorla3d_dlg.h"

#include "ui/owned_dialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

UnsavedChoice AskAboutUnsavedChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vorla 3D"),
                    QCoreApplication::translate("CVorla3DDlg", "Save changes to the scene?"),
                    QMessageBox::NoButton, parent);
    QPushButton* save =
        box.addButton(QCoreApplication::translate("CVorla3DDlg", "&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("CVorla3DDlg", "&Discard"),
                                         QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("CVorla3DDlg", "Cancel"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    RunOwnedDialog(box);
    if (box.clickedButton() == save)
        return UnsavedChoice::Save;
    if (box.clickedButton() == discard)
        return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

PictureChoice AskAboutPictureElsewhere(QWidget* parent, const QString& picture) {
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Vorla 3D"),
        QCoreApplication::translate("CVorla3DDlg",
                                    "The background picture \"%1\" is not in the scene's folder, "
                                    "and a scene names its picture only there.\n\n"
                                    "Copy the picture beside the scene?")
            .arg(picture),
        QMessageBox::NoButton, parent);
    QPushButton* copy = box.addButton(QCoreApplication::translate("CVorla3DDlg", "&Copy picture"),
                                      QMessageBox::AcceptRole);
    QPushButton* without = box.addButton(
        QCoreApplication::translate("CVorla3DDlg", "Save &without picture"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("CVorla3DDlg", "Cancel"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(copy);
    box.setEscapeButton(cancel);
    RunOwnedDialog(box);
    if (box.clickedButton() == copy)
        return PictureChoice::CopyBeside;
    if (box.clickedButton() == without)
        return PictureChoice::SaveWithout;
    return PictureChoice::Cancel;
}

bool CVorla3DDlg::HasUnsavedChanges() const {
    return !SameContent(FormScene(), m_savedScene);
}

void CVorla3DDlg::MarkSceneSaved(const QString& path) {
    m_scenePath = path;
    m_savedScene = FormScene();
    if (!path.isEmpty())
        RememberRecent(path);
    UpdateTitle();
}

void CVorla3DDlg::UpdateTitle() {
    // "[*]" is where Qt shows the modified mark.
    setWindowTitle(m_scenePath.isEmpty()
                       ? m_caption + QStringLiteral("[*]")
                       : QFileInfo(m_scenePath).fileName() + QStringLiteral("[*] - ") + m_caption);
    setWindowModified(HasUnsavedChanges());
}

bool CVorla3DDlg::MaySetSceneAside() {
    if (!HasUnsavedChanges())
        return true;
    switch (askUnsavedChoice(this)) {
    case UnsavedChoice::Save:
        return SaveScene();
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

void CVorla3DDlg::reject() {
    // Escape and the title bar's close button end the program.
    if (MaySetSceneAside())
        QDialog::reject();
}
