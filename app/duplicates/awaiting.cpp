/*
 * Turns a captured scan exception into the text a failure shows, matching the most specific
 * handled type first and ending with a fixed sentence for anything else.
 */
#include "awaiting.h"

#include "jsoncodec.h"
#include "scanresults.h"

namespace kelvaro::app {

QString failureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ScanResults::Failure& f) {
        return f.message();
    } catch (const DecodeError& d) {
        return QStringLiteral("Could not read the scan result: ") + d.detail();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("The scanner failed.");
}

}  // namespace kelvaro::app
