import QtQuick

SettingsSample {
    atEnd: true
}
