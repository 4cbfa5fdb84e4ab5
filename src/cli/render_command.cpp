#include "cli/render_command.h"

#include "cli/stop_watch.h"
#include "io/file_extension.h"
#include "io/memory_available.h"
#include "render/tiled_picture.h"

#include "cli/animation.h"
#include "cli/progress_bar.h"
#include "cli/value_parsers.h"
#include "io/bitmap_file.h"
#include "io/png_file.h"
#include "render/animation_writer.h"
#include "render/aspect_lock.h"
#include "render/background_texture.h"
#include "render/egl_canvas.h"
#include "render/frame_readback.h"
#include "render/render_state.h"
#include "render/scene_drawing.h"
#include "render/scene_renderer.h"
#include "scene/number_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vorla {

namespace {

std::string GigabytesText(std::uint64_t bytes) {
    return FixedText(double(bytes) / 1e9, 1) + " GB";
}

// The render window's client size when the program starts.
constexpr PixelSize kWindowSize{640, 480};
constexpr int kMaxFrames = 100000;
constexpr double kMinFps = 0.002;

enum class OutputKind { Png, Bmp, Gif, Video };

struct RenderPlan {
    CurveInput input;
    Animation animation;
    OutputKind kind = OutputKind::Png;
    std::optional<FramePathPattern> pattern; // for numbered frame files
    std::optional<PixelSize> size;
    VideoFormat videoFormat = VideoFormat::Mp4;
};

bool CurveChanges(const Animation& animation) {
    return std::any_of(animation.morphs.begin(), animation.morphs.end(),
                       [](const Morph& m) { return m.field < MorphField::RotationX; });
}

std::optional<CliError> MakePlan(const RenderFlags& f, RenderPlan& plan) {
    if (f.output.empty())
        return CliError{CliError::Usage,
                        "-o: name the output file (.png, .bmp, .gif, .mp4 or .webm)"};
    const std::string ext = LowerExtension(f.output);
    if (ext == ".png")
        plan.kind = OutputKind::Png;
    else if (ext == ".bmp")
        plan.kind = OutputKind::Bmp;
    else if (ext == ".gif")
        plan.kind = OutputKind::Gif;
    else if (const std::optional<VideoFormat> video = VideoFormatOfPath(f.output)) {
        plan.kind = OutputKind::Video;
        plan.videoFormat = *video;
    } else
        return CliError{CliError::Usage,
                        "-o: \"" + f.output +
                            "\": the file name must end in .png, .bmp, .gif, .mp4 or .webm"};

    if (!f.size.empty() && !(plan.size = ParseSize(f.size)))
        return CliError{CliError::Usage,
                        "--size: expected WxH in whole pixels from 1, got \"" + f.size + "\""};
    if (f.frames < 1 || f.frames > kMaxFrames)
        return CliError{CliError::Usage, "--frames: expected 1 to " + std::to_string(kMaxFrames) +
                                             " frames, got " + std::to_string(f.frames)};
    plan.animation.frames = f.frames;
    if (!f.spin.empty()) {
        const std::optional<std::array<double, 3>> spin = ParseTriple(f.spin);
        if (!spin)
            return CliError{CliError::Usage,
                            "--spin: expected three numbers x,y,z in degrees per frame, got \"" +
                                f.spin + "\""};
        plan.animation.spinDegrees = *spin;
    }
    for (const std::string& text : f.morphs) {
        const std::optional<Morph> morph = ParseMorph(text);
        if (!morph)
            return CliError{CliError::Usage, "--morph: expected FIELD=FROM:TO with FIELD one of " +
                                                 MorphFieldNames() + ", got \"" + text + "\""};
        plan.animation.morphs.push_back(*morph);
    }
    // A GIF holds a frame for 1 to 65535 hundredths of a second.
    if (!(f.fps >= kMinFps && f.fps <= 100.0))
        return CliError{CliError::Usage,
                        "--fps: expected 0.002 to 100 frames a second (a GIF shows a frame for "
                        "0.01 to 655.35 seconds)"};
    if (f.pngLevel < 0 || f.pngLevel > 9)
        return CliError{CliError::Usage, "--png-level: expected 0 to 9"};

    if (f.crf) {
        const CrfRange range = CrfRangeOf(plan.videoFormat);
        if (plan.kind != OutputKind::Video)
            return CliError{CliError::Usage, "--crf: only for a video (.mp4 or .webm)"};
        if (*f.crf < range.lowest || *f.crf > range.highest)
            return CliError{CliError::Usage,
                            "--crf: expected " + std::to_string(range.lowest) + " to " +
                                std::to_string(range.highest) + " for " +
                                (plan.videoFormat == VideoFormat::Mp4 ? "MP4" : "WebM") + ", got " +
                                std::to_string(*f.crf)};
    }
    if (plan.kind == OutputKind::Video && plan.size &&
        (plan.size->width % 2 != 0 || plan.size->height % 2 != 0))
        return CliError{CliError::Usage, "--size: " + f.size +
                                             ": a video needs an even width and height (its "
                                             "colours are stored for 2x2 pixels)"};
    if (plan.kind == OutputKind::Video && plan.size) {
        // Refused before the first frame, with the figures, rather than ended
        // by the encoder's failed allocation part way.
        const std::uint64_t needed = VideoEncoderBytes(plan.videoFormat, plan.size->width,
                                                       plan.size->height, plan.animation.frames);
        if (const std::optional<MemoryAvailable> available = AvailableMemory();
            available && needed > available->bytes)
            return CliError{CliError::Failure,
                            "--size " + f.size + ": " +
                                (plan.videoFormat == VideoFormat::Mp4 ? "an MP4" : "a WebM") +
                                " of this size needs about " + GigabytesText(needed) +
                                " of memory to encode, and " + available->limit + " is " +
                                GigabytesText(available->bytes)};
    }

    plan.pattern = ParseFramePattern(f.output);
    const bool singleFile = plan.kind == OutputKind::Gif || plan.kind == OutputKind::Video;
    if (f.resume && !(plan.pattern && !singleFile))
        return CliError{CliError::Usage, "--resume: only for a numbered frame sequence (e.g. "
                                         "-o frames/knot_%04d.png)"};
    if (!singleFile && plan.animation.frames > 1 && !plan.pattern)
        return CliError{CliError::Usage, "-o: " + std::to_string(plan.animation.frames) +
                                             " frames need a frame number in the file name (e.g. "
                                             "frames/knot_%04d.png), or a .gif, .mp4 or .webm "
                                             "file"};
    if (singleFile)
        plan.pattern.reset();
    if (std::optional<CliError> error = ReadCurveInput(f.curve, plan.input, PictureUse::Draw))
        return error;
    return CheckDrawableAmplitudes(f.curve, plan.input.scene, "a picture");
}

// "frames 0-233 of 500 are complete in frames/; --resume draws the rest".
std::string SequenceReport(const std::string& pattern, int complete, int frames) {
    std::string folder = std::filesystem::path(pattern).parent_path().string();
    folder = folder.empty() ? "the current folder" : folder + "/";
    if (complete == 0)
        return "no frame of " + std::to_string(frames) + " was written to " + folder;
    std::string report = (complete == 1 ? "frame 0" : "frames 0-" + std::to_string(complete - 1)) +
                         " of " + std::to_string(frames) + (complete == 1 ? " is" : " are") +
                         " complete in " + folder;
    if (complete < frames)
        report += "; --resume draws the rest";
    return report;
}

std::string OutputPath(const RenderFlags& f, const RenderPlan& plan, int frame) {
    return plan.pattern ? FramePath(*plan.pattern, frame) : f.output;
}

// Draws frame i, tile by tile when it is larger than a tile, and gives its pixels.
FramePixels DrawFrame(EglCanvas& canvas, SceneRenderer& renderer, const TiledPicture& picture,
                      PixelLayout layout, const RenderPlan& plan, int frame, bool applyCurve,
                      bool tube) {
    const Scene scene = FrameScene(plan.input.scene, plan.animation, frame);
    renderer.Show(scene, applyCurve);
    renderer.view.tube = tube;
    return picture.Draw(renderer, layout, [&] {
        RenderFrame(renderer);
        canvas.ResolveFrame();
    });
}

// Tiles of 4096 pixels a side keep the multisampled framebuffer at 384 MB;
// VORLA_TILE_SIDE makes them smaller, so that tests can see tiles at work.
int TileSide(const EglCanvas& canvas) {
    int side = std::min(kPictureTileSide, canvas.maxSide());
    if (const char* text = std::getenv("VORLA_TILE_SIDE"))
        if (const std::optional<std::int32_t> value = ParseInteger(text); value && *value >= 16)
            side = std::min(side, int(*value));
    return side;
}

// The GL objects this run made, freed while the context is still current.
struct GlObjectsRelease {
    SceneRenderer& renderer;
    ~GlObjectsRelease() { renderer.ReleaseGlObjects(); }
};

// The scene's picture behind the curve, when it has one: the scene takes a
// --background picture's size.
std::optional<CliError> LoadBackground(const RenderFlags& f, RenderPlan& plan,
                                       BackgroundState& background) {
    Scene& scene = plan.input.scene;
    if (!plan.input.picturePath.empty()) {
        if (const Status loaded = LoadBackgroundTexture(background, plan.input.picturePath);
            !loaded)
            return CliError{CliError::Failure, plan.input.picturePath + ": " + loaded.error};
        if (!f.curve.background.empty()) {
            scene.imageWidth = background.imageWidth;
            scene.imageHeight = background.imageHeight;
        }
    }
    return std::nullopt; // the colour and size go in with each frame (SceneRenderer::Show)
}

// --size, or the window's size in a shown picture's proportions (as the
// window takes them), even for a video.
PixelSize OutputSize(const RenderPlan& plan, const BackgroundState& background) {
    PixelSize size = kWindowSize;
    if (plan.size) {
        size = *plan.size;
    } else if (background.hasImage) {
        const AspectLockResult lock =
            ApplyAspectLock({size.width, size.height}, true, plan.input.scene.imageWidth,
                            plan.input.scene.imageHeight);
        size = {lock.size.width, lock.size.height};
    }
    if (plan.kind == OutputKind::Video && !plan.size) {
        // A video's colours cover 2x2 pixels: the default size drops an odd pixel.
        size.width = std::max(2, size.width & ~1);
        size.height = std::max(2, size.height & ~1);
    }
    return size;
}

// What a frame is drawn with.
struct FrameDrawing {
    EglCanvas& canvas;
    SceneRenderer& renderer;
    const TiledPicture& picture;
};

// One frame's file, atomically; a stop waits while it is written.
Status WritePicture(const std::string& path, const FramePixels& pixels, PixelSize size, bool png,
                    int pngLevel, StopWatch& stops) {
    if (!png) {
        const StopWatch::Writing writing(stops);
        return WriteBitmapFile(path, size.width, size.height, pixels);
    }
    const Result<std::vector<std::uint8_t>> encoded =
        EncodePng(pixels, size.width, size.height, pngLevel);
    if (!encoded)
        return encoded.status();
    return stops.WriteWhole(path, *encoded);
}

// PNG or BMP pictures, one a frame (or the one picture). Frames are written
// in order, each atomically: when frame i fails or the run is stopped,
// frames 0 to i - 1 are complete on disk and no other. A stop ends the work
// at once, except while a file is written: then that file is finished.
std::optional<CliError> WritePictures(const RenderFlags& f, const RenderPlan& plan,
                                      const FrameDrawing& drawing, PixelSize size,
                                      StopWatch& stops) {
    const int frames = plan.animation.frames;
    const bool curveChanges = CurveChanges(plan.animation);
    const auto onDisk = [&](int complete) {
        if (!plan.pattern)
            return f.output + " not written";
        return SequenceReport(f.output, complete, frames);
    };
    ProgressBar progress("frames", frames);
    bool curveApplied = false;
    for (int i = 0; i < frames; ++i) {
        const std::string path = OutputPath(f, plan, i);
        std::error_code ignored;
        if (f.resume && std::filesystem::is_regular_file(path, ignored)) {
            progress.Update(i + 1);
            continue;
        }
        stops.EndAtOnce(onDisk(i));
        const bool png = plan.kind == OutputKind::Png;
        const FramePixels pixels =
            DrawFrame(drawing.canvas, drawing.renderer, drawing.picture,
                      png ? PixelLayout::RgbTopDown : PixelLayout::BgrBottomUp, plan, i,
                      !curveApplied || curveChanges, f.tube);
        curveApplied = true;
        const Status written = WritePicture(path, pixels, size, png, f.pngLevel, stops);
        if (!written.ok)
            return CliError{CliError::Failure,
                            path + ": " + written.error + (plan.pattern ? "; " + onDisk(i) : "")};
        progress.Update(i + 1);
        if (plan.pattern && i + 1 < frames)
            if (const std::optional<int> signal = stops.Take()) // came while frame i was written
                return StoppedBy(*signal, onDisk(i + 1));
    }
    if (const std::optional<int> signal = stops.Take()) {
        if (plan.pattern)
            return StoppedBy(*signal, onDisk(frames));
        // One picture, finished and whole as the stop came: it stands.
        SayFinishedBeforeStop(f.output, *signal);
    }
    return std::nullopt;
}

} // namespace

