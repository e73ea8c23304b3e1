// Loading, saving and the visibility rules of the model picker's preferences.
#include "modelpickerprefs.h"

#include "userdefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace orvia {

// Names that are empty, contain a slash, or are "." or ".." give null, so a suite's file always
// sits directly in the standard store's folder. A name seen before returns its cached store.
// Otherwise the folder is created if missing, and a new store parented to the application instance
// is pointed at "<name>.json" and cached for later calls.
UserDefaults* userDefaultsSuite(const QString& name) {
    static QHash<QString, UserDefaults*> suites;
    if (name.isEmpty() || name.contains(u'/') || name == QLatin1String(".") || name == QLatin1String(".."))
        return nullptr;
    if (UserDefaults* known = suites.value(name)) return known;
    const QFileInfo standardFile(UserDefaults::standard().storageFile());
    QDir folder = standardFile.absoluteDir();
    // A folder that cannot be made gives null and caches nothing, so a later call for the same
    // name tries again.
    if (!folder.exists() && !folder.mkpath(QStringLiteral("."))) return nullptr;
    auto* suite = new UserDefaults(QCoreApplication::instance());
    suite->setStorageFile(folder.filePath(name + QStringLiteral(".json")));
    suites.insert(name, suite);
    return suite;
}

ModelPickerPrefs::ModelPickerPrefs(QObject* parent) : QObject(parent) {}

ModelPickerPrefs::ModelPickerPrefs(const QString& storageKey, UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_storageKey(storageKey), m_defaults(&defaults) {
    load();
}

// Runs after QML has applied storageKey and suite. A store passed to the constructor is kept;
// otherwise the named suite is used, or the standard store when suite is "" or cannot be opened.
// The load that follows sets m_loaded, which freezes storageKey and suite.
void ModelPickerPrefs::componentComplete() {
    if (!m_defaults) {
        UserDefaults* suite = m_suite.isEmpty() ? nullptr : userDefaultsSuite(m_suite);
        m_defaults = suite ? suite : &UserDefaults::standard();
    }
    load();
}

void ModelPickerPrefs::setStorageKey(const QString& key) {
    // Once loaded, later keys are dropped without a signal, so the values are never saved under a
    // key they were not loaded from.
    if (m_loaded || m_storageKey == key) return;
    m_storageKey = key;
    emit storageKeyChanged();
}

void ModelPickerPrefs::setSuite(const QString& suite) {
    if (m_loaded || m_suite == suite) return;
    m_suite = suite;
    emit suiteChanged();
}

// Falls back to the standard store when no store was set, or when the QPointer has gone null
// because the store was deleted.
UserDefaults& ModelPickerPrefs::store() const { return m_defaults ? *m_defaults : UserDefaults::standard(); }

namespace {

// One non-string element rejects the whole array instead of being skipped, so a damaged array
// fails the load as a whole.
std::optional<QStringList> stringArray(const QJsonValue& value) {
    if (!value.isArray()) return std::nullopt;
    QStringList out;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString()) return std::nullopt;
        out << item.toString();
    }
    return out;
}

}  // namespace

// m_loaded is set first, so even a missing or malformed stored value freezes the key and suite.
// Each early return leaves every field as it was, which is empty on a fresh object.
void ModelPickerPrefs::load() {
    m_loaded = true;
    const QVariant stored = store().value(m_storageKey);
    if (stored.typeId() != QMetaType::QByteArray) return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return;
    const QJsonObject object = doc.object();
    const auto pinned = stringArray(object.value(QLatin1String("pinned")));
    const auto hidden = stringArray(object.value(QLatin1String("hidden")));
    const auto shown = stringArray(object.value(QLatin1String("shown")));
    const QJsonValue routes = object.value(QLatin1String("routeChoice"));
    const QJsonValue showOlder = object.value(QLatin1String("showOlder"));
    // All five keys are checked before any field is touched, and one non-string route below also
    // aborts, so a partly valid value never half-loads.
    if (!pinned || !hidden || !shown || !routes.isObject() || !showOlder.isBool()) return;
    QMap<QString, QString> choice;
    const QJsonObject routeObject = routes.toObject();
    for (auto it = routeObject.begin(); it != routeObject.end(); ++it) {
        if (!it.value().isString()) return;
        choice.insert(it.key(), it.value().toString());
    }
    // Declared in QML, the object loads once complete, after the bindings
    // that read it were first evaluated: each loaded value that differs from
    // what they read is announced (nothing is written).
    const auto take = [this](auto& field, auto value, void (ModelPickerPrefs::*changed)()) {
        if (field == value) return;
        field = std::move(value);
        emit(this->*changed)();
    };
    take(m_pinned, *pinned, &ModelPickerPrefs::pinnedChanged);
    // Duplicate ids in a stored array collapse into one set member.
    take(m_hidden, QSet<QString>(hidden->begin(), hidden->end()), &ModelPickerPrefs::hiddenChanged);
    take(m_shown, QSet<QString>(shown->begin(), shown->end()), &ModelPickerPrefs::shownChanged);
    take(m_routeChoice, choice, &ModelPickerPrefs::routeChoiceChanged);
    take(m_showOlder, showOlder.toBool(), &ModelPickerPrefs::showOlderChanged);
}

// Compares UCS-4 sequences, so the order follows code points rather than UTF-16 units. For
// example, U+FFFD sorts before U+1F600 here, while a UTF-16 comparison would put U+1F600 first
// because its lead surrogate 0xD83D is below 0xFFFD.
QStringList ModelPickerPrefs::sortedByCodePoint(const QSet<QString>& ids) {
    QStringList out(ids.begin(), ids.end());
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
    return out;
}

