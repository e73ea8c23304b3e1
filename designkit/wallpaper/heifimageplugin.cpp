// The HEIF image plugin, built into the kit and imported where wallpapers are
// read (wallpaperimages.cpp).
#define QT_STATICPLUGIN
#include "heifimageplugin.h"

#include <QImage>
#include <QImageIOPlugin>
#include <QIODevice>
#include <QVariant>

#include <libheif/heif.h>

#include <array>
#include <cstring>
#include <memory>

namespace orvia {

namespace {

constexpr qint64 maxFileBytes = qint64(256) << 20;
// libheif refuses larger images before it allocates them.
constexpr int maxSide = 16384;

struct ContextDeleter {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageDeleter {
    void operator()(heif_image* i) const { heif_image_release(i); }
};
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;
using Image = std::unique_ptr<heif_image, ImageDeleter>;

// The primary image of `bytes` (which must outlive the context), or none.
struct Primary {
    Context context;
    Handle handle;
};
Primary openPrimary(const QByteArray& bytes) {
    Primary p;
    p.context.reset(heif_context_alloc());
    if (!p.context) return {};
    heif_context_set_maximum_image_size_limit(p.context.get(), maxSide);
    if (heif_context_read_from_memory_without_copy(p.context.get(), bytes.constData(), size_t(bytes.size()), nullptr)
            .code != heif_error_Ok)
        return {};
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(p.context.get(), &handle).code != heif_error_Ok || !handle) return {};
    p.handle.reset(handle);
    return p;
}

}  // namespace

bool HeifImageHandler::looksLikeHeif(const QByteArray& head) {
    if (head.size() < 12 || head.mid(4, 4) != "ftyp") return false;
    static const std::array<QByteArray, 10> brands{"heic", "heix", "hevc", "hevx", "heim",
                                                   "heis", "hevm", "hevs", "mif1", "msf1"};
    const QByteArray major = head.mid(8, 4);
    for (const QByteArray& brand : brands)
        if (major == brand) return true;
    return false;
}

bool HeifImageHandler::canRead() const {
    if (m_loaded) return !m_bytes.isEmpty();
    if (!device() || !looksLikeHeif(device()->peek(12))) return false;
    setFormat(QByteArrayLiteral("heic"));
    return true;
}

bool HeifImageHandler::load() const {
    if (m_loaded) return !m_bytes.isEmpty();
    m_loaded = true;
    if (!device() || !looksLikeHeif(device()->peek(12))) return false;
    const qint64 size = device()->size();
    if (size > maxFileBytes) return false;
    m_bytes = device()->read(maxFileBytes);
    if (!looksLikeHeif(m_bytes)) m_bytes.clear();
    return !m_bytes.isEmpty();
}

bool HeifImageHandler::read(QImage* image) {
    if (!image || !load()) return false;
    Primary primary = openPrimary(m_bytes);
    if (!primary.handle) return false;
    const bool alpha = heif_image_handle_has_alpha_channel(primary.handle.get());
    heif_image* decodedRaw = nullptr;
    if (heif_decode_image(primary.handle.get(), &decodedRaw, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
                .code != heif_error_Ok ||
        !decodedRaw)
        return false;
    const Image decoded(decodedRaw);
    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (!pixels || width <= 0 || height <= 0 || stride <= 0) return false;
    QImage result;
    if (!QImageIOHandler::allocateImage(QSize(width, height), alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888,
                                        &result))
        return false;
    const qsizetype rowBytes = qsizetype(width) * (alpha ? 4 : 3);
    if (rowBytes > stride) return false;
    for (int y = 0; y < height; ++y) std::memcpy(result.scanLine(y), pixels + qsizetype(y) * stride, size_t(rowBytes));
    *image = result;
    return true;
}

QVariant HeifImageHandler::option(ImageOption option) const {
    if (option != Size || !load()) return {};
    // The size after the file's rotation, as read() gives it.
    const Primary primary = openPrimary(m_bytes);
    if (!primary.handle) return {};
    return QSize(heif_image_handle_get_width(primary.handle.get()), heif_image_handle_get_height(primary.handle.get()));
}

bool HeifImageHandler::supportsOption(ImageOption option) const { return option == Size; }

class HeifImagePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "heifimageplugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override {
        if (format == "heic" || format == "heif") return CanRead;
        if (!format.isEmpty() || !device || !device->isReadable()) return {};
        return HeifImageHandler::looksLikeHeif(device->peek(12)) ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
        auto* handler = new HeifImageHandler;
        handler->setDevice(device);
        handler->setFormat(format.isEmpty() ? QByteArrayLiteral("heic") : format);
        return handler;
    }
};

}  // namespace orvia

#include "heifimageplugin.moc"
