#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace vorla {

struct DialogQuestions;
class RenderWindow;
class SceneDocument;
struct Scene;

// The form's colour buttons and "Background image...": each chosen colour or
// picture one step of the scene; a colour shows live in the render window
// while it is being chosen.
class BackgroundAndColours : public QObject {
    // Its texts are the settings window's, which it speaks for.
    Q_DECLARE_TR_FUNCTIONS(vorla::CVorla3DDlg)

public:
    BackgroundAndColours(QWidget& window, SceneDocument& document, DialogQuestions& questions,
                         RenderWindow& render);

    void ChooseStartColour();
    void ChooseMidColour();
    void ChooseBackgroundColour();
    void ChooseBackgroundImage();
    // Shows the JPEG or PNG picture at `path` behind the curve, as one step;
    // false, with a message, when it cannot be read (the shown one goes then).
    bool ShowBackgroundPicture(const QString& path);

    // Shows a scene in the render window that is not the document's (a
    // colour being chosen), or the document's again.
    std::function<void(const Scene& scene)> preview;
    // Shows the document anew: a picture loaded again under the same name
    // makes no step but a new texture.
    std::function<void()> showDocument;

private:
    // Asks for one of the scene's colours, showing it live in the render
    // window; true, with `next` holding it, on OK.
    bool ChooseColour(Scene& next, std::uint32_t Scene::*colour);

    QWidget& m_window;
    SceneDocument& m_document;
    DialogQuestions& m_questions;
    RenderWindow& m_render;
};

} // namespace vorla
