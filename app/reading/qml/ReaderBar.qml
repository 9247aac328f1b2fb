import QtQuick
import QtQuick.Layouts
import Nuralin

// The reader's bottom bar: favourite, share, the counter, copy and next.
Rectangle {
    id: bar

    property alias counter: counter
    property int count: 0
    property int target: 1
    property bool favourite: false
    property bool lastPage: false

    signal toggleFavourite()
    signal share()
    signal tap()
    signal longPress()
    signal copy()
    signal next()

    implicitHeight: 108
    color: AppRoot.palette.surface

    Rectangle {
        width: parent.width
        height: 1
        color: AppRoot.palette.divider
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ToolbarButton {
                objectName: "favouriteButton"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                iconCode: bar.favourite ? IconSet.Favorite : IconSet.FavoriteBorder
                label: bar.favourite ? qsTr("Saved")
                                     : qsTr("Favorite")
                highlighted: bar.favourite
                onClicked: bar.toggleFavourite()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ToolbarButton {
                objectName: "shareButton"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                iconCode: IconSet.IosShare
                label: qsTr("Share")
                onClicked: bar.share()
            }
        }
        Item {
            Layout.preferredWidth: 110
            Layout.fillHeight: true
            RepetitionCounter {
                id: counter
                anchors.centerIn: parent
                count: bar.count
                target: bar.target
                onTap: bar.tap()
                onLongPress: bar.longPress()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ToolbarButton {
                objectName: "copyButton"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                iconCode: IconSet.ContentCopy
                label: qsTr("Copy")
                onClicked: bar.copy()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ToolbarButton {
                objectName: "nextButton"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                iconCode: IconSet.NavigateNext
                label: qsTr("Next")
                enabled: !bar.lastPage
                onClicked: bar.next()
            }
        }
    }
}
