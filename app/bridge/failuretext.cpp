/*
 * Turns a captured exception into the message text the screens show, by rethrowing it and matching
 * its type.
 */
#include "failuretext.h"

#include "jsoncodec.h"
#include "scanresults.h"
#include "scanvalues.h"

namespace kelvaro::app {

QString failureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ScanResults::Failure& f) {
        return f.message();
    } catch (const DecodeError& d) {
        return KelvaroError::decodingFailed(d.detail()).message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    // Reached only when none of the three typed catches matched.
    return QStringLiteral("The scanner failed.");
}

}  // namespace kelvaro::app
