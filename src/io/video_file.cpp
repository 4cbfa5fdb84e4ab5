#include "io/video_file.h"

#include "io/atomic_file.h"
#include "io/av_handles.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>

namespace vorla {

namespace {

struct FormatContextFree {
    void operator()(AVFormatContext* context) const {
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

struct VideoWriter::State {
    PendingFile file;
    std::unique_ptr<AVFormatContext, FormatContextFree> format;
    CodecContextHandle codec;
    FrameHandle frame;
    PacketHandle packet;
    ScaleHandle scale;
    AVStream* stream = nullptr; // owned by the format context
    std::int64_t nextPts = 0;
    bool finished = false;

    explicit State(PendingFile pending) : file(std::move(pending)) {}

    // Sends a frame (or the end, with nullptr) and writes what comes out.
    Status Encode(const AVFrame* input) {
        if (const int sent = avcodec_send_frame(codec.get(), input); sent < 0)
            return Status::Failure("the encoder took no frame: " + AvError(sent));
        for (;;) {
            const int received = avcodec_receive_packet(codec.get(), packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return {};
            if (received < 0)
                return Status::Failure("the encoder failed: " + AvError(received));
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_interleaved_write_frame(format.get(), packet.get());
            if (written < 0)
                return Status::Failure(AvError(written));
            // The muxer writes through a buffer and reports a failed flush
            // only at the end: a full disk is seen here, as it happens.
            if (format->pb && format->pb->error < 0)
                return Status::Failure(AvError(format->pb->error));
        }
    }
};

namespace {

// The encoder's settings: size, rate, BT.709 limited range, a key frame
// every two seconds, constant quality.
void SetEncoderOptions(AVCodecContext& codec, const VideoOptions& options, bool globalHeader) {
    const bool mp4 = options.format == VideoFormat::Mp4;
    codec.width = options.width;
    codec.height = options.height;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    const AVRational rate = av_d2q(options.fps, 100000);
    codec.framerate = rate;
    codec.time_base = av_inv_q(rate);
    codec.gop_size = std::max(1, int(options.fps * 2.0));
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.colorspace = AVCOL_SPC_BT709;
    codec.color_primaries = AVCOL_PRI_BT709;
    codec.color_trc = AVCOL_TRC_BT709;
    codec.thread_count = 0; // as many as there are cores
    if (globalHeader)
        codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int crf = options.crf >= 0 ? options.crf : CrfRangeOf(options.format).standard;
    av_opt_set_int(codec.priv_data, "crf", crf, 0);
    if (!mp4) {
        // Constant quality in libvpx needs the bit rate left open; row threads
        // and speed 4 keep it near x264's pace.
        codec.bit_rate = 0;
        av_opt_set_int(codec.priv_data, "row-mt", 1, 0);
        av_opt_set_int(codec.priv_data, "cpu-used", 4, 0);
        av_opt_set(codec.priv_data, "deadline", "good", 0);
    }
}

// Opens the file under `path` and writes the container's header (MP4 with
// its index at the front, for playing while it loads).
Status StartFile(AVFormatContext& format, const std::string& path, bool mp4) {
    if (const int opened = avio_open(&format.pb, path.c_str(), AVIO_FLAG_WRITE); opened < 0)
        return Status::Failure(AvError(opened));
    AVDictionary* muxerOptions = nullptr;
    if (mp4)
        av_dict_set(&muxerOptions, "movflags", "+faststart", 0);
    const int header = avformat_write_header(&format, &muxerOptions);
    av_dict_free(&muxerOptions);
    if (header < 0)
        return Status::Failure(AvError(header));
    return {};
}

} // namespace

Result<std::unique_ptr<VideoWriter>> VideoWriter::Open(const std::string& path,
                                                       const VideoOptions& options) {
    if (const Status usable = CheckVideoOptions(options); !usable)
        return usable;
    const bool mp4 = options.format == VideoFormat::Mp4;
    Result<PendingFile> pending = PendingFile::Create(path);
    if (!pending)
        return pending.status();
    auto state = std::make_unique<State>(std::move(*pending));
    AVFormatContext* format = nullptr;
    avformat_alloc_output_context2(&format, nullptr, mp4 ? "mp4" : "webm",
                                   state->file.temporaryPath().c_str());
    if (!format)
        return Status::Failure(std::string("this libavformat cannot write ") +
                               (mp4 ? "MP4" : "WebM"));
    state->format.reset(format);

    const AVCodec* encoder = avcodec_find_encoder_by_name(mp4 ? "libx264" : "libvpx-vp9");
    if (!encoder)
        return Status::Failure(std::string("this libavcodec has no ") + (mp4 ? "H.264" : "VP9") +
                               " encoder");
    state->codec.reset(avcodec_alloc_context3(encoder));
    state->frame.reset(av_frame_alloc());
    state->packet.reset(av_packet_alloc());
    if (!state->codec || !state->frame || !state->packet)
        return Status::Failure("out of memory");
    AVCodecContext& codec = *state->codec;
    SetEncoderOptions(codec, options, format->oformat->flags & AVFMT_GLOBALHEADER);
    if (const int opened = avcodec_open2(&codec, encoder, nullptr); opened < 0)
        return Status::Failure("the encoder did not start: " + AvError(opened));
    state->stream = avformat_new_stream(format, nullptr);
    if (!state->stream || avcodec_parameters_from_context(state->stream->codecpar, &codec) < 0)
        return Status::Failure("out of memory");
    state->stream->time_base = codec.time_base;
    state->stream->avg_frame_rate = codec.framerate;

    AVFrame& frame = *state->frame;
    frame.format = codec.pix_fmt;
    frame.width = codec.width;
    frame.height = codec.height;
    if (av_frame_get_buffer(&frame, 0) < 0)
        return Status::Failure("out of memory");
    state->scale.reset(sws_getContext(options.width, options.height, AV_PIX_FMT_RGB24,
                                      options.width, options.height, AV_PIX_FMT_YUV420P,
                                      SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!state->scale)
        return Status::Failure("no colour conversion to yuv420p");
    // RGB to BT.709 limited range, as the stream says.
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(state->scale.get(), coefficients, 1, coefficients, 0, 0, 1 << 16,
                             1 << 16);

    if (const Status started = StartFile(*format, state->file.temporaryPath(), mp4); !started)
        return started;
    return std::unique_ptr<VideoWriter>(new VideoWriter(std::move(state)));
}

VideoWriter::VideoWriter(std::unique_ptr<State> state) : m_state(std::move(state)) {}
VideoWriter::~VideoWriter() = default;

Status VideoWriter::AddFrame(std::span<const std::uint8_t> rgb) {
    State& s = *m_state;
    const int width = s.codec->width, height = s.codec->height;
    if (s.finished || rgb.size() != std::size_t(width) * std::size_t(height) * 3)
        return Status::Failure("a frame of the wrong size");
    if (const int writable = av_frame_make_writable(s.frame.get()); writable < 0)
        return Status::Failure(AvError(writable));
    const std::uint8_t* source[1] = {rgb.data()};
    const int stride[1] = {width * 3};
    sws_scale(s.scale.get(), source, stride, 0, height, s.frame->data, s.frame->linesize);
    s.frame->pts = s.nextPts++;
    return s.Encode(s.frame.get());
}

Status VideoWriter::Finish() {
    State& s = *m_state;
    if (s.finished)
        return Status::Failure("the video is finished already");
    s.finished = true;
    if (Status drained = s.Encode(nullptr); !drained)
        return drained;
    if (const int trailer = av_write_trailer(s.format.get()); trailer < 0)
        return Status::Failure(AvError(trailer));
    // Closing flushes the last bytes; its failure (a full disk) is the file's.
    if (const int closed = avio_closep(&s.format->pb); closed < 0)
        return Status::Failure(AvError(closed));
    return s.file.Commit();
}

} // namespace vorla
