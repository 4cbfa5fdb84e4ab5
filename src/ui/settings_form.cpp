// The settings form: defaults, applying every control to the curve model,
// field stepping and the two integer fields that cannot be zero.
#include "ui/vorla3d_dlg.h"

#include "ui/control_ids.h"

#include "curve/curve_model.h"
#include "knot/knot_analysis.h"
#include "knot/knot_presets.h"
#include "render/background_state.h"
#include "render/render_window.h"
#include "render/scene_apply.h"
#include "render/view_control.h"
#include "ui/colour_swatch.h"
#include "ui/form/colour_text.h"
#include "ui/form/number_text.h"
#include "ui/knot_window.h"
#include "ui/track_bar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

namespace {
double ParseText(const QString& text) {
    return ParseFieldNumber(text.toStdString());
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
        {ControlId::AmplitudeA, "100.0"}, {ControlId::AmplitudeB, "100.0"},
        {ControlId::AmplitudeC, "50.0"},  {ControlId::FrequencyX, "1.0"},
        {ControlId::FrequencyY, "2.0"},   {ControlId::FrequencyZ, "2.0"},
        {ControlId::PhaseX, "0.0"},       {ControlId::PhaseY, "90.0"},
        {ControlId::PhaseZ, "0.0"},
    };
    for (const auto& [id, text] : defaults)
        SetItemText(id, QString::fromLatin1(text));
    SetDlgItemInt(ControlId::GradientRepeat, 1);
    SetDlgItemInt(ControlId::CurveWidth, 1);
    SetItemText(ControlId::StartColourLabel, QStringLiteral("R: 255, G: 255, B: 255"));
    SetItemText(ControlId::MidColourLabel, QStringLiteral("R: 255, G: 255, B: 255"));
    SetItemText(ControlId::BackgroundColourLabel, QStringLiteral("R: 0, G: 0, B: 0"));

    SetChecked(ControlId::Ribbon, false);
    SetChecked(ControlId::AxisX, true);
    SetChecked(ControlId::AxisY, true);
    SetChecked(ControlId::AxisZ, true);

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

Scene CVorla3DDlg::FormScene() const {
    Scene scene;
    for (int i = 0; i < 3; ++i) {
        scene.amplitude[i] = ParseText(ItemText(ControlId::kShapeFields[i]));
        scene.frequency[i] = ParseText(ItemText(ControlId::kShapeFields[3 + i]));
        scene.phase[i] = ParseText(ItemText(ControlId::kShapeFields[6 + i]));
        scene.axisEnabled[i] = IsChecked(ControlId::kAxisChecks[i]);
    }
    scene.startColour = startColourRef;
    scene.midColour = midColourRef;
    scene.backgroundColour = backgroundState.colour;
    scene.gradientRepeat = std::max(GetDlgItemInt(ControlId::GradientRepeat), 1);
    scene.curveWidth = std::max(GetDlgItemInt(ControlId::CurveWidth), 1);
    scene.ribbon = IsChecked(ControlId::Ribbon);
    scene.rotationX = viewState.rotationX;
    scene.rotationY = viewState.rotationY;
    scene.rotationZ = viewState.rotationZ;
    scene.distance = viewState.distance;
    scene.hasImage = backgroundState.hasImage;
    scene.imagePath = backgroundState.imagePath;
    scene.imageWidth = backgroundState.imageWidth;
    scene.imageHeight = backgroundState.imageHeight;
    return scene;
}

void CVorla3DDlg::ShowScene(const Scene& scene) {
    backgroundState.colour = scene.backgroundColour;
    midColourRef = scene.midColour;
    startColourRef = scene.startColour;
    SetItemText(ControlId::StartColourLabel, QString::fromStdString(ColourLabel(startColourRef)));
    SetItemText(ControlId::MidColourLabel, QString::fromStdString(ColourLabel(midColourRef)));
    SetItemText(ControlId::BackgroundColourLabel,
                QString::fromStdString(ColourLabel(backgroundState.colour)));
    for (int i = 0; i < 3; ++i) {
        SetDlgItemDouble(ControlId::kShapeFields[i], scene.amplitude[i]);
        SetDlgItemDouble(ControlId::kShapeFields[3 + i], scene.frequency[i]);
        SetDlgItemDouble(ControlId::kShapeFields[6 + i], scene.phase[i]);
        SetChecked(ControlId::kAxisChecks[i], scene.axisEnabled[i]);
    }
    SetDlgItemInt(ControlId::GradientRepeat, scene.gradientRepeat);
    SetDlgItemInt(ControlId::CurveWidth, scene.curveWidth);
    SetChecked(ControlId::Ribbon, scene.ribbon);
    ApplyToView(scene, viewState);
}

void CVorla3DDlg::ApplySettings() {
    if (loadingScene)
        return;
    const Scene scene = FormScene();
    ApplyToCurveModel(scene, curveModel);
    RefreshSwatches();
    viewState.ribbon = scene.ribbon;
    if (knotWindow && knotWindow->isVisible())
        knotWindow->ShowAnalysis(AnalyzeKnot(KnotCurveOf(scene)));
    setWindowModified(!SameContent(scene, m_savedScene));
    ScheduleFrame();
}

void CVorla3DDlg::ScheduleFrame() {
    // Changes that arrive together (a burst of keys, a pasted text) share one
    // frame, drawn once the event loop has taken them all; it shows the last.
    if (m_framePending)
        return;
    m_framePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_framePending = false;
            DrawScene();
        },
        Qt::QueuedConnection);
}

void CVorla3DDlg::ShowKnotWindow() {
    if (!knotWindow) {
        knotWindow = std::make_unique<KnotWindow>(this);
        // Beside the settings window, on the side away from the render window.
        knotWindow->move(frameGeometry().right() + 1, frameGeometry().top());
    }
    knotWindow->ShowAnalysis(AnalyzeKnot(KnotCurveOf(FormScene())));
    knotWindow->show();
    knotWindow->raise();
}

void CVorla3DDlg::ApplyPreset(int index) {
    const auto presets = KnotPresets();
    if (index < 0 || std::size_t(index) >= presets.size())
        return;
    if (playing)
        TogglePlay();
    Scene scene = FormScene();
    scene.amplitude = {100.0, 100.0, 100.0};
    scene.frequency = presets[std::size_t(index)].frequency;
    scene.phase = presets[std::size_t(index)].phaseDegrees;
    scene.axisEnabled = {true, true, true};
    // As File > Load: the fields first, then one application of them all.
    loadingScene = true;
    ShowScene(scene);
    loadingScene = false;
    ApplySettings();
}

void CVorla3DDlg::StepField(int fieldId, int step) {
    // Setting the text raises the field's change notification, which applies.
    SetDlgItemDouble(fieldId, ParseText(ItemText(fieldId)) + double(step));
}

// An empty or 0 repeat or width applies as 1 (FormScene reads it so) while
// the user types; the field shows "1" once it loses focus that way.
void CVorla3DDlg::OnRepeatChanged() {
    ApplySettings();
}

void CVorla3DDlg::OnWidthChanged() {
    ApplySettings();
}

void CVorla3DDlg::ShowOneInEmptyField(int fieldId) {
    if (GetDlgItemInt(fieldId) == 0)
        SetDlgItemInt(fieldId, 1);
}

void CVorla3DDlg::NewScene() {
    if (!MaySetSceneAside())
        return;
    ResetSettings();
    ApplySettings();
    MarkSceneSaved(QString());
}

void CVorla3DDlg::ResetView() {
    ::ResetView(viewState);
    DrawScene();
}
