/*
 * Checks raw phase numbers from the engine and works out the share of hashing done. It also builds
 * the message a screen shows for each bridge error kind.
 */
#include "scanvalues.h"

#include "pathkey.h"

#include <cerrno>
#include <cstring>

namespace kelvaro::app {

std::optional<ScanProgress::Phase> ScanProgress::phaseFromRaw(std::uint32_t raw) {
    // Relies on the phases being numbered 0 to 7 without gaps: 3 gives quickHashing, and 8 or more
    // gives nothing.
    if (raw > static_cast<std::uint32_t>(Phase::done)) return std::nullopt;
    return static_cast<Phase>(raw);
}

std::optional<double> ScanProgress::fraction() const {
    if (phase != Phase::quickHashing && phase != Phase::fullHashing) return std::nullopt;
    double f = 0;
    // Bytes take precedence over counts. For example, 3 of 4 bytes gives 0.75; with no bytes
    // planned, 2 of 8 items gives 0.25; with neither planned, there is no fraction.
    if (bytesTotal > 0) f = static_cast<double>(bytesDone) / static_cast<double>(bytesTotal);
    else if (total > 0) f = static_cast<double>(done) / static_cast<double>(total);
    else return std::nullopt;
    // A done value past its total is capped, so 5 of 4 gives 1.0 rather than 1.25.
    return f > 1.0 ? 1.0 : f;
}

QString KelvaroError::message() const {
    switch (kind) {
    case Kind::invalidPath:
        return QStringLiteral("Could not add ") + shownPath(payload) + QStringLiteral(" to the scan.");
    case Kind::invalidExclude:
        return QStringLiteral("Could not use the Never Scan rule “") + shownPath(payload) +
               QStringLiteral("”: use a single file or folder name, or an absolute path.");
    case Kind::decodingFailed: return QStringLiteral("Could not read the scan result: ") + payload;
    case Kind::initFailed: return QStringLiteral("Could not start the scanner.");
    case Kind::scanFailed: return QStringLiteral("Could not complete the scan.");
    case Kind::cancelled: return QStringLiteral("Scan cancelled.");
    case Kind::unsupported: return QStringLiteral("The scanner does not support this operation.");
    case Kind::resultsBusy:
        return QStringLiteral("Another scan is writing these results; try again when it has finished.");
    case Kind::folderUnreadable: {
        const QString quoted = QStringLiteral("“") + payload + QStringLiteral("”");
        // The errno picks the wording. EACCES and EPERM share the permission text, and any other
        // code uses the system's strerror text, read in the local 8-bit encoding.
        switch (code) {
        case ENOENT: return QStringLiteral("The folder ") + quoted + QStringLiteral(" does not exist.");
        case ENOTDIR: return quoted + QStringLiteral(" is not a folder.");
        case EACCES:
        case EPERM:
            return QStringLiteral("The folder ") + quoted + QStringLiteral(" cannot be read: permission denied.");
        default:
            return QStringLiteral("The folder ") + quoted + QStringLiteral(" cannot be read: ") +
                   QString::fromLocal8Bit(std::strerror(code)) + u'.';
        }
    }
    }
    // Reached only for a kind outside the enumerators.
    return {};
}

}  // namespace kelvaro::app
