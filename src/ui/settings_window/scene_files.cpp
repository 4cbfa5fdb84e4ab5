#include "ui/settings_window/scene_files.h"
#include "ui/dialog/settings_text.h"

#include "io/atomic_file.h"
#include "io/relative_path.h"
#include "io/scene_file.h"
#include "knot/analysis/knot_analysis.h"
#include "render/background_texture.h"
#include "render/render_window.h"
#include "ui/common/status_line.h"
#include "ui/dialog/dialog_questions.h"
#include "ui/document/scene_animation.h"
#include "ui/document/scene_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vorla {

namespace {

FileDialogRequest SceneFileDialog(FileDialogRequest::Mode mode) {
    return {mode,
            SettingsText::tr("Vorla 3D save file (*.vorla)"),
            QStringLiteral("vorla"),
            mode == FileDialogRequest::Mode::Save ? SettingsText::tr("Save scene")
                                                  : SettingsText::tr("Open scene"),
            {}};
}

// "knot-3-2-7.vorla": the frequencies name the curve; fractions keep their
// digits ("knot-2.5-3-7.vorla").
QString SuggestedSceneName(const Scene& scene) {
    QStringList parts{QStringLiteral("knot")};
    for (double f : scene.frequency)
        parts << QString::fromStdString(NumberText(f));
    return parts.join(QLatin1Char('-')) + QStringLiteral(".vorla");
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies a picture beside a scene, atomically; a file of that name already
// there is kept when it holds the same bytes and refused otherwise.
Status CopyPictureInto(const std::filesystem::path& picture, const std::filesystem::path& folder) {
    const std::filesystem::path target = folder / picture.filename();
    const std::vector<std::uint8_t> bytes = FileBytes(picture);
    if (bytes.empty())
        return Status::Failure("the picture \"" + picture.string() + "\" could not be read");
    std::error_code error;
    if (std::filesystem::exists(target, error)) {
        if (FileBytes(target) == bytes)
            return {};
        return Status::Failure("a different file named \"" + picture.filename().string() +
                               "\" is already in that folder");
    }
    return WriteFileAtomically(target.string(), {std::span<const std::uint8_t>(bytes)});
}

} // namespace

SceneFiles::SceneFiles(QWidget& window, SceneDocument& document, DialogQuestions& questions,
                       RenderWindow& render, SceneAnimation& animation)
    : m_window(window), m_document(document), m_questions(questions), m_render(render),
      m_animation(animation) {}

QString SceneFiles::ScenePath() const {
    return m_document.path();
}

bool SceneFiles::SaveScene() {
    if (m_document.path().isEmpty())
        return SaveSceneAs();
    StoreSceneInRecord(m_document.scene(), m_sceneRecord);
    return WriteSceneTo(m_document.path());
}

bool SceneFiles::SaveSceneAs() {
    // The values of the moment the command was chosen, before the dialog opens.
    StoreSceneInRecord(m_document.scene(), m_sceneRecord);
    FileDialogRequest request = SceneFileDialog(FileDialogRequest::Mode::Save);
    request.suggestedName = SuggestedSceneName(m_document.scene());
    const std::optional<QString> path = m_questions.chooseFile(&m_window, request);
    if (!path)
        return false;
    return WriteSceneTo(*path);
}

bool SceneFiles::WriteSceneTo(const QString& path) {
    // The record holds the scene as it was when the command was chosen; only
    // the picture's name is settled here.
    const std::filesystem::path sceneFolder =
        std::filesystem::path(ToLocalPath(QFileInfo(path).absolutePath()));

    // The scene names its picture by bare file name in its own folder.
    const Scene& scene = m_document.scene();
    std::string pictureName;
    if (scene.hasImage && !scene.pictureFile.empty()) {
        const std::filesystem::path picture(scene.pictureFile);
        std::error_code error;
        if (std::filesystem::equivalent(picture.parent_path(), sceneFolder, error)) {
            pictureName = picture.filename().string();
        } else {
            switch (m_questions.askPictureChoice(
                &m_window, QString::fromLocal8Bit(picture.string().c_str()))) {
            case PictureChoice::Cancel:
                return false;
            case PictureChoice::SaveWithout:
                break;
            case PictureChoice::CopyBeside:
                if (const Status copied = CopyPictureInto(picture, sceneFolder); !copied) {
                    m_questions.TellWriteFailure(&m_window, path, copied.error);
                    return false;
                }
                pictureName = picture.filename().string();
                break;
            }
        }
    }
    m_sceneRecord.hasImage = !pictureName.empty() && StoreImagePath(m_sceneRecord, pictureName);
    const Status result = WriteSceneFileWithTerms(m_sceneRecord, scene.zTerms, ToLocalPath(path));
    if (!result.ok) {
        m_questions.TellWriteFailure(&m_window, path, result.error);
        return false;
    }
    // The scene's folder is where its bare picture name is found from now on.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    if (!pictureName.empty()) {
        // The picture the scene names now is the one beside it: one place to
        // look for it, not a change of the scene.
        Scene named = scene;
        named.imagePath = pictureName;
        named.pictureFile = (sceneFolder / pictureName).string();
        m_document.ReplaceWithoutStep(named);
        m_render.renderer.background.imagePath = pictureName;
        m_render.renderer.background.imageFile = named.pictureFile;
    }
    MarkSceneSaved(QFileInfo(path).absoluteFilePath());
    if (done)
        done(SavedText(tr("scene"), path), path);
    return true;
}

