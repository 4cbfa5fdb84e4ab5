#pragma once

#include "io/scene_file_record.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace vorla {

struct DialogQuestions;
class RenderWindow;
class SceneAnimation;
class SceneDocument;

// The scene's file: File > Save, Save As, Load and Open Recent, the recent
// files' menu, and the question before a scene with unsaved changes is
// ended or replaced. Questions and messages go to the settings window.
class SceneFiles : public QObject {
    // Its texts are the settings window's, which it speaks for.
    Q_DECLARE_TR_FUNCTIONS(vorla::CVorla3DDlg)

public:
    SceneFiles(QWidget& window, SceneDocument& document, DialogQuestions& questions,
               RenderWindow& render, SceneAnimation& animation);

    // Save writes to the scene's own file once it has one; Save As asks.
    // Both are true when the scene was written.
    bool SaveScene();
    bool SaveSceneAs();
    void LoadScene();
    // Opens a scene file: false, with a message naming it and the reason,
    // when it holds no scene (nothing changes then).
    bool OpenScene(const QString& path);
    void OpenRecentScene(const QString& path);
    QString ScenePath() const;
    // The scene file's name without its suffix; empty for a scene never saved.
    QString SceneName() const;
    // What leads the windows' titles: the scene file's name, or the program's.
    QString TitleLead() const;

    // Unsaved changes: what the scene holds now differs from what was last
    // saved, loaded or made new (the view does not count).
    bool HasUnsavedChanges() const;
    // Before the scene is ended or replaced: true when it may go (nothing
    // unsaved, saved now, or discarded), false when the user cancelled.
    // `action` says what is about to happen ("closing"), for the question.
    bool MaySetSceneAside(const QString& action);
    // The scene as saved at `path` (empty: never saved, as after New).
    void MarkSceneSaved(const QString& path);

    // File > Open Recent, filled from the document's recent files.
    void SetRecentMenu(QMenu* menu);

    // Says what was just done; `file`: what was written.
    std::function<void(const QString& text, const QString& file)> done;
    // The windows' titles to follow the scene's name and saved state.
    std::function<void()> titleChanged;
    // The window to show the document anew after a load (a picture loaded
    // again under the same name shows too).
    std::function<void()> loaded;

private:
    bool WriteSceneTo(const QString& path);
    void RebuildRecentMenu();

    QWidget& m_window;
    SceneDocument& m_document;
    DialogQuestions& m_questions;
    RenderWindow& m_render;
    SceneAnimation& m_animation;
    SceneFileRecord m_sceneRecord; // staging record of Save and Load
    QMenu* m_recentMenu = nullptr;
};

} // namespace vorla
