// FFmpeg: the "mov" muxer with libx264. Times are in 1/600 s (the muxer is
// told so, else it raises the track's time scale); frame i is presented at
// llround(i x 600 / fps) and lasts until the next frame's time (the last one
// as long as the others). Colours go BGRA -> yuv420p by libswscale in BT.709
// (the stream is tagged so); odd sizes cannot be coded in 4:2:0 and use
// yuv444p.
#include "movieexport.h"

#include <QFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <cstdio>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace orvia {

namespace detail {
std::atomic<int> movieFrameFault{-1};
}  // namespace detail

QString exportErrorText(ExportError error) {
    switch (error) {
    case ExportError::None: return QString();
    case ExportError::Setup: return QStringLiteral("setup");
    case ExportError::PixelBuffer: return QStringLiteral("pixelBuffer");
    case ExportError::Write: return QStringLiteral("write");
    }
    return QString();
}

namespace {

struct Writer {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    bool fileOpen = false;
    double fps = 0;
    qint64 packetsWritten = 0;

    ~Writer() {
        if (scaler) sws_freeContext(scaler);
        if (packet) av_packet_free(&packet);
        if (codec) avcodec_free_context(&codec);
        if (format) {
            if (fileOpen) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends one frame (or the end, for nullptr) and writes what comes out.
    bool send(AVFrame* frame) {
        if (avcodec_send_frame(codec, frame) < 0) return false;
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            // Packets leave in frame order (there are no B-frames): each lasts
            // until the next frame's time, the last one too, so the movie runs
            // frameCount / fps seconds.
            const qint64 k = packetsWritten++;
            packet->duration = std::llround(double(k + 1) * 600.0 / fps) - std::llround(double(k) * 600.0 / fps);
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }
};

ExportError writeMovie(const FractalFilm& film, const MovieExport& s, const QByteArray& path) {
    const int w = film.width(), h = film.height();
    av_log_set_level(AV_LOG_ERROR);  // the encoder's statistics are not ours to print
    Writer wr;
    wr.fps = s.fps;
    if (avformat_alloc_output_context2(&wr.format, nullptr, "mov", path.constData()) < 0 || !wr.format)
        return ExportError::Setup;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!encoder) return ExportError::Setup;
    wr.stream = avformat_new_stream(wr.format, nullptr);
    wr.codec = avcodec_alloc_context3(encoder);
    wr.packet = av_packet_alloc();
    if (!wr.stream || !wr.codec || !wr.packet) return ExportError::Setup;
    const AVPixelFormat pixelFormat = (w % 2 || h % 2) ? AV_PIX_FMT_YUV444P : AV_PIX_FMT_YUV420P;
    wr.codec->width = w;
    wr.codec->height = h;
    wr.codec->pix_fmt = pixelFormat;
    wr.codec->time_base = AVRational{1, 600};
    wr.codec->framerate = av_d2q(s.fps, 100000);
    // 0.2 bits per pixel and frame; libx264 counts in whole kbit/s, so tiny
    // films get at least 1 kbit/s.
    wr.codec->bit_rate = std::max<int64_t>(static_cast<int64_t>(s.fps * double(qint64(w) * h) * 0.2), 1000);
    wr.codec->gop_size = 60;
    wr.codec->max_b_frames = 0;
    wr.codec->colorspace = AVCOL_SPC_BT709;
    wr.codec->color_primaries = AVCOL_PRI_BT709;
    wr.codec->color_trc = AVCOL_TRC_BT709;
    wr.codec->color_range = AVCOL_RANGE_MPEG;
    if (wr.format->oformat->flags & AVFMT_GLOBALHEADER) wr.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(wr.codec, encoder, nullptr) < 0) return ExportError::Setup;
    if (avcodec_parameters_from_context(wr.stream->codecpar, wr.codec) < 0) return ExportError::Setup;
    wr.stream->time_base = AVRational{1, 600};
    if (avio_open(&wr.format->pb, path.constData(), AVIO_FLAG_WRITE) < 0) return ExportError::Setup;
    wr.fileOpen = true;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "video_track_timescale", "600", 0);
    const int header = avformat_write_header(wr.format, &options);
    av_dict_free(&options);
    if (header < 0) return ExportError::Setup;

