// `TableWidths`: the themed table's column widths: the layout of each pass,
// the user's resized widths and their copy in the user defaults.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

namespace tables {

// Equal in every table (points).
inline constexpr double kMinColWidth = 40;
inline constexpr double kFlexMinWidth = 130;
inline constexpr double kColSpacing = 12;
inline constexpr double kHInset = 24;
// A grabber's drag starts from this width when the column has none yet.
inline constexpr double kGrabberStartWidth = 120;

using Width = std::optional<double>;
using UserWidths = QMap<qint64, double>;

// Gaps between columns plus the two side insets.
double gaps(int columnCount);
// The user's width, else the declared one, else the flexible minimum.
double naturalColumnWidth(const QList<Width>& declared, const UserWidths& user, int index);
double naturalWidth(const QList<Width>& declared, const UserWidths& user);
// Strictly narrower than the natural width, once measured.
bool needsHorizontalScroll(double available, double natural);
// One entry per column; none is a flexible column.
QList<Width> resolvedWidths(const QList<Width>& declared, const UserWidths& user, double available, bool resizable);
// The widths the cells are drawn at in a row `layoutWidth` wide: fixed
// entries as they are, flexible ones share what is left (never below 0).
QList<double> cellWidths(const QList<Width>& resolved, double layoutWidth);

// The saved dictionary as read: nothing when it is not a dictionary or any
// value is not a number; keys that are not decimal integers in the signed
// 64-bit range are skipped, and so are widths that are not finite or not
// above 0 (they would draw a negative or empty column). Keys are read in
// text order, so of two keys naming one column the later wins.
std::optional<UserWidths> parseSavedWidths(const QVariant& stored);
// The dictionary written: decimal index texts to doubles.
QVariantMap savedWidthsValue(const UserWidths& user);
// "themedTable.widths." + storage key.
QString storageKeyFor(const QString& storageKey);
// The grabber's accessibility label: "Resize <title> column", an untitled
// column named by its position from 1.
QString grabberLabel(const QString& title, int index);

}  // namespace tables

// The width state of one table, for its QML. Declared widths come from the
// columns (a number, or null/undefined for a flexible column). The probe
// reports the table's width through `shown` and `measured`; the grabbers
// through `dragTo`, `endDrag` and `resetColumn`.
class TableWidths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Default: no columns.
    Q_PROPERTY(QVariantList declaredWidths READ declaredWidths WRITE setDeclaredWidths NOTIFY layoutChanged FINAL)
    // Default false.
    Q_PROPERTY(bool resizable READ isResizable WRITE setResizable NOTIFY layoutChanged FINAL)
    // Default "": nothing is read or written.
    Q_PROPERTY(QString storageKey READ storageKey WRITE setStorageKey NOTIFY storageKeyChanged FINAL)
    // The width the rows are laid out at (for flexible cells); default 0.
    Q_PROPERTY(double layoutWidth READ layoutWidth WRITE setLayoutWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double availableWidth READ availableWidth NOTIFY layoutChanged FINAL)
    // Changes only with the declared and the user's widths, never with the
    // measured width, so a host sizing the table by it makes no loop.
    Q_PROPERTY(double naturalWidth READ naturalWidth NOTIFY naturalWidthChanged FINAL)
    Q_PROPERTY(bool needsHorizontalScroll READ needsHorizontalScroll NOTIFY layoutChanged FINAL)
    // Numbers, null for a flexible column.
    Q_PROPERTY(QVariantList resolvedWidths READ resolvedWidthsVariant NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QVariantList cellWidths READ cellWidthsVariant NOTIFY layoutChanged FINAL)
    // Index text to width.
    Q_PROPERTY(QVariantMap userWidths READ userWidthsVariant NOTIFY layoutChanged FINAL)

public:
    explicit TableWidths(QObject* parent = nullptr) : QObject(parent) {}

    QVariantList declaredWidths() const { return m_declaredVariant; }
    void setDeclaredWidths(const QVariantList& widths);
    bool isResizable() const { return m_resizable; }
    void setResizable(bool resizable);
    QString storageKey() const { return m_storageKey; }
    void setStorageKey(const QString& key);
    double layoutWidth() const { return m_layoutWidth; }
    void setLayoutWidth(double width);
    double availableWidth() const { return m_available; }
    double naturalWidth() const;
    bool needsHorizontalScroll() const;
    QVariantList resolvedWidthsVariant() const;
    QVariantList cellWidthsVariant() const;
    QVariantMap userWidthsVariant() const;

    // The probe was shown at `width`: store it, then load the saved widths.
    Q_INVOKABLE void shown(double width);
    // The probe's width changed while shown.
    Q_INVOKABLE void measured(double width);
    // A drag step on column `index`'s grabber, `translation` points since the
    // drag began; only that column changes, never below the minimum.
    Q_INVOKABLE void dragTo(int index, double translation);
    // The drag ended: the whole map is saved.
    Q_INVOKABLE void endDrag(int index);
    // Double-click: back to the declared or flexible width, then saved.
    Q_INVOKABLE void resetColumn(int index);
    Q_INVOKABLE QString grabberLabel(const QString& title, int index) const {
        return tables::grabberLabel(title, index);
    }

signals:
    void layoutChanged();
    void naturalWidthChanged();
    void storageKeyChanged();

private:
    void loadWidths();
    void saveWidths() const;

    QVariantList m_declaredVariant;
    QList<tables::Width> m_declared;
    bool m_resizable = false;
    QString m_storageKey;
    double m_layoutWidth = 0;
    double m_available = 0;
    tables::UserWidths m_user;
    tables::UserWidths m_dragBase;
};

}  // namespace orvia
