#include "ui/document/scene_document.h"

#include <QSettings>
#include <QUndoCommand>

namespace vorla {

namespace {
const QString kRecentKey = QStringLiteral("recentScenes");
} // namespace

// One step: the scene before and after it.
class SceneChange : public QUndoCommand {
public:
    SceneChange(SceneDocument& document, const QString& what, Scene before, Scene after,
                int mergeKey, int mergeSession, bool withView)
        : QUndoCommand(what), m_document(document), m_before(std::move(before)),
          m_after(std::move(after)), m_mergeKey(mergeKey), m_mergeSession(mergeSession),
          m_withView(withView) {}

    void undo() override { m_document.Show(m_before, m_withView); }
    void redo() override { m_document.Show(m_after, m_withView); }
    int id() const override { return m_mergeKey != 0 ? m_mergeKey : -1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SceneChange*>(other);
        if (next->m_mergeSession != m_mergeSession || next->m_withView || m_withView)
            return false;
        m_after = next->m_after;
        // Typing that ends where it began leaves no step behind.
        setObsolete(SameContent(m_before, m_after));
        return true;
    }

private:
    SceneDocument& m_document;
    Scene m_before;
    Scene m_after;
    int m_mergeKey;
    int m_mergeSession;
    bool m_withView;
};

SceneDocument::SceneDocument(QObject* parent) : QObject(parent), m_undoStack(this) {}

void SceneDocument::Change(const QString& what, const Scene& next, int mergeKey, bool withView) {
    const bool viewMoves =
        withView && (next.rotationX != m_scene.rotationX || next.rotationY != m_scene.rotationY ||
                     next.rotationZ != m_scene.rotationZ || next.distance != m_scene.distance);
    if (SameContent(next, m_scene) && !viewMoves)
        return;
    m_undoStack.push(
        new SceneChange(*this, what, m_scene, next, mergeKey, m_mergeSession, withView));
}

void SceneDocument::Show(const Scene& scene, bool withView) {
    const Scene view = m_scene;
    m_scene = scene;
    if (!withView)
        SetView(view.rotationX, view.rotationY, view.rotationZ, view.distance);
    emit changed();
}

void SceneDocument::SetView(double rotationX, double rotationY, double rotationZ, double distance) {
    m_scene.rotationX = rotationX;
    m_scene.rotationY = rotationY;
    m_scene.rotationZ = rotationZ;
    m_scene.distance = distance;
}

void SceneDocument::MarkSaved(const QString& path) {
    m_path = path;
    m_saved = m_scene;
    if (path.isEmpty())
        return;
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFiles)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

QStringList SceneDocument::RecentFiles() const {
    return QSettings().value(kRecentKey).toStringList();
}

} // namespace vorla
