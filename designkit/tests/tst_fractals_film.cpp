// Fractal films: half-precision storage, the frame colouring, the built-in
// paths, recording (progress in order, cancel, refusal of huge fields) and
// the movie export read back with libavformat (H.264 in MOV, exact frame
// count and times, the fade, odd sizes, and failures that leave the old
// movie untouched and no partial file).
#include "fractalfilm.h"
#include "movieexport.h"
#include "sierpinski.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using namespace orvia;

// Registers ExportError with Qt's meta-type system, which QTest::addColumn needs before
// failedExportsKeepTheOldMovie_data can use it as a data column.
Q_DECLARE_METATYPE(orvia::ExportError)

namespace {

// What readMovie learned of a file. When the open fails, opened stays false and the other fields
// keep their defaults; firstFrameMeanLuma stays -1 whenever no frame decodes.
struct MovieFacts {
    bool opened = false;
    QString format;
    AVCodecID codec = AV_CODEC_ID_NONE;
    AVRational timeBase{0, 1};
    int width = 0, height = 0;
    // Presentation times of every packet read from the file, sorted ascending, in timeBase units.
    QList<qint64> pts;
    qint64 duration = -1;  // of the track, in its time base
    double firstFrameMeanLuma = -1;
};

// Opens the file and treats stream 0 as the video, copying its codec, time base, size and
// duration. It then reads every packet, keeping each pts and feeding the packet to a decoder,
// which is asked for frames only until the first one has been measured.
MovieFacts readMovie(const QString& path) {
    MovieFacts facts;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) return facts;
    facts.opened = true;
    // Probing fills in codec parameters such as width and height before they are copied below.
    avformat_find_stream_info(fmt, nullptr);
    facts.format = QString::fromUtf8(fmt->iformat->name);
    AVStream* stream = fmt->streams[0];
    facts.codec = stream->codecpar->codec_id;
    facts.timeBase = stream->time_base;
    facts.width = stream->codecpar->width;
    facts.height = stream->codecpar->height;
    facts.duration = stream->duration;
    const AVCodec* decoder = avcodec_find_decoder(facts.codec);
    AVCodecContext* dec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(dec, stream->codecpar);
    avcodec_open2(dec, decoder, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Receives decoded frames only while no luma mean has been set, so only the first decoded
    // frame is measured. Plane 0 is read row by row through linesize, because rows can be padded
    // past width.
    const auto take = [&] {
        while (facts.firstFrameMeanLuma < 0 && avcodec_receive_frame(dec, frame) == 0) {
            double sum = 0;
            for (int y = 0; y < frame->height; ++y) {
                for (int x = 0; x < frame->width; ++x) sum += frame->data[0][y * frame->linesize[0] + x];
            }
            facts.firstFrameMeanLuma = sum / (frame->width * frame->height);
        }
    };
    while (av_read_frame(fmt, packet) >= 0) {
        // Packets come in decode order, which can differ from presentation order in H.264; the
        // sort below puts the list in presentation order.
        facts.pts << packet->pts;
        avcodec_send_packet(dec, packet);
        take();
        av_packet_unref(packet);
    }
    // A null packet flushes the decoder, releasing a first frame it still holds back so take() can
    // measure it.
    avcodec_send_packet(dec, nullptr);
    take();
    std::sort(facts.pts.begin(), facts.pts.end());
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return facts;
}

// Records a film and blocks until it is done. Returns null on a 60 s timeout or when the future
// holds no result. Sierpinski films follow the loop path; any other kind follows the Mandelbrot
// dive path capped at 800.
std::shared_ptr<const FractalFilm> recordNow(FractalKind kind, int w, int h, int frames, bool loopFade,
                                             QList<double>* progress = nullptr) {
    // Stays alive on this thread for the whole wait, while queued progress calls are delivered
    // here.
    QObject context;
    const DivePath path = kind == FractalKind::Sierpinski ? FractalFilm::sierpinskiLoopPath(46)
                                                          : FractalFilm::mandelbrotDivePath(800);
    auto future = FractalFilm::record(kind, w, h, frames, 46, 0, loopFade, path, &context, [progress](double p) {
        if (progress) *progress << p;
    });
    // Progress is queued to this thread: let the events run until the last one.
    const bool done = QTest::qWaitFor(
        [&] { return future.isFinished() && (!progress || progress->size() == std::max(frames, 1)); }, 60000);
    // The wait above also waits for max(frames, 1) progress values, because a request below one
    // frame still records one frame.
    if (!done) return nullptr;
    return future.resultCount() ? future.result() : nullptr;
}

// Returns the whole file, or an empty array when it can't be opened.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class FractalsFilmTest : public QObject {
    Q_OBJECT

private slots:
    // Bit patterns of IEEE half floats. Near 2048 halves are 2 apart, so 2049 lies midway between
    // 2048 (0x6800) and 2050 and rounds to the even 2048. 2051 lies midway between 2050 and 2052
    // and rounds to 2052 (0x6802). 70000 must saturate to the largest finite half instead of
    // becoming infinite.
    void halves_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("bits");
        QTest::newRow("one") << 1.0f << 0x3C00;
        QTest::newRow("in set") << -1.0f << 0xBC00;
        QTest::newRow("largest") << 65504.0f << 0x7BFF;
        QTest::newRow("above the largest") << 70000.0f << 0x7BFF;
        QTest::newRow("tie to even, down") << 2049.0f << 0x6800;
        QTest::newRow("tie to even, up") << 2051.0f << 0x6802;
        QTest::newRow("negative zero") << -0.0f << 0x8000;
    }

    void halves() {
        QFETCH(float, value);
        QFETCH(int, bits);
        // Compared as int, so a failure prints both bit patterns as numbers.
        QCOMPARE(int(toHalf(value)), bits);
    }

    void colouring() {
        // One frame of 2 x 2: -1, -0.0, 1, 65504.
        std::vector<std::uint16_t> fields{toHalf(-1), toHalf(-0.0f), toHalf(1), toHalf(70000)};
        // A 2 x 2 frame whose last field has been clamped to 65504 by toHalf.
        const FractalFilm film(FractalKind::Mandelbrot, 2, 2, 1, 0, false, fields);
        const ColorTable table = MandelbrotPalette::spectrumLUT(512);
        QCOMPARE(film.colorScale(512), 10.0 * 512);  // depth 0 colours as depth 1
        std::vector<std::uint8_t> px(16, 0);
        // Writes four RGBA bytes per pixel. The negative field takes the in-set colour {4, 5, 9}
        // with alpha 255; the others are looked up in the table.
        film.colorFrame(0, table, {4, 5, 9}, 0, film.colorScale(512), px);
        QCOMPARE(std::vector<int>(px.begin(), px.begin() + 4), std::vector<int>({4, 5, 9, 255}));
        QCOMPARE(std::vector<int>(px.begin() + 4, px.begin() + 8),
                 std::vector<int>({table[0], table[1], table[2], 255}));  // -0.0 is not negative
        // The index that the clamped last pixel must use.
        const int i = colorIndex(65504.0, 0, film.colorScale(512), 512);
        QCOMPARE(std::vector<int>(px.begin() + 12, px.end()),
                 std::vector<int>({table[4 * i], table[4 * i + 1], table[4 * i + 2], 255}));
        // A short buffer is left alone.
        std::vector<std::uint8_t> short_(15, 7);
        // A 2 x 2 RGBA frame needs 16 bytes, so with 15 bytes colorFrame must write nothing.
        film.colorFrame(0, table, {4, 5, 9}, 0, 1, short_);
        QCOMPARE(short_, std::vector<std::uint8_t>(15, 7));
        // Four half fields at two bytes each.
        QCOMPARE(film.byteCount(), qint64(8));
        // Counted from the size alone, since the field list is empty: 1280 x 720 = 921600 pixels,
        // x 240 frames x 2 bytes = 442368000.
        QCOMPARE(FractalFilm(FractalKind::Sierpinski, 1280, 720, 240, 46, false, {}).byteCount(), qint64(442368000));
    }

    void pathsAndFades() {
        const DivePath loop = FractalFilm::sierpinskiLoopPath(40);
        QCOMPARE(loop(0).span, 0.42);
        // Halfway round the loop the view has closed in to a span of 0.42 / sqrt(8).
        QCOMPARE(loop(0.5).span, 0.42 / std::sqrt(8.0));
        QCOMPARE(loop(0.25).maxIterations, 40);
        const DivePath dive = FractalFilm::mandelbrotDivePath(100000);
        QCOMPARE(dive(0).maxIterations, 256);
        QCOMPARE(dive(0).span, 3.5);
        // The dive starts at 256 iterations and a span of 3.5. Near its end the iterations pass
        // 6000 but stay at most 6028, far under the cap of 100000. With a cap of 1000, the cap
        // already binds at 0.9.
        QVERIFY(dive(0.999999).maxIterations > 6000 && dive(0.999999).maxIterations <= 6028);
        QCOMPARE(FractalFilm::mandelbrotDivePath(1000)(0.9).maxIterations, 1000);
        // An exact DoubleDouble comparison: by position 0.3 the dive is centred on seahorseValley.
        QVERIFY(dive(0.3).centerX == MandelbrotParameters::seahorseValley().centerX);
        // The fade is 0 at both ends and 1 at the middle, so a looping film starts and ends in
        // black.
        QCOMPARE(FractalFilm::fadeFactor(0), 0.0);
        QCOMPARE(FractalFilm::fadeFactor(0.5), 1.0);
        QVERIFY(FractalFilm::fadeFactor(0.04) > 0 && FractalFilm::fadeFactor(0.04) < 1);
        QVERIFY(FractalFilm::fadeFactor(0.9999) < 0.001);
    }

    void recording() {
        QList<double> progress;
        const auto film = recordNow(FractalKind::Sierpinski, 16, 9, 6, false, &progress);
        QVERIFY(film);
        // One value per frame, k/6 in order, with the last exactly 1.0.
        QCOMPARE(progress, QList<double>({1 / 6.0, 2 / 6.0, 3 / 6.0, 4 / 6.0, 5 / 6.0, 1.0}));
        QCOMPARE(progress.last(), 1.0);
        QCOMPARE(film->frameCount(), 6);
        // Frame 3 is the kernel's field at the path's position 3/6, in halves.
        const MandelbrotParameters p = FractalFilm::sierpinskiLoopPath(46)(0.5);
        std::vector<float> field(16 * 9);
        SierpinskiRenderer::membershipField(16, 9, 46, 1, SierpinskiOptions::Precision::Auto, field, p.centerX,
                                            p.centerY, p.span);
        for (int k = 0; k < 16 * 9; ++k) QCOMPARE(film->fields()[3 * 144 + k], toHalf(field[k]));
        // Sizes below 1 record one pixel and one frame.
        const auto tiny = recordNow(FractalKind::Mandelbrot, 0, -2, 0, true);
        QVERIFY(tiny && tiny->width() == 1 && tiny->height() == 1 && tiny->frameCount() == 1);
    }

    void recordingRefusesAndCancels() {
        QObject context;
        // A 65536 x 65536 field is refused: the future finishes with exactly one result, and that
        // result is null.
        auto huge = FractalFilm::record(FractalKind::Sierpinski, 65536, 65536, 1, 46, 0, false,
                                        FractalFilm::sierpinskiLoopPath(), &context, {});
        huge.waitForFinished();
        QVERIFY(huge.resultCount() == 1 && !huge.result());
        auto future = FractalFilm::record(FractalKind::Mandelbrot, 64, 36, 400, 46, 1, false,
                                          FractalFilm::mandelbrotDivePath(), &context, {});
        // Cancelled straight away, a 400-frame recording must finish with no result at all.
        future.cancel();
        future.waitForFinished();
        QCOMPARE(future.resultCount(), 0);
    }

    void exportReadsBack_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("fps");
        // Sizes of 33 x 19 and rates such as 29.97 don't divide evenly, so the rows check rounding
        // of sizes and times.
        QTest::newRow("even, 24 fps") << 32 << 18 << 12 << 24.0;
        QTest::newRow("odd size") << 33 << 19 << 5 << 30.0;
        QTest::newRow("29.97 fps") << 16 << 16 << 7 << 29.97;
        QTest::newRow("one frame") << 16 << 8 << 1 << 30.0;
        QTest::newRow("48 frames, 24 fps") << 16 << 8 << 48 << 24.0;
    }

    void exportReadsBack() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, frames);
        QFETCH(double, fps);
        // With the loop fade, frame 0 should come out black; the luma check at the end relies on
        // it.
        const auto film = recordNow(FractalKind::Sierpinski, w, h, frames, true);
        QVERIFY(film);
        QTemporaryDir dir;
        MovieExport settings;
        settings.destination = dir.filePath(QStringLiteral("film.mov"));
        settings.palette = MandelbrotPalette::ocean();
        settings.fps = fps;
        settings.paletteCycles = 0;
        QList<double> progress;
        settings.progress = [&progress](double p) { progress << p; };
        QCOMPARE(exportVideo(*film, settings), ExportError::None);
        QCOMPARE(progress.size(), frames);
        QCOMPARE(progress.last(), 1.0);
        // A successful export must not leave its ".partial" side file behind.
        QVERIFY(!QFile::exists(settings.destination + QStringLiteral(".partial")));
        const MovieFacts facts = readMovie(settings.destination);
        QVERIFY(facts.opened);
        QVERIFY2(facts.format.contains(QStringLiteral("mov")), qPrintable(facts.format));
        QCOMPARE(facts.codec, AV_CODEC_ID_H264);
        QCOMPARE(facts.timeBase.num, 1);
        QCOMPARE(facts.timeBase.den, 600);
        QCOMPARE(facts.width, w);
        QCOMPARE(facts.height, h);
        QList<qint64> expected;
        // Expected times in 1/600 ticks. At 29.97 fps, frame 1 is 600 / 29.97 = 20.02 and rounds
        // to 20; frame 6 is 120.12 and rounds to 120. At 24 fps every step is exactly 25.
        for (int i = 0; i < frames; ++i) expected << std::llround(i * 600.0 / fps);
        QCOMPARE(facts.pts, expected);
        // The last frame lasts as long as the others: the movie runs frames / fps.
        QCOMPARE(facts.duration, std::llround(frames * 600.0 / fps));
        // With the loop fade, frame 0 is black: luma 16 in limited range, give
        // or take what the tiny bit rate of a tiny film costs (the palette's
        // colours are far brighter).
        QVERIFY2(facts.firstFrameMeanLuma >= 12 && facts.firstFrameMeanLuma <= 32,
                 qPrintable(QString::number(facts.firstFrameMeanLuma)));
    }

    void failedExportsKeepTheOldMovie_data() {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("faultAt");
        QTest::addColumn<ExportError>("error");
        // Rates of 0, NaN and above 600 must fail as Setup, with faultAt -1 meaning no injected
        // fault. The last two rows make the frame buffer fail at frame 2 or frame 0.
        QTest::newRow("fps 0") << 0.0 << -1 << ExportError::Setup;
        QTest::newRow("fps NaN") << double(NAN) << -1 << ExportError::Setup;
        QTest::newRow("fps above 600") << 601.0 << -1 << ExportError::Setup;
        QTest::newRow("no frame buffer at frame 2") << 30.0 << 2 << ExportError::PixelBuffer;
        QTest::newRow("no frame buffer at frame 0") << 30.0 << 0 << ExportError::PixelBuffer;
    }

    void failedExportsKeepTheOldMovie() {
        QFETCH(double, fps);
        QFETCH(int, faultAt);
        QFETCH(ExportError, error);
        const auto film = recordNow(FractalKind::Mandelbrot, 16, 16, 4, false);
        QTemporaryDir dir;
        const QString destination = dir.filePath(QStringLiteral("old.mov"));
        {
            QFile old(destination);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old movie");
        }
        MovieExport settings;
        settings.destination = destination;
        settings.fps = fps;
        // Reset right after the call and before any QCOMPARE can return early, so a failing row
        // can't leave the fault set for later tests.
        detail::movieFrameFault = faultAt;
        const ExportError result = exportVideo(*film, settings);
        detail::movieFrameFault = -1;
        QCOMPARE(result, error);
        // The old file must still hold its original bytes, with no ".partial" file left over.
        QCOMPARE(readAll(destination), QByteArray("the old movie"));
        QVERIFY(!QFile::exists(destination + QStringLiteral(".partial")));
        // The same export without the fault replaces the old movie.
        settings.fps = 30;
        QCOMPARE(exportVideo(*film, settings), ExportError::None);
        QVERIFY(readMovie(destination).opened);
    }

    void exportIntoAMissingFolderFails() {
        const auto film = recordNow(FractalKind::Mandelbrot, 8, 8, 1, false);
        QTemporaryDir dir;
        MovieExport settings;
        // The export must fail as Setup when the destination's folder doesn't exist, and create
        // neither the movie nor the side file.
        settings.destination = dir.filePath(QStringLiteral("missing/film.mov"));
        QCOMPARE(exportVideo(*film, settings), ExportError::Setup);
        QVERIFY(!QFile::exists(settings.destination));
        QVERIFY(!QFile::exists(settings.destination + QStringLiteral(".partial")));
    }
};

// Runs under QCoreApplication, which provides the event loop that qWaitFor spins while progress is
// queued.
QTEST_GUILESS_MAIN(FractalsFilmTest)
#include "tst_fractals_film.moc"