void SceneFiles::LoadScene() {
    m_animation.Stop();
    if (!MaySetSceneAside(tr("opening another scene")))
        return;
    const std::optional<QString> path =
        m_questions.chooseFile(&m_window, SceneFileDialog(FileDialogRequest::Mode::Open));
    if (path)
        OpenScene(*path);
}

void SceneFiles::OpenRecentScene(const QString& path) {
    m_animation.Stop();
    if (MaySetSceneAside(tr("opening another scene")))
        OpenScene(path);
}

bool SceneFiles::OpenScene(const QString& path) {
    SceneFileRecord record;
    ZTermsRead terms;
    Status read = ReadSceneFileWithTerms(record, terms, ToLocalPath(path));
    if (read)
        read = CheckSceneRecord(record);
    if (!read) {
        m_questions.Tell(&m_window, tr("Could not load \"%1\":\n%2")
                                        .arg(QDir::toNativeSeparators(path),
                                             QString::fromLocal8Bit(read.error.c_str())));
        return false; // nothing changes
    }
    m_sceneRecord = record;
    // A picture the scene names lies beside it.
    QDir::setCurrent(QFileInfo(path).absolutePath());

    Scene scene = SceneFromRecord(m_sceneRecord);
    scene.zTerms = terms.terms;
    QString pictureProblem;
    if (scene.hasImage) {
        m_render.MakeContextCurrent();
        BackgroundState& background = m_render.renderer.background;
        std::string why;
        if (!IsBareFileName(scene.imagePath)) {
            DiscardBackgroundPicture(background);
            why = "it is not a file in the scene's folder";
        } else if (Status loaded = LoadBackgroundTexture(background, scene.imagePath); loaded) {
            scene.pictureFile = background.imageFile;
        } else {
            why = std::move(loaded.error);
        }
        if (!why.empty()) {
            scene.hasImage = false;
            pictureProblem = tr("The scene's background picture \"%1\" was not loaded:\n%2\n\n"
                                "The rest of the scene was.")
                                 .arg(QString::fromLocal8Bit(scene.imagePath.c_str()),
                                      QString::fromLocal8Bit(why.c_str()));
        }
    }
    m_animation.Stop();
    m_document.BreakMerging();
    m_document.Change(tr("Load %1").arg(QFileInfo(path).fileName()), scene, 0, true);
    if (loaded)
        loaded();
    MarkSceneSaved(QFileInfo(path).absoluteFilePath());
    if (done)
        done(OpenedText(tr("scene"), path), path);
    if (!pictureProblem.isEmpty())
        m_questions.Tell(&m_window, pictureProblem);
    if (!terms.problem.empty())
        m_questions.Tell(&m_window, tr("The z terms of \"%1\" were not read: %2.\n\nThe rest of "
                                       "the scene was, and its curve has no z terms.")
                                        .arg(QDir::toNativeSeparators(path),
                                             QString::fromLocal8Bit(terms.problem.c_str())));
    return true;
}

void SceneFiles::SetRecentMenu(QMenu* menu) {
    m_recentMenu = menu;
    RebuildRecentMenu();
}

void SceneFiles::RebuildRecentMenu() {
    if (!m_recentMenu)
        return;
    m_recentMenu->clear();
    const QStringList recent = m_document.RecentFiles();
    int number = 0;
    for (const QString& path : recent) {
        ++number;
        QAction* action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { OpenRecentScene(path); });
    }
    m_recentMenu->setEnabled(!recent.isEmpty());
}

bool SceneFiles::HasUnsavedChanges() const {
    return m_document.HasUnsavedChanges();
}

void SceneFiles::MarkSceneSaved(const QString& path) {
    m_document.MarkSaved(path);
    if (!path.isEmpty())
        RebuildRecentMenu();
    if (titleChanged)
        titleChanged();
}

QString SceneFiles::TitleLead() const {
    const QString& path = m_document.path();
    return path.isEmpty() ? QStringLiteral("Vorla 3D") : QFileInfo(path).fileName();
}

QString SceneFiles::SceneName() const {
    return m_document.path().isEmpty() ? QString()
                                       : QFileInfo(m_document.path()).completeBaseName();
}

bool SceneFiles::MaySetSceneAside(const QString& action) {
    if (!HasUnsavedChanges())
        return true;
    const QString scene =
        m_document.path().isEmpty() ? tr("this scene") : QFileInfo(m_document.path()).fileName();
    switch (m_questions.askUnsavedChoice(&m_window,
                                         tr("Save changes to %1 before %2?").arg(scene, action))) {
    case UnsavedChoice::Save:
        return SaveScene();
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

} // namespace vorla