void AddRenderFlags(CLI::App& command, RenderFlags& f) {
    AddCurveFlags(command, f.curve);
    command.add_option("--size", f.size,
                       "Picture size WxH in pixels (default 640x480, the render window's; with a "
                       "background picture, in its proportions)");
    command.add_option("-o,--output", f.output,
                       "Output file: .png or .bmp; an animation as .gif, .mp4 (H.264) or .webm "
                       "(VP9), or frames as a numbered sequence with %04d in the name");
    command.add_option("--png-level", f.pngLevel, "PNG compression level 0-9 (default 1, fast)");
    command.add_option("--frames", f.frames, "Number of frames of an animation (default 1)");
    command.add_option("--spin", f.spin,
                       "Degrees per frame about the axes x,y,z, as Play turns (default 0,0,0)");
    command
        .add_option("--morph", f.morphs,
                    "FIELD=FROM:TO, a linear sweep of one field over the frames; frame i of N "
                    "shows FROM + (TO - FROM) * i / N. FIELD: " +
                        MorphFieldNames())
        ->take_all()
        ->allow_extra_args(false);
    command.add_option("--fps", f.fps, "Frames per second of a GIF or video (default 25)");
    command.add_option("--crf", f.crf,
                       "Quality of a video, lower is better and larger: 0-51 for MP4 (default "
                       "23), 0-63 for WebM (default 31)");
    command.add_flag("--tube", f.tube, "Draw the lit tube of the printable model");
    command.add_flag("--resume", f.resume,
                     "Keep the frames of a numbered sequence already written (by a run that "
                     "failed or was stopped) and draw only the rest");
}

