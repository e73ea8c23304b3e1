// The composer's rules: when a draft can go, what Return does, which send
// controls show, which toolbar variant fits and what each pill is.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace ComposerActions {
Q_NAMESPACE
QML_NAMED_ELEMENT(ComposerAction)
// What Return asks of the host.
enum class ComposerAction { Nothing, Send, Steer };
Q_ENUM_NS(ComposerAction)
}  // namespace ComposerActions
using ComposerActions::ComposerAction;

namespace ComposerControlSets {
Q_NAMESPACE
QML_NAMED_ELEMENT(ComposerControls)
// Idle: Send. Streaming without a steer action: Stop. With one: Stop, Steer.
enum class ComposerControls { Send, Stop, StopAndSteer };
Q_ENUM_NS(ComposerControls)
}  // namespace ComposerControlSets
using ComposerControlSets::ComposerControls;

namespace PillForms {
Q_NAMESPACE
QML_NAMED_ELEMENT(PillForm)
enum class PillForm { Decoration, Menu, Button };
Q_ENUM_NS(PillForm)
}  // namespace PillForms
using PillForms::PillForm;

namespace composer {
// The draft without white space and line breaks at both ends is not empty.
bool canSend(const QString& draft);
ComposerControls controls(bool streaming, bool hasSteer);
ComposerAction submit(const QString& draft, bool streaming, bool hasSteer);
// The first of the widths that fits `available`, else the last; -1 for none.
int firstFitting(const QList<double>& widths, double available);
// A pill with menu content is a menu, unless it is the model pill and a
// tap action is set: then a button.
PillForm pillForm(bool hasMenu, bool hasTap);
}  // namespace composer

}  // namespace orvia
