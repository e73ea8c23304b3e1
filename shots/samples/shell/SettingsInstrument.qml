import QtQuick

SettingsSample {
    shotSurface: 2
}
