// Text colours by level handed down the item tree, and the readable-text
// rule that darkens secondary and tertiary text for long reading.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include "platformcolors.h"

namespace orvia {

class Environment;

// Attached to any item as `ForegroundStyle`: the colour text at each level
// takes at that item. Kit text asks for its level here (`color:
// ForegroundStyle.secondary`) instead of picking a platform colour, so a
// `ReadableText` writer above it reaches it. Where nobody wrote a level, the
// level is the platform text colour of the item's colour scheme (from the
// environment).
class ForegroundStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ForegroundStyle is an attached property")
    QML_ATTACHED(orvia::ForegroundStyle)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed FINAL)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY changed FINAL)

public:
    // The environment keys of the written levels (colours; unset: the
    // platform colour).
    static constexpr const char* secondaryKey = "foregroundSecondary";
    static constexpr const char* tertiaryKey = "foregroundTertiary";

    explicit ForegroundStyle(QObject* target);
    static ForegroundStyle* qmlAttachedProperties(QObject* target);

    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;

signals:
    void changed();

private:
    bool isDark() const;
    QColor level(const char* key, SystemColor fallback) const;

    QPointer<Environment> m_environment;
};

// Attached to any item as `ReadableText`: with `enabled`, text below the item
// that asks for the secondary or tertiary level takes the colours of
// `levels` while the item's colour scheme is light; primary text keeps the
// platform colour. In a dark scheme it writes nothing, so text keeps what it
// would have had without it. Set it once near the root of a window.
//   Item { ReadableText.enabled: true ... }
class ReadableText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ReadableText is an attached property")
    QML_ATTACHED(orvia::ReadableText)
    // Default false.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    // Default: ReadableTextLevels::defaults() (#3F4249-ish and #6B6F76-ish).
    Q_PROPERTY(orvia::ReadableTextLevels levels READ levels WRITE setLevels NOTIFY levelsChanged FINAL)

public:
    explicit ReadableText(QObject* target);
    static ReadableText* qmlAttachedProperties(QObject* target);
    // The attached object of `target`, made on first use.
    static ReadableText* of(QObject* target);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    ReadableTextLevels levels() const { return m_levels; }
    void setLevels(const ReadableTextLevels& levels);

signals:
    void enabledChanged();
    void levelsChanged();

private:
    void update();

    QPointer<Environment> m_environment;
    bool m_enabled = false;
    bool m_wrote = false;
    ReadableTextLevels m_levels = ReadableTextLevels::defaults();
};

}  // namespace orvia
