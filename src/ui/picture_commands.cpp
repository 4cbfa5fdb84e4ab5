// File > Export picture... and "Background image...".
#include "ui/vorla3d_dlg.h"

#include "ui/control_ids.h"

#include "io/bitmap_file.h"
#include "io/png_file.h"
#include "io/relative_path.h"
#include "render/background_texture.h"
#include "render/frame_readback.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "ui/wait_cursor.h"

#include <QDir>
#include <QFileInfo>

void CVorla3DDlg::ExportPicture() {
    const std::optional<QString> path = questions.chooseFile(
        this, {FileDialogRequest::Mode::Save, tr("PNG picture (*.png);;Windows Bitmap (*.bmp)"),
               QStringLiteral("png")});
    if (!path)
        return;
    const WaitCursor wait;
    // The back buffer's content after a swap is undefined: draw the frame
    // again, unswapped, and read that.
    Status result{false, "there is no render window to take the picture from"};
    if (m_render->RedrawWithoutSwap()) {
        const int width = m_render->clientWidth, height = m_render->clientHeight;
        const std::string local = ToLocalPath(*path);
        if (path->endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
            result = WritePngFile(local, ReadFrameRgbTopDown(width, height), width, height);
        else
            result = WriteBitmapFile(local, width, height, ReadFrameBgrBottomUp(width, height));
    }
    if (!result.ok)
        ReportWriteFailure(*path, result.error);
    ScheduleFrame();
}

void CVorla3DDlg::ChooseBackgroundImage() {
    const std::optional<QString> path = questions.chooseFile(
        this, {FileDialogRequest::Mode::Open,
               tr("Pictures (*.jpg *.jpeg *.png);;JPEG Interchange Format (*.jpg "
                  "*.jpeg);;PNG picture (*.png)"),
               QStringLiteral("jpg")});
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
        ShowMessage(
            tr("Could not load the picture \"%1\":\n%2")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(loaded.error.c_str())));
    }
    ChangeScene(tr("background picture"), next);
    ApplySettings(); // also when the same picture came again: no step, but a new texture
    // The window takes the new picture's proportions once this command is done.
    if (GLRenderWindow* window = m_render->window.get())
        QMetaObject::invokeMethod(window, &GLRenderWindow::reapplySize, Qt::QueuedConnection);
    return loaded.ok;
}
