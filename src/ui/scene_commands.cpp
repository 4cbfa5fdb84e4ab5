// File > Save and File > Load: the scene file.
#include "ui/vorla3d_dlg.h"

#include "io/background_texture.h"
#include "render/background_state.h"
#include "render/render_window.h"
#include "render/view_state.h"
#include "ui/form/colour_text.h"
#include "ui/form/number_text.h"
#include "ui/owned_dialog.h"

#include <QMessageBox>

#include <cmath>

namespace {

const FileDialogRequest kSceneFileDialog{FileDialogRequest::Mode::Save,
                                         QStringLiteral("Vorla 3D save file (*.vorla)"),
                                         QStringLiteral("vorla")};

// A width from a file as the integer field shows it: cut toward zero, and 0
// (shown as 1) for what no integer holds.
std::int32_t WidthForField(float width) {
    if (!std::isfinite(width) || width >= 2147483648.0f || width <= -2147483649.0f)
        return 0;
    return std::int32_t(width);
}

constexpr int kShapeFields[9] = {1008, 1010, 1012, 1020, 1022, 1024, 1026, 1028, 1030};

} // namespace

void CVorla3DDlg::ReportWriteFailure(const QString& path, const std::string& reason) {
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Vorla 3D"),
        QStringLiteral("Could not write \"%1\":\n%2").arg(path, QString::fromLocal8Bit(reason)),
        QMessageBox::Ok, this);
    RunOwnedDialog(box);
}

void CVorla3DDlg::SaveScene() {
    // The values of the moment the command was chosen, before the dialog opens.
    SceneFileRecord& r = sceneRecord;
    double* numbers[9] = {&r.amplitude[0], &r.amplitude[1], &r.amplitude[2],
                          &r.frequency[0], &r.frequency[1], &r.frequency[2],
                          &r.phase[0],     &r.phase[1],     &r.phase[2]};
    for (int i = 0; i < 9; ++i)
        *numbers[i] = ParseFieldNumber(ItemText(kShapeFields[i]).toStdString());
    r.axisEnabled[0] = IsChecked(1016);
    r.axisEnabled[1] = IsChecked(1031);
    r.axisEnabled[2] = IsChecked(1032);
    r.startColour = startColourRef;
    r.midColour = midColourRef;
    r.backgroundColour = backgroundState.colour;
    r.gradientRepeat = GetDlgItemInt(1036);
    r.curveWidth = float(std::uint32_t(GetDlgItemInt(1039)));
    r.ribbon = IsChecked(1038);
    r.rotationX = viewState.rotationX;
    r.rotationY = viewState.rotationY;
    r.rotationZ = viewState.rotationZ;
    r.distance = viewState.distance;
    r.imageWidth = backgroundState.imageWidth;
    r.imageHeight = backgroundState.imageHeight;
    // A path that does not fit the record is not recorded.
    r.hasImage = !backgroundState.imagePath.empty() && backgroundState.hasImage &&
                 StoreImagePath(r, backgroundState.imagePath);

    const std::optional<QString> path = chooseFile(this, kSceneFileDialog);
    if (!path)
        return;
    const FileResult result = WriteSceneFile(sceneRecord, ToLocalPath(*path));
    if (!result.ok)
        ReportWriteFailure(*path, result.error);
}

void CVorla3DDlg::LoadScene() {
    if (playing)
        TogglePlay();
    FileDialogRequest request = kSceneFileDialog;
    request.mode = FileDialogRequest::Mode::Open;
    const std::optional<QString> path = chooseFile(this, request);
    if (!path || !ReadSceneFile(sceneRecord, ToLocalPath(*path)))
        return; // unreadable or short files change nothing, silently

    const SceneFileRecord& r = sceneRecord;
    loadingScene = true;
    backgroundState.colour = r.backgroundColour;
    midColourRef = r.midColour;
    startColourRef = r.startColour;
    SetItemText(1034, QString::fromStdString(ColourLabel(startColourRef)));
    SetItemText(1035, QString::fromStdString(ColourLabel(midColourRef)));
    SetItemText(1037, QString::fromStdString(ColourLabel(backgroundState.colour)));

    const double numbers[9] = {r.amplitude[0], r.amplitude[1], r.amplitude[2],
                               r.frequency[0], r.frequency[1], r.frequency[2],
                               r.phase[0],     r.phase[1],     r.phase[2]};
    for (int i = 0; i < 9; ++i)
        SetDlgItemDouble(kShapeFields[i], numbers[i]);
    SetChecked(1016, r.axisEnabled[0] != 0);
    SetChecked(1031, r.axisEnabled[1] != 0);
    SetChecked(1032, r.axisEnabled[2] != 0);
    SetDlgItemInt(1036, r.gradientRepeat);
    SetDlgItemInt(1039, WidthForField(r.curveWidth));
    SetChecked(1038, r.ribbon != 0);
    viewState.rotationX = r.rotationX;
    viewState.rotationY = r.rotationY;
    viewState.rotationZ = r.rotationZ;
    viewState.distance = r.distance;

    if (r.hasImage != 0) {
        // The picture lies beside the scene (the current directory is the
        // scene's folder by now); a name that leads elsewhere counts as missing.
        const std::optional<std::string> name = RecordedImagePath(r);
        if (name && IsBareFileName(*name)) {
            backgroundState.imagePath = *name;
            MakeRenderContextCurrent();
            LoadBackgroundTexture(*name);
        } else {
            MakeRenderContextCurrent();
            DiscardBackgroundPicture();
        }
    } else {
        backgroundState.hasImage = false; // a picture shown before stays loaded, hidden
    }
    backgroundState.imageWidth = r.imageWidth;
    backgroundState.imageHeight = r.imageHeight;
    loadingScene = false;
    ApplySettings();
}
