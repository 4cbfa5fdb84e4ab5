// The settings form: defaults, applying every control to the curve model,
// field stepping and the two integer fields that cannot be zero.
#include "ui/vorla3d_dlg.h"

#include "curve/curve_model.h"
#include "render/background_state.h"
#include "render/render_window.h"
#include "render/view_state.h"
#include "ui/colour_swatch.h"
#include "ui/form/colour_text.h"
#include "ui/form/number_text.h"
#include "ui/track_bar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace {
double ParseText(const QString& text) {
    return ParseFieldNumber(text.toStdString());
}
float ColourComponent(int byte) {
    return float(byte / 255.0);
}
} // namespace

QString CVorla3DDlg::ItemText(int id) const {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id)))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(Item(id)))
        return button->text();
    return {};
}

void CVorla3DDlg::SetItemText(int id, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id))) {
        edit->setText(text);
        if (edit->isReadOnly())
            edit->setCursorPosition(0); // show a label field's start, not its end
    } else if (auto* button = qobject_cast<QAbstractButton*>(Item(id)))
        button->setText(text);
}

std::int32_t CVorla3DDlg::GetDlgItemInt(int id) const {
    return ParseFieldInteger(ItemText(id).toStdString());
}

void CVorla3DDlg::SetDlgItemInt(int id, std::int32_t value) {
    SetItemText(id, QString::number(value));
}

bool CVorla3DDlg::IsChecked(int id) const {
    return Button(id)->isChecked();
}

// setChecked raises no clicked(), so the program's own writes apply nothing.
void CVorla3DDlg::SetChecked(int id, bool checked) {
    Button(id)->setChecked(checked);
}

void CVorla3DDlg::SetDlgItemDouble(int fieldId, double value) {
    SetItemText(fieldId, QString::fromStdString(FormatFieldNumber(value)));
}

void CVorla3DDlg::RefreshSwatches() {
    startSwatch->setColour(startColourRef);
    midSwatch->setColour(midColourRef);
    backgroundSwatch->setColour(backgroundState.colour);
}

void CVorla3DDlg::ResetSettings() {
    loadingScene = true;
    if (playing)
        TogglePlay();

    const std::pair<int, const char*> defaults[] = {
        {1008, "100.0"}, {1010, "100.0"}, {1012, "50.0"}, {1020, "1.0"}, {1022, "2.0"},
        {1024, "2.0"},   {1026, "0.0"},   {1028, "90.0"}, {1030, "0.0"},
    };
    for (const auto& [id, text] : defaults)
        SetItemText(id, QString::fromLatin1(text));
    SetDlgItemInt(1036, 1);
    SetDlgItemInt(1039, 1);
    SetItemText(1034, QStringLiteral("R: 255, G: 255, B: 255"));
    SetItemText(1035, QStringLiteral("R: 255, G: 255, B: 255"));
    SetItemText(1037, QStringLiteral("R: 0, G: 0, B: 0"));

    SetChecked(1038, false);
    SetChecked(1016, true);
    SetChecked(1031, true);
    SetChecked(1032, true);

    startColourRef = 0xFFFFFF;
    midColourRef = 0xFFFFFF;
    viewState.rotationX = 0.0;
    viewState.rotationY = 0.0;
    viewState.rotationZ = 0.0;
    backgroundState.colour = 0;
    backgroundState.hasImage = false;
    viewState.distance = -50.0;
    RefreshSwatches();

    speedSlider->setRange(1, 10);
    speedSlider->setValue(1);
    speedSlider->setTickInterval(1);
    speedSlider->setPageStep(2);

    loadingScene = false;
}

void CVorla3DDlg::ApplySettings() {
    if (loadingScene)
        return;
    curveModel.SetAmplitudes(ParseText(ItemText(1008)) / 100.0, ParseText(ItemText(1010)) / 100.0,
                             ParseText(ItemText(1012)) / 100.0);
    curveModel.SetFrequencies(ParseText(ItemText(1020)), ParseText(ItemText(1022)),
                              ParseText(ItemText(1024)));
    curveModel.SetPhases(ParseText(ItemText(1026)), ParseText(ItemText(1028)),
                         ParseText(ItemText(1030)));
    curveModel.SetAxesEnabled(IsChecked(1016), IsChecked(1031), IsChecked(1032));
    curveModel.SetStartColour(ColourComponent(RedOf(startColourRef)),
                              ColourComponent(GreenOf(startColourRef)),
                              ColourComponent(BlueOf(startColourRef)));
    curveModel.SetMidColour(ColourComponent(RedOf(midColourRef)),
                            ColourComponent(GreenOf(midColourRef)),
                            ColourComponent(BlueOf(midColourRef)));
    curveModel.SetGradientRepeat(GetDlgItemInt(1036));
    curveModel.SetCurveWidth(GetDlgItemInt(1039));
    RefreshSwatches();
    viewState.ribbon = IsChecked(1038);
    DrawScene();
}

void CVorla3DDlg::StepField(int fieldId, int step) {
    // Setting the text raises the field's change notification, which applies.
    SetDlgItemDouble(fieldId, ParseText(ItemText(fieldId)) + double(step));
}

void CVorla3DDlg::OnRepeatChanged() {
    if (GetDlgItemInt(1036) == 0)
        SetDlgItemInt(1036, 1); // raises this handler again, which applies with 1
    ApplySettings();
}

void CVorla3DDlg::OnWidthChanged() {
    if (GetDlgItemInt(1039) == 0)
        SetDlgItemInt(1039, 1);
    ApplySettings();
}

void CVorla3DDlg::NewScene() {
    ResetSettings();
    ApplySettings();
}
