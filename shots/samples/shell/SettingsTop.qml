import QtQuick

SettingsSample {}
