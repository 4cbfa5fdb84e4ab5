#pragma once

#include "scene/scene.h"
#include "scene/status.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace vorla {

struct DialogQuestions;
class EngineModules;
class RenderWindow;

// File > Export picture..., Export 3-D model... and Export knot diagram...:
// each asks its questions through the window's DialogQuestions, writes the
// file and tells the user when it could not.
class ExportCommands {
public:
    // `modules`: models, diagrams and videos are written by loadable modules.
    ExportCommands(QWidget& window, const DialogQuestions& questions, RenderWindow& render,
                   std::shared_ptr<const EngineModules> modules);

    // sceneName: the scene file's name without its suffix ("knot52"), from
    // which the file dialogs suggest a name; empty for a scene never saved.

    // The render window's frame as PNG or BMP, by the chosen file's suffix.
    void Picture(const QString& sceneName);
    // File > Export picture at size...: the frame drawn offscreen at a chosen
    // size, as PNG or BMP.
    void PictureAtSize(const QString& sceneName);
    // Edit > Copy picture: the render window's frame on the clipboard.
    void CopyPicture();
    // The scene's tube as STL or OBJ, after the clearance check.
    void Model(const Scene& scene, const QString& sceneName);
    // The scene's knot diagram as SVG, PDF or PNG.
    void Diagram(const Scene& scene, const QString& sceneName);
    // File > Export animation...: the scene spun about the ticked axes, or
    // its dx swept once round, drawn offscreen frame by frame into MP4, WebM,
    // GIF or numbered PNG files, with a progress dialog that can cancel (and
    // then leaves no file behind).
    void Animation(const Scene& scene, const QString& sceneName, std::array<bool, 3> spinAxes);
    // File > Export web page...: one HTML file that turns the curve in a browser.
    void WebPage(const Scene& scene, const QString& sceneName, bool tube);

    // Told what was done once a command succeeded: the words and the file
    // written (empty for the clipboard).
    std::function<void(const QString& text, const QString& file)> done;

private:
    void Written(const QString& kind, const QString& path, const QString& details = {});
    // The module's functions, or nothing after telling the user which
    // module is missing or does not load.
    template <class Module> const Module* Need(const Result<const Module*>& module);

    QWidget& m_window;
    const DialogQuestions& m_questions;
    RenderWindow& m_render;
    std::shared_ptr<const EngineModules> m_modules;
};

} // namespace vorla
