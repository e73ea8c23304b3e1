// `ComponentSpec`: the catalogue entry that every kit component declares.
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

namespace orvia {

// The catalogue's categories; each raw value is the display title.
namespace ComponentCategories {
Q_NAMESPACE
QML_NAMED_ELEMENT(ComponentCategory)
enum class ComponentCategory {
    Foundations,
    Theme,
    Glass,
    Surfaces,
    Contrast,
    Buttons,
    Controls,
    Mobile,
    Motion,
    Chat,
    Layout,
    Feedback,
    Data,
    Charts,
    Instruments,
    Fractals,
    Ambient,
    Assemblies
};
Q_ENUM_NS(ComponentCategory)
}  // namespace ComponentCategories
using ComponentCategories::ComponentCategory;

QString categoryTitle(ComponentCategory category);
// The category whose display title is exactly `title` (case-sensitive, the
// whole text), or nothing.
std::optional<ComponentCategory> componentCategoryFromTitle(const QString& title);
// The eighteen categories in display order.
const std::array<ComponentCategory, 18>& allComponentCategories();

// One catalogue entry. `id` always equals `name`. The live preview is a QML
// file (a component whose root item is the preview); an empty URL means the
// entry has nothing to show. Entries built without preview get height 170
// and the dark scheme.
class ComponentSpec {
    Q_GADGET
    QML_VALUE_TYPE(componentSpec)
    Q_PROPERTY(QString id READ id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(orvia::ComponentCategories::ComponentCategory category MEMBER category FINAL)
    Q_PROPERTY(QString categoryTitle READ categoryTitleText FINAL)
    Q_PROPERTY(QString summary MEMBER summary FINAL)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(double previewHeight MEMBER previewHeight FINAL)
    Q_PROPERTY(bool previewDark MEMBER previewDark FINAL)
    Q_PROPERTY(QUrl preview MEMBER preview FINAL)
    Q_PROPERTY(bool hasPreview READ hasPreview FINAL)

public:
    QString name;
    ComponentCategory category = ComponentCategory::Foundations;
    QString summary;
    QString code;
    double previewHeight = 170;
    bool previewDark = true;  // the colour scheme the preview opens in
    QUrl preview;

    ComponentSpec() = default;
    ComponentSpec(QString name_, ComponentCategory category_, QString summary_, QString code_)
        : name(std::move(name_)), category(category_), summary(std::move(summary_)), code(std::move(code_)) {}
    ComponentSpec(QString name_, ComponentCategory category_, QString summary_, QString code_, double height, bool dark,
                  QUrl preview_)
        : name(std::move(name_)),
          category(category_),
          summary(std::move(summary_)),
          code(std::move(code_)),
          previewHeight(height),
          previewDark(dark),
          preview(std::move(preview_)) {}

    // An entry as the kit's catalogue lists write them: UTF-8 literals, and a
    // preview URL or none (null).
    static ComponentSpec fromUtf8(const char* name, ComponentCategory category, const char* summary, const char* code,
                                  double height = 170, bool dark = true, const char* preview = nullptr) {
        return ComponentSpec(QString::fromUtf8(name), category, QString::fromUtf8(summary), QString::fromUtf8(code),
                             height, dark, preview ? QUrl(QString::fromUtf8(preview)) : QUrl());
    }

    QString id() const { return name; }
    QString categoryTitleText() const { return categoryTitle(category); }
    bool hasPreview() const { return !preview.isEmpty(); }
};

// The theme core's own entries: the palette, text sizes and app defaults
// (category Theme), then the surfaces (category Surfaces).
const QList<ComponentSpec>& themeComponentSpecs();

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::ComponentSpec)
