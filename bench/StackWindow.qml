import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    x: 10
    y: 10
    width: 1100
    height: 820
    visible: true
    color: "#F8F5EE"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    Column {
        anchors.centerIn: parent
        spacing: 12

        Label {
            text: "نورالين"
            font.pixelSize: 28
        }
        Button {
            text: "أذكار الصباح"
        }
    }
}