// Pinned keeps the user's order. Hidden and shown are sorted, so equal sets always encode to the
// same bytes whatever the hash order.
QByteArray ModelPickerPrefs::encoded() const {
    QJsonObject routes;
    for (auto it = m_routeChoice.begin(); it != m_routeChoice.end(); ++it) routes.insert(it.key(), it.value());
    QJsonObject object;
    object.insert(QLatin1String("pinned"), QJsonArray::fromStringList(m_pinned));
    object.insert(QLatin1String("hidden"), QJsonArray::fromStringList(sortedByCodePoint(m_hidden)));
    object.insert(QLatin1String("shown"), QJsonArray::fromStringList(sortedByCodePoint(m_shown)));
    object.insert(QLatin1String("routeChoice"), routes);
    object.insert(QLatin1String("showOlder"), m_showOlder);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void ModelPickerPrefs::save() { store().setValue(m_storageKey, encoded()); }

void ModelPickerPrefs::setPinned(const QStringList& pinned) {
    const bool changed = m_pinned != pinned;
    m_pinned = pinned;
    if (changed) emit pinnedChanged();
    save();
}

void ModelPickerPrefs::setHidden(const QSet<QString>& hidden) {
    const bool changed = m_hidden != hidden;
    m_hidden = hidden;
    if (changed) emit hiddenChanged();
    save();
}

void ModelPickerPrefs::setShown(const QSet<QString>& shown) {
    const bool changed = m_shown != shown;
    m_shown = shown;
    if (changed) emit shownChanged();
    save();
}

void ModelPickerPrefs::setRouteChoice(const QMap<QString, QString>& choice) {
    const bool changed = m_routeChoice != choice;
    m_routeChoice = choice;
    if (changed) emit routeChoiceChanged();
    save();
}

void ModelPickerPrefs::setShowOlder(bool on) {
    const bool changed = m_showOlder != on;
    m_showOlder = on;
    if (changed) emit showOlderChanged();
    save();
}

QVariantMap ModelPickerPrefs::routeChoiceMap() const {
    QVariantMap out;
    for (auto it = m_routeChoice.begin(); it != m_routeChoice.end(); ++it) out.insert(it.key(), it.value());
    return out;
}

// Each value goes through toString, so a number 3 is stored as the route "3".
void ModelPickerPrefs::setRouteChoiceMap(const QVariantMap& choice) {
    QMap<QString, QString> out;
    for (auto it = choice.begin(); it != choice.end(); ++it) out.insert(it.key(), it.value().toString());
    setRouteChoice(out);
}

// Notifies and saves even when the id is already there; the remove and shown variants below behave
// the same way for ids that are absent or present.
void ModelPickerPrefs::insertHidden(const QString& id) {
    m_hidden.insert(id);
    emit hiddenChanged();
    save();
}

void ModelPickerPrefs::removeHidden(const QString& id) {
    m_hidden.remove(id);
    emit hiddenChanged();
    save();
}

void ModelPickerPrefs::insertShown(const QString& id) {
    m_shown.insert(id);
    emit shownChanged();
    save();
}

void ModelPickerPrefs::removeShown(const QString& id) {
    m_shown.remove(id);
    emit shownChanged();
    save();
}

// The default route is kept as the absence of an entry, which wireID also falls back to.
void ModelPickerPrefs::chooseRoute(const QString& modelId, const QString& routeId) {
    if (routeId == modelId) {
        m_routeChoice.remove(modelId);
    } else {
        m_routeChoice.insert(modelId, routeId);
    }
    emit routeChoiceChanged();
    save();
}

// Unpinning removes the single occurrence; pinning appends, so pins stay in the order they were
// made.
void ModelPickerPrefs::togglePin(const PickerModel& model) {
    const qsizetype at = m_pinned.indexOf(model.id);
    if (at >= 0) {
        m_pinned.removeAt(at);
    } else {
        m_pinned.append(model.id);
    }
    emit pinnedChanged();
    save();
}

// Hidden wins over everything, so an id that is both hidden and pinned is not visible. Next, a
// pin, an explicit show or the older-versions switch makes a model visible. Otherwise only ids in
// newest are visible.
bool ModelPickerPrefs::isVisible(const PickerModel& model, const QSet<QString>& newest) const {
    if (m_hidden.contains(model.id)) return false;
    if (m_pinned.contains(model.id) || m_shown.contains(model.id) || m_showOlder) return true;
    return newest.contains(model.id);
}

// Hiding clears any explicit show and then marks the model hidden (two saves, two notifications).
// Showing clears the hidden mark. It adds an explicit show only when nothing else would make the
// model visible: for an older model with showOlder off, it lands in shown; for a newest model,
// only the hidden mark is removed.
void ModelPickerPrefs::toggleVisibility(const PickerModel& model, const QSet<QString>& newest) {
    if (isVisible(model, newest)) {
        removeShown(model.id);
        insertHidden(model.id);
        return;
    }
    removeHidden(model.id);
    if (!m_showOlder && !newest.contains(model.id)) insertShown(model.id);
}

// A stored route is used only while the model still offers it. A stale choice falls back to the
// model's own id but stays stored.
QString ModelPickerPrefs::wireID(const PickerModel& model) const {
    const auto it = m_routeChoice.constFind(model.id);
    if (it != m_routeChoice.constEnd() && model.hasRoute(it.value())) return it.value();
    return model.id;
}

}  // namespace orvia
