// The settings window following its scene document: the form, the render
// window's curve, view and background, and the knot window show each change
// once; and the commands that change the scene as a whole.
#include "ui/common/user_language.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_presets.h"
#include "render/background_texture.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "render/scene_apply.h"
#include "render/view_control.h"
#include "ui/document/scene_animation.h"
#include "ui/document/settings_form.h"
#include "ui/knot/knot_window.h"
#include "ui/knot/phase_map_window.h"
#include "ui/settings_window/knot_windows.h"
#include "ui/settings_window/scene_files.h"

namespace vorla {

void CVorla3DDlg::ChangeScene(const QString& what, const Scene& next, int mergeKey) {
    m_document.Change(what, next, mergeKey);
}

void CVorla3DDlg::OnDocumentChanged() {
    const Scene& scene = m_document.scene();
    m_form->Show(scene, m_showingNewScene);
    ShowInRenderWindow(scene);
    m_knots->Follow(scene);
    setWindowModified(m_document.HasUnsavedChanges());
}

void CVorla3DDlg::ShowInRenderWindow(const Scene& scene) {
    BackgroundState& background = m_render->renderer.background;
    const bool sizeChanged = background.imageWidth != scene.imageWidth ||
                             background.imageHeight != scene.imageHeight ||
                             background.hasImage != scene.hasImage;
    ShowPictureOf(scene);
    m_render->renderer.Show(scene); // the picture's size as the scene records it
    // The window takes the picture's proportions once this change is done.
    if (sizeChanged && m_render->window)
        QMetaObject::invokeMethod(m_render->window.get(), &GLRenderWindow::reapplySize,
                                  Qt::QueuedConnection);
    m_render->ScheduleFrame();
}

void CVorla3DDlg::ShowPictureOf(const Scene& scene) {
    BackgroundState& background = m_render->renderer.background;
    if (scene.hasImage && (background.texture == 0 || background.imageFile != scene.pictureFile)) {
        // Undo and redo come back to a picture another one replaced.
        m_render->MakeContextCurrent();
        if (const Status loaded = LoadBackgroundTexture(background, scene.pictureFile); !loaded)
            questions.Tell(this, tr("Could not load the picture \"%1\":\n%2")
                                     .arg(QString::fromLocal8Bit(scene.pictureFile.c_str()),
                                          QString::fromLocal8Bit(loaded.error.c_str())));
    }
    // A picture not shown stays loaded, hidden.
    background.hasImage = scene.hasImage && background.texture != 0;
    background.imagePath = scene.imagePath;
}

void CVorla3DDlg::TakeView(const ViewState& view) {
    m_document.SetView(view.rotationX, view.rotationY, view.rotationZ, view.distance);
    ApplyToView(m_document.scene(), m_render->renderer.view);
}

void CVorla3DDlg::ApplyPreset(int index) {
    const auto presets = KnotPresets();
    if (index < 0 || std::size_t(index) >= presets.size())
        return;
    m_animation->Stop();
    const KnotPreset& preset = presets[std::size_t(index)];
    Scene scene = m_document.scene();
    scene.amplitude = preset.amplitude;
    scene.frequency = preset.frequency;
    scene.phase = preset.phaseDegrees;
    scene.axisEnabled = {true, true, true};
    scene.zTerms = preset.zTerms;
    m_document.BreakMerging();
    m_document.Change(tr("Preset %1").arg(QString::fromStdString(KnotWording()(preset.title))),
                      scene);
}

void CVorla3DDlg::NewScene() {
    if (!m_files->MaySetSceneAside(tr("starting a new scene")))
        return;
    m_animation->Reset();
    m_document.BreakMerging();
    m_showingNewScene = true;
    m_document.Change(tr("New scene"), Scene{}, 0, true);
    m_form->Show(m_document.scene(), true); // also when New changed nothing
    m_showingNewScene = false;
    m_files->MarkSceneSaved(QString());
}

void CVorla3DDlg::SetTubeView(bool on) {
    m_render->renderer.view.tube = on;
    m_render->ScheduleFrame();
}

} // namespace vorla
