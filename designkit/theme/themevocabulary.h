// The theme's enumerations for QML pickers: every case in order with its
// raw value, title, subtitle and symbol.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

// Each list holds one map per case, in case order:
//   {value, raw, title, subtitle, symbol}; text sizes add textScale and
//   widthFactor. Missing texts are empty.
class ThemeVocabulary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList appearanceModes READ appearanceModes CONSTANT FINAL)
    Q_PROPERTY(QVariantList surfaceStyles READ surfaceStyles CONSTANT FINAL)
    Q_PROPERTY(QVariantList accentColors READ accentColors CONSTANT FINAL)
    Q_PROPERTY(QVariantList textSizes READ textSizes CONSTANT FINAL)
    Q_PROPERTY(QVariantList densities READ densities CONSTANT FINAL)
    Q_PROPERTY(QVariantList panels READ panels CONSTANT FINAL)
    Q_PROPERTY(QVariantList glassVariants READ glassVariants CONSTANT FINAL)
    Q_PROPERTY(QVariantList buttonKinds READ buttonKinds CONSTANT FINAL)
    Q_PROPERTY(QVariantList buttonSizes READ buttonSizes CONSTANT FINAL)
    Q_PROPERTY(QVariantList wallpaperKinds READ wallpaperKinds CONSTANT FINAL)
    Q_PROPERTY(QVariantList wallpaperGradients READ wallpaperGradients CONSTANT FINAL)
    Q_PROPERTY(QVariantList wallpaperFills READ wallpaperFills CONSTANT FINAL)
    Q_PROPERTY(QVariantList colorTokens READ colorTokens CONSTANT FINAL)
    Q_PROPERTY(QVariantList panelTintPresets READ panelTintPresets CONSTANT FINAL)

public:
    using QObject::QObject;

    QVariantList appearanceModes() const;
    QVariantList surfaceStyles() const;
    QVariantList accentColors() const;
    QVariantList textSizes() const;
    QVariantList densities() const;
    QVariantList panels() const;
    QVariantList glassVariants() const;
    QVariantList buttonKinds() const;
    QVariantList buttonSizes() const;
    QVariantList wallpaperKinds() const;
    QVariantList wallpaperGradients() const;
    QVariantList wallpaperFills() const;
    QVariantList colorTokens() const;
    QVariantList panelTintPresets() const;
};

}  // namespace orvia
