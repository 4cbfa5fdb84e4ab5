// vorla3d-cli-video: vorla3d-cli's render command for MP4 and WebM videos.
// vorla3d-cli hands those here, so that only this program loads the codec
// libraries; it speaks under vorla3d-cli's name.
#include "cli/command_line.h"
#include "cli/render_command.h"
#include "io/video_file.h"

#include <CLI/CLI.hpp>

extern "C" {
#include <libavutil/log.h>
}

using namespace vorla;

int main(int argc, char** argv) {
    CLI::App app("Vorla 3D on the command line: videos of the scene.", "vorla3d-cli");
    app.set_version_flag("--version", "vorla3d-cli " VORLA_VERSION);
    app.require_subcommand(1);

    RenderFlags render;
    CLI::App* renderCommand =
        app.add_subcommand("render", "Draw the scene into an MP4 or WebM video (or any picture "
                                     "vorla3d-cli draws)");
    AddRenderFlags(*renderCommand, render);

    if (const std::optional<int> exit = ParseCommandLine(app, argc, argv))
        return *exit;
    // The encoders' statistics are not for users; their errors are.
    av_log_set_level(AV_LOG_ERROR);
    return Finish(RunRender(render,
                            [](const std::string& path,
                               const VideoOptions& options) -> Result<std::unique_ptr<VideoSink>> {
                                return VideoWriter::Open(path, options);
                            }));
}
