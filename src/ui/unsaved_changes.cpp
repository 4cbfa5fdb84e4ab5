// Unsaved changes: the window title's mark and the question before a scene
// with changes is ended or replaced.
#include "ui/vorla3d_dlg.h"

#include <QFileInfo>

namespace vorla {

bool CVorla3DDlg::HasUnsavedChanges() const {
    return m_document.HasUnsavedChanges();
}

void CVorla3DDlg::MarkSceneSaved(const QString& path) {
    m_document.MarkSaved(path);
    if (!path.isEmpty())
        RebuildRecentMenu();
    UpdateTitle();
}

void CVorla3DDlg::UpdateTitle() {
    // "[*]" is where Qt shows the modified mark.
    const QString& path = m_document.path();
    setWindowTitle(path.isEmpty()
                       ? m_caption + QStringLiteral("[*]")
                       : QFileInfo(path).fileName() + QStringLiteral("[*] - ") + m_caption);
    setWindowModified(HasUnsavedChanges());
}

QString CVorla3DDlg::SceneName() const {
    return m_document.path().isEmpty() ? QString()
                                       : QFileInfo(m_document.path()).completeBaseName();
}

bool CVorla3DDlg::MaySetSceneAside(const QString& action) {
    if (!HasUnsavedChanges())
        return true;
    const QString scene =
        m_document.path().isEmpty() ? tr("this scene") : QFileInfo(m_document.path()).fileName();
    switch (
        questions.askUnsavedChoice(this, tr("Save changes to %1 before %2?").arg(scene, action))) {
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
    if (MaySetSceneAside(tr("closing")))
        QDialog::reject();
}

} // namespace vorla
