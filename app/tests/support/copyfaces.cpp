#include "copyfaces.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace kelvaro::app::test {

CopyFace CopyFaces::make(const QVariantMap& fields) {
    auto text = [&](const char* key) { return fields.value(QLatin1String(key)).toString(); };
    auto flag = [&](const char* key) { return fields.value(QLatin1String(key)).toBool(); };
    CopyFace face;
    face.path = text("path");
    face.title = text("title");
    face.dateLine = text("dateLine");
    face.kept = flag("kept");
    face.isProtected = flag("isProtected");
    face.tickable = flag("tickable");
    face.ticked = flag("ticked");
    face.badge = text("badge");
    return face;
}

}  // namespace kelvaro::app::test

namespace {
void registerCopyFaces() { qmlRegisterType<kelvaro::app::test::CopyFaces>("KelvaroFixtures", 1, 0, "CopyFaces"); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCopyFaces)

#include "moc_copyfaces.cpp"
