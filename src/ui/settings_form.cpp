// The settings form: the fields as views of the scene document. An edit
// parses its field into a change of the document; a change of the document
// writes its values into the fields and draws a frame.
#include "ui/vorla3d_dlg.h"

#include "ui/control_ids.h"

#include "knot/knot_analysis.h"
#include "knot/knot_presets.h"
#include "render/background_texture.h"
#include "render/gl_render_window.h"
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

// What a field's undo step is called: "Undo x frequency".
QString FieldStepName(int fieldId) {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("CVorla3DDlg", text);
    };
    switch (fieldId) {
    case ControlId::AmplitudeA:
        return tr("amplitude A");
    case ControlId::AmplitudeB:
        return tr("amplitude B");
    case ControlId::AmplitudeC:
        return tr("amplitude C");
    case ControlId::FrequencyX:
        return tr("x frequency");
    case ControlId::FrequencyY:
        return tr("y frequency");
    case ControlId::FrequencyZ:
        return tr("z frequency");
    case ControlId::PhaseX:
        return tr("x phase");
    case ControlId::PhaseY:
        return tr("y phase");
    case ControlId::PhaseZ:
        return tr("z phase");
    case ControlId::GradientRepeat:
        return tr("gradient repeat");
    case ControlId::CurveWidth:
        return tr("curve width");
    default:
        return tr("change");
    }
}

// The scene value a number field shows.
double& FieldValue(Scene& scene, int fieldId) {
    for (int i = 0; i < 3; ++i) {
        if (fieldId == ControlId::kShapeFields[i])
            return scene.amplitude[std::size_t(i)];
        if (fieldId == ControlId::kShapeFields[3 + i])
            return scene.frequency[std::size_t(i)];
    }
    for (int i = 0; i < 3; ++i)
        if (fieldId == ControlId::kShapeFields[6 + i])
            return scene.phase[std::size_t(i)];
    Q_ASSERT_X(false, "FieldValue", "not a number field of the scene");
    return scene.amplitude[0];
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
    const Scene& scene = m_document.scene();
    startSwatch->setColour(scene.startColour);
    midSwatch->setColour(scene.midColour);
    backgroundSwatch->setColour(scene.backgroundColour);
}

// The controls that are not part of the scene, as at start-up.
void CVorla3DDlg::ResetSettings() {
    if (playing)
        TogglePlay();
    speedSlider->setRange(1, 10);
    speedSlider->setValue(1);
    speedSlider->setTickInterval(1);
    speedSlider->setPageStep(2);
}

Scene CVorla3DDlg::FormScene() const {
    Scene scene = m_document.scene();
    const ViewState& view = m_render->renderer.view;
    scene.rotationX = view.rotationX;
    scene.rotationY = view.rotationY;
    scene.rotationZ = view.rotationZ;
    scene.distance = view.distance;
    return scene;
}

void CVorla3DDlg::ShowScene(const Scene& scene) {
    const bool wasShowing = m_showingScene;
    m_showingScene = true; // the fields' own change notifications make no steps
    SetItemText(ControlId::StartColourLabel,
                QString::fromStdString(ColourLabel(scene.startColour)));
    SetItemText(ControlId::MidColourLabel, QString::fromStdString(ColourLabel(scene.midColour)));
    SetItemText(ControlId::BackgroundColourLabel,
                QString::fromStdString(ColourLabel(scene.backgroundColour)));
    // A new scene shows its numbers with one decimal ("100.0"); everything
    // else in the number format of scene files ("42.").
    const auto show = [this](int fieldId, double value) {
        if (m_showingNewScene)
            SetItemText(fieldId, QString::number(value, 'f', 1));
        else
            SetDlgItemDouble(fieldId, value);
    };
    for (int i = 0; i < 3; ++i) {
        show(ControlId::kShapeFields[i], scene.amplitude[std::size_t(i)]);
        show(ControlId::kShapeFields[3 + i], scene.frequency[std::size_t(i)]);
        show(ControlId::kShapeFields[6 + i], scene.phase[std::size_t(i)]);
        SetChecked(ControlId::kAxisChecks[i], scene.axisEnabled[std::size_t(i)]);
    }
    SetDlgItemInt(ControlId::GradientRepeat, scene.gradientRepeat);
    SetDlgItemInt(ControlId::CurveWidth, scene.curveWidth);
    SetChecked(ControlId::Ribbon, scene.ribbon);
    m_showingScene = wasShowing;
}

void CVorla3DDlg::ChangeScene(const QString& what, const Scene& next, int mergeKey) {
    m_document.Change(what, next, mergeKey);
}

void CVorla3DDlg::OnFieldEdited(int fieldId) {
    if (m_showingScene)
        return;
    Scene next = m_document.scene();
    if (fieldId == ControlId::GradientRepeat)
        next.gradientRepeat = std::max(GetDlgItemInt(fieldId), 1);
    else if (fieldId == ControlId::CurveWidth)
        next.curveWidth = std::max(GetDlgItemInt(fieldId), 1);
    else
        FieldValue(next, fieldId) = ParseText(ItemText(fieldId));
    // The field keeps the text being typed; the others show the document already.
    m_editingField = fieldId;
    m_document.Change(FieldStepName(fieldId), next, fieldId);
    m_editingField = 0;
}

