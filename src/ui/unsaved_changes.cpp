// Unsaved changes: the window title's mark and the question before a scene
// with changes is ended or replaced.
#include "ui/vorla3d_dlg.h"

#include "ui/knot_window.h"
#include "ui/phase_map_window.h"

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
    // A saved scene's name leads, in place of the program's, so that a
    // window manager that cuts titles keeps what tells windows apart.
    const QString& path = m_document.path();
    const QString lead = path.isEmpty() ? QStringLiteral("Vorla 3D") : QFileInfo(path).fileName();
    const qsizetype bar = m_caption.indexOf(QStringLiteral(" | "));
    setWindowTitle(path.isEmpty() ? m_caption + QStringLiteral("[*]")
                                  : lead + QStringLiteral("[*]") + m_caption.mid(bar));
    setWindowModified(HasUnsavedChanges());
    if (m_knotWindow)
        m_knotWindow->setWindowTitle(lead + tr(" | knot"));
    if (m_phaseMapWindow)
        m_phaseMapWindow->setWindowTitle(lead + tr(" | phase map"));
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
