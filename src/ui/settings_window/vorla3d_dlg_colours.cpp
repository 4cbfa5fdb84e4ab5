// The three colour choosers.
#include "ui/settings_window/vorla3d_dlg.h"

#include "ui/dialog/control_ids.h"

#include "ui/common/owned_dialog.h"
#include "ui/form/colour_text.h"

#include <QColorDialog>

namespace vorla {

bool CVorla3DDlg::ChooseColour(Scene& next, std::uint32_t Scene::*colour) {
    QColorDialog dialog(this);
    // Qt's own dialog keeps the process-wide custom colours the choosers share.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(colour == &Scene::startColour ? tr("Start colour of the gradient")
                          : colour == &Scene::midColour ? tr("Midpoint colour of the gradient")
                                                        : tr("Background colour"));
    const std::uint32_t before = next.*colour;
    if (before != 0)
        dialog.setCurrentColor(QColor(RedOf(before), GreenOf(before), BlueOf(before)));
    // The render window shows the colour as it is being chosen; only OK
    // makes it a step of the scene, and Cancel brings the scene's back.
    // The preview starts from the document's scene of the moment, whose view
    // may have turned since the dialog opened.
    connect(&dialog, &QColorDialog::currentColorChanged, this, [this, colour](QColor c) {
        Scene preview = m_document.scene();
        preview.*colour = ColourFromRgb(c.red(), c.green(), c.blue());
        if (colour == &Scene::backgroundColour)
            preview.hasImage = false;
        ShowInRenderWindow(preview);
    });
    const bool accepted = RunOwnedDialog(dialog) == QDialog::Accepted;
    if (!accepted) {
        ShowInRenderWindow(m_document.scene());
        return false;
    }
    const QColor chosen = dialog.selectedColor();
    next.*colour = ColourFromRgb(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

void CVorla3DDlg::ChooseStartColour() {
    Scene next = m_document.scene();
    if (ChooseColour(next, &Scene::startColour))
        ChangeScene(tr("start colour"), next);
}

void CVorla3DDlg::ChooseMidColour() {
    Scene next = m_document.scene();
    if (ChooseColour(next, &Scene::midColour))
        ChangeScene(tr("midpoint colour"), next);
}

void CVorla3DDlg::ChooseBackgroundColour() {
    Scene next = m_document.scene();
    if (!ChooseColour(next, &Scene::backgroundColour))
        return;
    next.hasImage = false; // the picture stays loaded but no longer shows
    ChangeScene(tr("background colour"), next);
}

} // namespace vorla
