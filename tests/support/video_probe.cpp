#include "support/video_probe.h"

#include "io/av_handles.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <memory>

namespace {

struct InputClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};

std::vector<std::uint8_t> ToRgb(const AVFrame& frame) {
    const vorla::ScaleHandle scale(
        sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                       frame.height, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scale.get(), coefficients, 0, coefficients, 1, 0, 1 << 16, 1 << 16);
    std::vector<std::uint8_t> rgb(std::size_t(frame.width) * std::size_t(frame.height) * 3);
    std::uint8_t* target[1] = {rgb.data()};
    const int stride[1] = {frame.width * 3};
    sws_scale(scale.get(), frame.data, frame.linesize, 0, frame.height, target, stride);
    return rgb;
}

} // namespace

VideoProbe ProbeVideo(const std::string& path) {
    VideoProbe probe;
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0) {
        probe.error = "libavformat cannot open it";
        return probe;
    }
    const std::unique_ptr<AVFormatContext, InputClose> format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) {
        probe.error = "no stream information";
        return probe;
    }
    probe.container = format->iformat->name;
    probe.seconds = double(format->duration) / AV_TIME_BASE;
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) {
        probe.error = "no video stream";
        return probe;
    }
    const AVStream& stream = *format->streams[index];
    probe.codec = avcodec_get_name(stream.codecpar->codec_id);
    probe.width = stream.codecpar->width;
    probe.height = stream.codecpar->height;
    probe.fps = av_q2d(stream.avg_frame_rate);
    const char* pixels = av_get_pix_fmt_name(AVPixelFormat(stream.codecpar->format));
    probe.pixelFormat = pixels ? pixels : "";

    const vorla::CodecContextHandle codec(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(codec.get(), stream.codecpar);
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        probe.error = "the decoder did not start";
        return probe;
    }
    const vorla::FrameHandle frame(av_frame_alloc());
    const vorla::PacketHandle packet(av_packet_alloc());
    std::vector<std::vector<std::uint8_t>> kept;
    const auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            // Keep a few, so that the middle one is there once the count is known.
            if (probe.frames < 64)
                kept.push_back(ToRgb(*frame));
            ++probe.frames;
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) < 0)
            probe.error = "a packet did not decode";
        av_packet_unref(packet.get());
        drain();
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    if (!kept.empty())
        probe.middleFrameRgb = kept[std::min(kept.size() - 1, std::size_t(probe.frames / 2))];
    return probe;
}

std::pair<std::size_t, std::size_t> Mp4BoxOffsets(const std::string& bytes) {
    std::size_t moov = std::string::npos, mdat = std::string::npos;
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        const auto byte = [&](std::size_t i) { return std::uint64_t(std::uint8_t(bytes[at + i])); };
        std::uint64_t size = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "moov" && moov == std::string::npos)
            moov = at;
        if (type == "mdat" && mdat == std::string::npos)
            mdat = at;
        if (size == 1 && at + 16 <= bytes.size()) {
            size = 0;
            for (std::size_t i = 8; i < 16; ++i)
                size = size << 8 | byte(i);
        }
        if (size < 8)
            break;
        at += size;
    }
    return {moov, mdat};
}
