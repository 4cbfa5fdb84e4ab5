// File > Export animation... and Export web page....
#include "ui/exports/export_commands.h"

#include "io/png_file.h"
#include "io/video_module.h"
#include "knot/module/knot_module.h"
#include "mesh/web_page_scene.h"
#include "render/animation.h"
#include "render/animation_writer.h"
#include "render/render_window.h"
#include "ui/common/engine_modules.h"
#include "ui/common/user_language.h"
#include "ui/common/wait_cursor.h"
#include "ui/dialog/dialog_questions.h"

#include <QFileInfo>
#include <QSettings>

#include <filesystem>

namespace vorla {

namespace {

struct FormatFile {
    const char* filter;
    const char* suffix;
};
FormatFile FileOf(AnimationFormat format) {
    switch (format) {
    case AnimationFormat::WebM:
        return {QT_TRANSLATE_NOOP("ExportCommands", "WebM video (*.webm)"), "webm"};
    case AnimationFormat::Gif:
        return {QT_TRANSLATE_NOOP("ExportCommands", "Animated GIF (*.gif)"), "gif"};
    case AnimationFormat::PngFrames:
        return {QT_TRANSLATE_NOOP("ExportCommands", "PNG pictures, numbered (*.png)"), "png"};
    case AnimationFormat::Mp4:
        break;
    }
    return {QT_TRANSLATE_NOOP("ExportCommands", "MP4 video (*.mp4)"), "mp4"};
}

// "knot.png" gives knot_0000.png, knot_0001.png, ...: as many digits as the
// last frame needs, at least four.
FramePathPattern NumberedPictures(const std::string& chosen, int frames) {
    const std::filesystem::path path(chosen);
    return {(path.parent_path() / (path.stem().string() + "_")).string(), ".png",
            std::max(4, int(std::to_string(frames - 1).size())), true};
}

// The animation's options, starting from those chosen last, which the
// answer replaces.
std::optional<AnimationExportOptions> AskRemembered(const DialogQuestions& questions,
                                                    QWidget* window, QSize windowSize, bool canSpin,
                                                    int maxSide) {
    QSettings settings;
    AnimationExportOptions start;
    start.frames = settings.value(QStringLiteral("animation/frames"), 100).toInt();
    start.fps = settings.value(QStringLiteral("animation/fps"), 25.0).toDouble();
    start.format = AnimationFormat(
        std::clamp(settings.value(QStringLiteral("animation/format"), 0).toInt(), 0, 3));
    start.size = windowSize;
    const std::optional<AnimationExportOptions> chosen =
        questions.askAnimationOptions(window, start, canSpin, maxSide);
    if (chosen) {
        settings.setValue(QStringLiteral("animation/frames"), chosen->frames);
        settings.setValue(QStringLiteral("animation/fps"), chosen->fps);
        settings.setValue(QStringLiteral("animation/format"), int(chosen->format));
    }
    return chosen;
}

// Numbered PNG pictures, one a frame; a stopped or failed export removes
// the ones it wrote.
AnimationResult WriteNumberedPictures(const FramePathPattern& numbered, int width, int height,
                                      int frames, const AnimationFrameSource& draw,
                                      const AnimationProgress& carryOn) {
    std::vector<std::string> written;
    const auto removeWritten = [&] {
        std::error_code ignored;
        for (const std::string& frame : written)
            std::filesystem::remove(frame, ignored);
    };
    for (int i = 0; i < frames; ++i) {
        const Result<FramePixels> pixels = draw(i);
        const std::string framePath = FramePath(numbered, i);
        const Status saved =
            pixels ? WritePngFile(framePath, *pixels, width, height) : pixels.status();
        if (!saved) {
            removeWritten();
            return {AnimationEnd::Failed, saved.error};
        }
        written.push_back(framePath);
        if (!carryOn(i + 1)) {
            removeWritten();
            return {AnimationEnd::Stopped, {}};
        }
    }
    return {};
}

// The window's curve and view are the scene's again when the export ends,
// however it ends.
struct RestoreWindowScene {
    RenderWindow& render;
    const Scene& scene;
    ~RestoreWindowScene() {
        render.renderer.Show(scene);
        render.DrawScene();
    }
};

} // namespace

void ExportCommands::Animation(const Scene& scene, const QString& sceneName,
                               std::array<bool, 3> spinAxes) {
    const int maxSide = m_render.MaxPictureSide();
    if (maxSide == 0) {
        m_questions.Tell(&m_window, QObject::tr("There is no render window to draw with."));
        return;
    }
    const bool canSpin = spinAxes[0] || spinAxes[1] || spinAxes[2];
    const std::optional<AnimationExportOptions> chosen =
        AskRemembered(m_questions, &m_window, QSize(m_render.clientWidth, m_render.clientHeight),
                      canSpin, maxSide);
    if (!chosen)
        return;

    const FormatFile file = FileOf(chosen->format);
    const std::optional<QString> path = m_questions.chooseFile(
        &m_window, {FileDialogRequest::Mode::Save, QObject::tr(file.filter),
                    QLatin1String(file.suffix), QObject::tr("Export animation"),
                    (sceneName.isEmpty() ? QStringLiteral("knot") : sceneName) + QLatin1Char('.') +
                        QLatin1String(file.suffix)});
    if (!path)
        return;
    const std::string local = ToLocalPath(*path);

    const int frames = chosen->frames, width = chosen->size.width(), height = chosen->size.height();
    vorla::Animation animation;
    animation.frames = frames;
    if (chosen->motion == AnimationMotion::Spin && canSpin) {
        for (std::size_t a = 0; a < 3; ++a)
            animation.spinDegrees[a] = spinAxes[a] ? 360.0 / frames : 0.0;
    } else {
        animation.morphs.push_back({MorphField::PhaseX, scene.phase[0], scene.phase[0] + 360.0});
    }
    // The view's tube switch is not the scene's: frames keep it as it is.
    const RestoreWindowScene restore{m_render, scene};
    const auto draw = [&](int frame) {
        const Scene shown = FrameScene(scene, animation, frame);
        m_render.renderer.Show(shown);
        return m_render.DrawPictureAtSize(width, height, PixelLayout::RgbTopDown);
    };
    const bool gif = chosen->format == AnimationFormat::Gif;
    const std::unique_ptr<ExportProgress> progress = m_questions.showProgress(
        &m_window, QObject::tr("Exporting the animation"), gif ? 2 * frames : frames);
    const auto carryOn = [&](int done) { return progress->Continue(done); };
    const auto failed = [&](const std::string& reason) {
        m_questions.TellWriteFailure(&m_window, *path, reason);
    };
    // Cancelled, the writer has left nothing; failed, the user hears why.
    const auto cancelled = [&] {
        if (done)
            done(QObject::tr("Export cancelled: no file written"), QString());
    };
    const QString seconds = QObject::tr("%1 s").arg(DecimalText(frames / chosen->fps, 1));
    const auto ended = [&](const AnimationResult& result) {
        if (result.end == AnimationEnd::Failed)
            failed(result.error);
        else if (result.end == AnimationEnd::Written)
            Written(gif ? QObject::tr("animation") : QObject::tr("video"), *path, seconds);
        else
            cancelled();
    };

    if (chosen->format == AnimationFormat::Mp4 || chosen->format == AnimationFormat::WebM) {
        VideoOptions options;
        options.format =
            chosen->format == AnimationFormat::Mp4 ? VideoFormat::Mp4 : VideoFormat::WebM;
        options.width = width;
        options.height = height;
        options.fps = chosen->fps;
        const Result<const VideoModule*> module = m_modules->Video();
        if (!module)
            return failed(module.error());
        const Result<std::unique_ptr<VideoSink>> video = (*module)->open(local, options);
        if (!video)
            return failed(video.error());
        return ended(WriteVideoAnimation(**video, frames, draw, carryOn));
    }
    if (gif)
        return ended(WriteGifAnimation(local, width, height, frames, chosen->fps, draw, carryOn));
    const FramePathPattern numbered = NumberedPictures(local, frames);
    const AnimationResult pictures =
        WriteNumberedPictures(numbered, width, height, frames, draw, carryOn);
    if (pictures.end != AnimationEnd::Written)
        return ended(pictures);
    if (done)
        done(QObject::tr("Saved %n numbered pictures from %1 in %2", nullptr, frames)
                 .arg(QFileInfo(QString::fromStdString(FramePath(numbered, 0))).fileName(),
                      QFileInfo(*path).absolutePath()),
             QString::fromStdString(FramePath(numbered, 0)));
}

void ExportCommands::WebPage(const Scene& scene, const QString& sceneName, bool tube) {
    const std::optional<QString> path = m_questions.chooseFile(
        &m_window,
        {FileDialogRequest::Mode::Save, QObject::tr("Web page (*.html)"), QStringLiteral("html"),
         QObject::tr("Export web page"),
         (sceneName.isEmpty() ? QStringLiteral("knot") : sceneName) + QStringLiteral(".html")});
    if (!path)
        return;
    const WaitCursor wait;
    const KnotModule* knots = Need(m_modules->Knots());
    if (!knots)
        return;
    const WebPageContent page = WebPageOfScene(scene, tube, sceneName.toStdString(), knots->solve);
    if (const Status written = WriteWebPage(ToLocalPath(*path), page); !written)
        m_questions.TellWriteFailure(&m_window, *path, written.error);
    else
        Written(QObject::tr("web page"), *path);
}

} // namespace vorla
