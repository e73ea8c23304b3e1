// Reads HEIC and HEIF pictures for QImageReader through libheif: the
// primary image of a file, with its rotation and mirroring applied.
#pragma once

#include <QByteArray>
#include <QImageIOHandler>

namespace orvia {

// One HEIF file on a device. The whole file is read into memory once (at
// most 256 MiB), then decoded; a file libheif refuses gives false from
// read() and an invalid size, never a crash.
class HeifImageHandler : public QImageIOHandler {
public:
    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;

    // Whether the bytes start like a HEIF file: an "ftyp" box naming one of
    // the still-image brands.
    static bool looksLikeHeif(const QByteArray& head);

private:
    bool load() const;

    mutable QByteArray m_bytes;
    mutable bool m_loaded = false;
};

}  // namespace orvia