    wr.scaler = sws_getContext(w, h, AV_PIX_FMT_BGRA, w, h, pixelFormat, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr,
                               nullptr, nullptr);
    if (!wr.scaler) return ExportError::Setup;
    // Full-range RGB in, limited-range BT.709 out (swscale's default is BT.601).
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(wr.scaler, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);

    // The palette's table in blue, green, red, alpha order.
    ColorTable table = s.palette.lut(512, s.themeColors);
    for (std::size_t k = 0; k + 3 < table.size(); k += 4) std::swap(table[k], table[k + 2]);
    const int entries = int(table.size() / 4);
    const bool sierpinski = film.kind() == FractalKind::Sierpinski;
    const Rgb inSet = sierpinski ? Rgb{14, 9, 8} : Rgb{9, 5, 4};  // blue, green, red
    const double cycles = double(std::max(s.paletteCycles, 1));
    const double scale = film.colorScale(entries);
    std::vector<std::uint8_t> bgra(std::size_t(w) * h * 4, 0);

    const int frames = film.frameCount();
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / double(frames);
        const double x = cycles * t;
        film.colorFrame(i, table, inSet, (x - std::trunc(x)) * entries, scale, bgra);
        if (film.loopFade()) {
            const double factor = FractalFilm::fadeFactor(t);
            if (factor < 0.999) {
                const double f = std::clamp(factor, 0.0, 1.0);
                for (std::size_t k = 0; k < bgra.size(); k += 4) {
                    for (int c = 0; c < 3; ++c) bgra[k + c] = std::uint8_t(std::trunc(f * bgra[k + c]));
                }
            }
        }
        std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
        if (!frame || detail::movieFrameFault.load(std::memory_order_relaxed) == i) return ExportError::PixelBuffer;
        frame->format = pixelFormat;
        frame->width = w;
        frame->height = h;
        frame->colorspace = AVCOL_SPC_BT709;
        frame->color_primaries = AVCOL_PRI_BT709;
        frame->color_trc = AVCOL_TRC_BT709;
        frame->color_range = AVCOL_RANGE_MPEG;
        if (av_frame_get_buffer(frame.get(), 0) < 0) return ExportError::PixelBuffer;
        const std::uint8_t* source[1] = {bgra.data()};
        const int stride[1] = {4 * w};
        if (sws_scale(wr.scaler, source, stride, 0, h, frame->data, frame->linesize) != h)
            return ExportError::PixelBuffer;
        frame->pts = std::llround(double(i) * 600.0 / s.fps);
        if (!wr.send(frame.get())) return ExportError::Write;
        if (s.progress) s.progress(double(i + 1) / double(frames));
    }
    if (!wr.send(nullptr)) return ExportError::Write;
    if (av_write_trailer(wr.format) < 0) return ExportError::Write;
    wr.fileOpen = false;
    if (avio_closep(&wr.format->pb) < 0) return ExportError::Write;
    return ExportError::None;
}

}  // namespace

ExportError exportVideo(const FractalFilm& film, const MovieExport& settings) {
    if (!std::isfinite(settings.fps) || settings.fps <= 0 || settings.fps > 600) return ExportError::Setup;
    if (settings.destination.isEmpty()) return ExportError::Setup;
    const QString partial = settings.destination + QStringLiteral(".partial");
    QFile::remove(partial);
    const ExportError error = writeMovie(film, settings, QFile::encodeName(partial));
    if (error == ExportError::None) {
        // rename() replaces the old movie in one step.
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(settings.destination).constData()) ==
            0)
            return ExportError::None;
        QFile::remove(partial);
        return ExportError::Write;
    }
    QFile::remove(partial);
    return error;
}

QFuture<ExportError> exportVideoAsync(std::shared_ptr<const FractalFilm> film, MovieExport settings) {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return QtConcurrent::run(pool,
                             [film, settings] { return film ? exportVideo(*film, settings) : ExportError::Setup; });
}

}  // namespace orvia
