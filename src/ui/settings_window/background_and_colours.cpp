#include "ui/settings_window/background_and_colours.h"

#include "io/relative_path.h"
#include "render/background_texture.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "ui/common/owned_dialog.h"
#include "ui/common/wait_cursor.h"
#include "ui/dialog/dialog_questions.h"
#include "ui/document/scene_document.h"
#include "ui/form/colour_text.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>

namespace vorla {

BackgroundAndColours::BackgroundAndColours(QWidget& window, SceneDocument& document,
                                           DialogQuestions& questions, RenderWindow& render)
    : m_window(window), m_document(document), m_questions(questions), m_render(render) {}

bool BackgroundAndColours::ChooseColour(Scene& next, std::uint32_t Scene::*colour) {
    QColorDialog dialog(&m_window);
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
        Scene shown = m_document.scene();
        shown.*colour = ColourFromRgb(c.red(), c.green(), c.blue());
        if (colour == &Scene::backgroundColour)
            shown.hasImage = false;
        if (preview)
            preview(shown);
    });
    const bool accepted = RunOwnedDialog(dialog) == QDialog::Accepted;
    if (!accepted) {
        if (preview)
            preview(m_document.scene());
        return false;
    }
    const QColor chosen = dialog.selectedColor();
    next.*colour = ColourFromRgb(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

void BackgroundAndColours::ChooseStartColour() {
    Scene next = m_document.scene();
    if (ChooseColour(next, &Scene::startColour))
        m_document.Change(tr("start colour"), next);
}

void BackgroundAndColours::ChooseMidColour() {
    Scene next = m_document.scene();
    if (ChooseColour(next, &Scene::midColour))
        m_document.Change(tr("midpoint colour"), next);
}

void BackgroundAndColours::ChooseBackgroundColour() {
    Scene next = m_document.scene();
    if (!ChooseColour(next, &Scene::backgroundColour))
        return;
    next.hasImage = false; // the picture stays loaded but no longer shows
    m_document.Change(tr("background colour"), next);
}

void BackgroundAndColours::ChooseBackgroundImage() {
    const std::optional<QString> path = m_questions.chooseFile(
        &m_window, {FileDialogRequest::Mode::Open,
                    tr("Pictures (*.jpg *.jpeg *.png);;JPEG Interchange Format (*.jpg "
                       "*.jpeg);;PNG picture (*.png)"),
                    QStringLiteral("jpg"),
                    tr("Choose background picture"),
                    {}});
    if (path)
        ShowBackgroundPicture(*path);
}

bool BackgroundAndColours::ShowBackgroundPicture(const QString& path) {
    const WaitCursor wait;
    // Recorded by bare name when the picture lies in the current directory.
    const std::string local = RelativeToDirectory(ToLocalPath(QFileInfo(path).absoluteFilePath()),
                                                  ToLocalPath(QDir::currentPath()));
    m_render.MakeContextCurrent();
    BackgroundState& background = m_render.renderer.background;
    Scene next = m_document.scene();
    const Status loaded = LoadBackgroundTexture(background, local);
    if (loaded) {
        next.hasImage = true;
        next.imagePath = background.imagePath;
        next.imageWidth = background.imageWidth;
        next.imageHeight = background.imageHeight;
        next.pictureFile = background.imageFile;
    } else {
        // The shown picture is gone with the failed load.
        next.hasImage = false;
        m_questions.Tell(&m_window, tr("Could not load the picture \"%1\":\n%2")
                                        .arg(QDir::toNativeSeparators(path),
                                             QString::fromLocal8Bit(loaded.error.c_str())));
    }
    m_document.Change(tr("background picture"), next);
    if (showDocument)
        showDocument(); // also when the same picture came again: no step, but a new texture
    // The window takes the new picture's proportions once this command is done.
    if (GLRenderWindow* window = m_render.window.get())
        QMetaObject::invokeMethod(window, &GLRenderWindow::reapplySize, Qt::QueuedConnection);
    return loaded.ok;
}

} // namespace vorla
