/*
 * Puts text on the system clipboard through Qt and returns false if there is none.
 */
#include "reading/clipboardservice.h"

#include <QClipboard>
#include <QGuiApplication>

bool SystemClipboard::setText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}
