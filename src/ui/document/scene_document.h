#pragma once

#include "scene/scene.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

namespace vorla {

// The scene the window program edits, with its undo history and its file.
// Every change of the scene goes through Change as one undo step; the
// settings form, the render window and the knot window are views of it and
// follow `changed`. It owns the view too: turning and zooming change it
// through SetView, without a step, and the renderer shows the view held here.
class SceneDocument : public QObject {
    Q_OBJECT
public:
    explicit SceneDocument(QObject* parent = nullptr);

    const Scene& scene() const { return m_scene; }

    // Makes `next` the scene as one undo step named `what` ("Preset 5_2",
    // "x frequency"). Consecutive steps with the same nonzero mergeKey merge
    // into one until BreakMerging; a merged step that ends where it began goes
    // away. The view (rotations, distance) changes only when `withView`, as
    // for New and Load; otherwise the current view stays. A `next` whose
    // content equals the scene's makes no step.
    void Change(const QString& what, const Scene& next, int mergeKey = 0, bool withView = false);

    // Ends the current merge: the next change is a step of its own.
    void BreakMerging() { ++m_mergeSession; }

    // Replaces the scene without an undo step, for what is no change of its
    // content (the picture's new place after Save copied it beside the scene).
    void ReplaceWithoutStep(const Scene& scene) { m_scene = scene; }

    // Turning and zooming: no undo step and no unsaved change.
    void SetView(double rotationX, double rotationY, double rotationZ, double distance);

    QUndoStack& undoStack() { return m_undoStack; }

    // The scene's own file, absolute; empty until saved or loaded.
    const QString& path() const { return m_path; }
    // What the file at `path` holds now is the current scene.
    void MarkSaved(const QString& path);
    const Scene& savedScene() const { return m_saved; }
    // The content differs from what was last saved, loaded or made new.
    bool HasUnsavedChanges() const { return !SameContent(m_scene, m_saved); }

    // The scene files last saved or loaded, newest first, at most
    // kRecentFiles; kept in the program's settings across runs.
    QStringList RecentFiles() const;
    static constexpr int kRecentFiles = 8;

signals:
    // After every change of the scene.
    void changed();

private:
    friend class SceneChange;
    void Show(const Scene& scene, bool withView);

    Scene m_scene;
    Scene m_saved;
    QString m_path;
    QUndoStack m_undoStack;
    int m_mergeSession = 0;
};

} // namespace vorla