void CVorla3DDlg::OnSwitchClicked() {
    if (m_showingScene)
        return;
    Scene next = m_document.scene();
    QString what;
    for (int i = 0; i < 3; ++i)
        if (next.axisEnabled[std::size_t(i)] != IsChecked(ControlId::kAxisChecks[i])) {
            next.axisEnabled[std::size_t(i)] = !next.axisEnabled[std::size_t(i)];
            what = tr("%1 axis").arg(QChar(u"XYZ"[i]));
        }
    if (next.ribbon != IsChecked(ControlId::Ribbon)) {
        next.ribbon = !next.ribbon;
        what = tr("Ribbon");
    }
    m_document.Change(what, next);
}

void CVorla3DDlg::OnDocumentChanged(bool viewToo) {
    const Scene& scene = m_document.scene();
    if (m_editingField == 0)
        ShowScene(scene);
    SceneRenderer& renderer = m_render->renderer;
    ApplyToCurveModel(scene, renderer.curve);
    renderer.view.ribbon = scene.ribbon;
    if (viewToo)
        ApplyToView(scene, renderer.view);
    ShowBackgroundOf(scene);
    RefreshSwatches();
    if (knotWindow && knotWindow->isVisible())
        knotWindow->ShowAnalysis(AnalyzeKnot(KnotCurveOf(scene)));
    setWindowModified(m_document.HasUnsavedChanges());
    ScheduleFrame();
}

void CVorla3DDlg::ShowBackgroundOf(const Scene& scene) {
    BackgroundState& background = m_render->renderer.background;
    const bool sizeChanged = background.imageWidth != scene.imageWidth ||
                             background.imageHeight != scene.imageHeight ||
                             background.hasImage != scene.hasImage;
    background.colour = scene.backgroundColour;
    if (scene.hasImage && (background.texture == 0 || background.imageFile != scene.pictureFile)) {
        // Undo and redo come back to a picture another one replaced.
        m_render->MakeContextCurrent();
        if (const Status loaded = LoadBackgroundTexture(background, scene.pictureFile); !loaded)
            ShowMessage(tr("Could not load the picture \"%1\":\n%2")
                            .arg(QString::fromLocal8Bit(scene.pictureFile.c_str()),
                                 QString::fromLocal8Bit(loaded.error.c_str())));
    }
    // A picture not shown stays loaded, hidden.
    background.hasImage = scene.hasImage && background.texture != 0;
    background.imagePath = scene.imagePath;
    background.imageWidth = scene.imageWidth;
    background.imageHeight = scene.imageHeight;
    // The window takes the picture's proportions once this change is done.
    if (sizeChanged && m_render->window)
        QMetaObject::invokeMethod(m_render->window.get(), &GLRenderWindow::reapplySize,
                                  Qt::QueuedConnection);
}

void CVorla3DDlg::ApplySettings() {
    OnDocumentChanged(false);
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
            m_render->DrawScene();
        },
        Qt::QueuedConnection);
}

void CVorla3DDlg::ShowKnotWindow() {
    if (!knotWindow) {
        knotWindow = std::make_unique<KnotWindow>(this);
        // Beside the settings window, on the side away from the render window.
        knotWindow->move(frameGeometry().right() + 1, frameGeometry().top());
    }
    knotWindow->ShowAnalysis(AnalyzeKnot(KnotCurveOf(m_document.scene())));
    knotWindow->show();
    knotWindow->raise();
}

void CVorla3DDlg::ApplyPreset(int index) {
    const auto presets = KnotPresets();
    if (index < 0 || std::size_t(index) >= presets.size())
        return;
    if (playing)
        TogglePlay();
    const KnotPreset& preset = presets[std::size_t(index)];
    Scene scene = m_document.scene();
    scene.amplitude = {100.0, 100.0, 100.0};
    scene.frequency = preset.frequency;
    scene.phase = preset.phaseDegrees;
    scene.axisEnabled = {true, true, true};
    m_document.BreakMerging();
    m_document.Change(tr("Preset %1").arg(QString::fromUtf8(preset.title)), scene);
}

void CVorla3DDlg::StepField(int fieldId, int step) {
    // Each press of an arrow is a step of its own; the field's change
    // notification makes it.
    m_document.BreakMerging();
    SetDlgItemDouble(fieldId, ParseText(ItemText(fieldId)) + double(step));
    m_document.BreakMerging();
}

void CVorla3DDlg::ShowOneInEmptyField(int fieldId) {
    if (GetDlgItemInt(fieldId) == 0)
        SetDlgItemInt(fieldId, 1);
}

void CVorla3DDlg::NewScene() {
    if (!MaySetSceneAside())
        return;
    ResetSettings();
    SyncViewIntoDocument();
    m_document.BreakMerging();
    m_showingNewScene = true;
    m_document.Change(tr("New scene"), Scene{}, 0, true);
    ShowScene(m_document.scene()); // also when New changed nothing
    m_showingNewScene = false;
    MarkSceneSaved(QString());
}

void CVorla3DDlg::SyncViewIntoDocument() {
    const ViewState& view = m_render->renderer.view;
    m_document.SetView(view.rotationX, view.rotationY, view.rotationZ, view.distance);
}

void CVorla3DDlg::ResetView() {
    ::ResetView(m_render->renderer.view);
    m_render->DrawScene();
}
