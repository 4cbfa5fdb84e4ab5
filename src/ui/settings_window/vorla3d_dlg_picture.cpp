// "Background image...": the picture behind the curve.
#include "ui/settings_window/vorla3d_dlg.h"

#include "ui/dialog/control_ids.h"

#include "io/relative_path.h"
#include "render/background_texture.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "ui/common/wait_cursor.h"

#include <QDir>
#include <QFileInfo>

namespace vorla {

void CVorla3DDlg::ChooseBackgroundImage() {
    const std::optional<QString> path = questions.chooseFile(
        this, {FileDialogRequest::Mode::Open,
               tr("Pictures (*.jpg *.jpeg *.png);;JPEG Interchange Format (*.jpg "
                  "*.jpeg);;PNG picture (*.png)"),
               QStringLiteral("jpg"),
               tr("Choose background picture"),
               {}});
    if (path)
        ShowBackgroundPicture(*path);
}

bool CVorla3DDlg::ShowBackgroundPicture(const QString& path) {
    const WaitCursor wait;
    // Recorded by bare name when the picture lies in the current directory.
    const std::string local = RelativeToDirectory(ToLocalPath(QFileInfo(path).absoluteFilePath()),
                                                  ToLocalPath(QDir::currentPath()));
    m_render->MakeContextCurrent();
    BackgroundState& background = m_render->renderer.background;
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
        questions.Tell(this, tr("Could not load the picture \"%1\":\n%2")
                                 .arg(QDir::toNativeSeparators(path),
                                      QString::fromLocal8Bit(loaded.error.c_str())));
    }
    ChangeScene(tr("background picture"), next);
    OnDocumentChanged(); // also when the same picture came again: no step, but a new texture
    // The window takes the new picture's proportions once this command is done.
    if (GLRenderWindow* window = m_render->window.get())
        QMetaObject::invokeMethod(window, &GLRenderWindow::reapplySize, Qt::QueuedConnection);
    return loaded.ok;
}

} // namespace vorla