bool WritesVideo(const RenderFlags& flags) {
    return VideoFormatOfPath(flags.output).has_value();
}

std::optional<CliError> RunRender(const RenderFlags& f, const VideoSinkOpener& openVideo) {
    RenderPlan plan;
    if (std::optional<CliError> error = MakePlan(f, plan))
        return error;
    if (plan.kind == OutputKind::Video && !openVideo)
        return CliError{CliError::Failure,
                        "videos are written by vorla3d-cli-video, which was not started"};

    // Before the GL driver starts its threads, so that they leave the stops
    // to it.
    StopWatch stops;
    // Nothing is on disk until the first frame is written.
    stops.EndAtOnce(!plan.pattern ? f.output + " not written"
                    : f.resume    ? "no further frame written; --resume draws the rest"
                                  : SequenceReport(f.output, 0, plan.animation.frames));
    Result<std::unique_ptr<EglCanvas>> made = EglCanvas::Create();
    if (!made)
        return CliError{CliError::Failure, "no OpenGL without a display: " + made.error()};
    const std::unique_ptr<EglCanvas> canvas = std::move(*made);
    SceneRenderer renderer;
    const GlObjectsRelease release{renderer};
    BackgroundState& backgroundState = renderer.background;

    if (std::optional<CliError> error = LoadBackground(f, plan, backgroundState))
        return error;
    const PixelSize size = OutputSize(plan, backgroundState);
    if (size.width > canvas->maxSide() || size.height > canvas->maxSide())
        return CliError{CliError::Usage, "--size: " + std::to_string(size.width) + "x" +
                                             std::to_string(size.height) + " is larger than the " +
                                             std::to_string(canvas->maxSide()) +
                                             " pixels a side this GL can draw"};
    const TiledPicture picture(size.width, size.height, TileSide(*canvas));
    if (const Status resized = canvas->Resize(picture.canvasWidth(), picture.canvasHeight());
        !resized)
        return CliError{CliError::Failure, resized.error};
    InitRenderState();

    const int frames = plan.animation.frames;
    const bool curveChanges = CurveChanges(plan.animation);
    const auto draw = [&](int frame) -> Result<FramePixels> {
        return DrawFrame(*canvas, renderer, picture, PixelLayout::RgbTopDown, plan, frame,
                         frame == 0 || curveChanges, f.tube);
    };
    // Between two steps: a stop signal ends the work, the file not written.
    std::optional<int> stoppedBy;
    const auto ended = [&](const AnimationResult& result) -> std::optional<CliError> {
        if (result.end == AnimationEnd::Stopped)
            return StoppedBy(*stoppedBy, f.output + " not written");
        if (result.end == AnimationEnd::Failed)
            return CliError{CliError::Failure, f.output + ": " + result.error};
        return std::nullopt;
    };
    // An animation's file is written as it is drawn: a stop ends it between
    // frames, and the file is dropped.
    if (plan.kind == OutputKind::Gif || plan.kind == OutputKind::Video)
        stops.Hold();
    if (plan.kind == OutputKind::Gif) {
        ProgressBar palette("palette", frames);
        std::optional<ProgressBar> writing;
        return ended(WriteGifAnimation(
            f.output, size.width, size.height, frames, f.fps, draw, [&](int done) {
                if (done <= frames)
                    palette.Update(done);
                else
                    (writing ? *writing : writing.emplace("frames ", frames)).Update(done - frames);
                return !(stoppedBy = stops.Take());
            }));
    }
    if (plan.kind == OutputKind::Video) {
        VideoOptions options;
        options.format = plan.videoFormat;
        options.width = size.width;
        options.height = size.height;
        options.fps = f.fps;
        options.crf = f.crf.value_or(-1);
        const Result<std::unique_ptr<VideoSink>> video = openVideo(f.output, options);
        if (!video)
            return CliError{CliError::Failure, f.output + ": " + video.error()};
        ProgressBar progress("frames", frames);
        return ended(WriteVideoAnimation(**video, frames, draw, [&](int done) {
            progress.Update(done);
            return !(stoppedBy = stops.Take());
        }));
    }

    return WritePictures(f, plan, FrameDrawing{*canvas, renderer, picture}, size, stops);
}

} // namespace vorla
