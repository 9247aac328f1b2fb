/*
 * Puts text on the system clipboard, returning false when Qt offers none.
 */
#include "platform/qt/systemclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool SystemClipboard::setText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    // Clipboard mode leaves the X11 mouse selection alone.
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}
