#pragma once

#include "scene/scene.h"

#include <QString>

class QWidget;

namespace vorla {

struct DialogQuestions;
class RenderWindow;

// File > Export picture..., Export 3-D model... and Export knot diagram...:
// each asks its questions through the window's DialogQuestions, writes the
// file and tells the user when it could not.
class ExportCommands {
public:
    ExportCommands(QWidget& window, const DialogQuestions& questions, RenderWindow& render);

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

private:
    QWidget& m_window;
    const DialogQuestions& m_questions;
    RenderWindow& m_render;
};

} // namespace vorla
