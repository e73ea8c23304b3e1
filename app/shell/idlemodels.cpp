/*
 * Both idle restores finish at once, since there is nothing to reopen.
 */
#include "idlemodels.h"

#include <QFuture>

namespace kelvaro::app {

QFuture<void> IdleDuplicatesModel::restore() { return QtFuture::makeReadyFuture(); }
QFuture<void> IdleDiskSpaceModel::restore() { return QtFuture::makeReadyFuture(); }

}  // namespace kelvaro::app
