#pragma once

#include "startfailure.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRasterWindow>
#include <QRect>

// The host's window for a start that failed: the message painted with QPainter, so it
// needs nothing of the module and no toolkit beyond Qt GUI. Closing it (the button,
// Escape, Enter or the frame) ends the program.
class FailureWindow : public QRasterWindow
{
public:
    FailureWindow(StartFailure::Message message, StartFailure::Look look);

    // Whether a window can be seen at all: the offscreen and minimal platforms have
    // no screen, and there the line on standard error is the whole report.
    static bool canShow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Block
    {
        QString text;
        QFont font;
        QColor colour;
        bool anywhere; // a path or the loader's words break where they must
        QRect rect;
    };
    void layOut();

    StartFailure::Message m_message;
    StartFailure::Look m_look;
    QList<Block> m_blocks;
    QRect m_button;
};
