import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuralin

// One action of the reader's bottom bar: an icon over a short label. Without an
// action (enabled false) it is dimmed and cannot be pressed.
PressFeedback {
    id: button

    property int iconCode: 0
    property string label
    property bool highlighted: false
    // The bar's colour, so a label too long for the button fades into it.
    property color backdrop: AppRoot.palette.surface

    readonly property color tint: !enabled ? Qt.alpha(AppRoot.palette.mutedText, 0.35)
                                           : highlighted ? AppRoot.palette.accentColour
                                                         : AppRoot.palette.mutedText

    text: label
    // Next is dimmed on the last page: screen readers hear it so, and cannot press it.
    property bool announcesDisabled: true
    hoverEnabled: true
    ToolTip.visible: hovered && label !== ""
    ToolTip.text: label
    ToolTip.delay: 600

    // As wide as its label where the bar leaves room (large text), 56 at the least.
    Item {
        implicitWidth: Math.max(56, Math.ceil(labelText.implicitWidth))
        implicitHeight: column.implicitHeight + 8

        Rectangle {
            id: splash
            anchors.centerIn: parent
            width: 60
            height: 60
            radius: 30
            color: Qt.alpha(button.tint, 0.14)
            opacity: button.pressed ? 1 : 0
            scale: button.pressed || AppRoot.reduceMotion ? 1 : 0.6
            Behavior on opacity {
                enabled: !AppRoot.reduceMotion
                NumberAnimation { duration: 180 }
            }
            Behavior on scale {
                enabled: !AppRoot.reduceMotion
                NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
            }
        }

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width
            spacing: 2

            Icon {
                Layout.alignment: Qt.AlignHCenter
                code: button.iconCode
                size: 26
                color: button.tint
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: labelText.implicitHeight
                clip: true

                Text {
                    id: labelText
                    width: parent.width
                    text: button.label
                    color: button.tint
                    font.family: Fonts.plex
                    font.pixelSize: Theme.fontMicro
                    font.weight: Font.DemiBold
                    horizontalAlignment: contentWidth > width ? Text.AlignLeft : Text.AlignHCenter
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
                // A label longer than the button fades out towards its end.
                Rectangle {
                    visible: labelText.contentWidth > labelText.width
                    anchors.right: parent.right
                    width: 14
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        // Gradients do not mirror with the layout: the opaque end is the outer one.
                        GradientStop {
                            position: 0
                            color: button.LayoutMirroring.enabled ? button.backdrop : Qt.alpha(button.backdrop, 0)
                        }
                        GradientStop {
                            position: 1
                            color: button.LayoutMirroring.enabled ? Qt.alpha(button.backdrop, 0) : button.backdrop
                        }
                    }
                }
            }
        }
    }
}
