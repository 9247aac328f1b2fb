/*
 * Reads brightness, animations and text scale from Windows at start and again on each theme change
 * event. Each pass hands a full set to setValues, so repeated events with equal values emit
 * nothing.
 */
#include "platform/windows/windowsappearance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include <windows.h>

void WindowsAppearance::start()
{
    readAll();
    // A filter on the application object sees events for all objects in its thread, windows
    // included.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowsAppearance::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the change to each top-level window; reading again is cheap.
    if (event->type() == QEvent::ThemeChange)
        readAll();
    return SystemAppearance::eventFilter(watched, event);
}

void WindowsAppearance::readAll()
{
    // Starts from the defaults, so a setting that cannot be read falls back to them, not to its
    // previous value.
    Values next;
    const QSettings personalize(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
            QSettings::NativeFormat);
    next.dark = personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;

    BOOL animations = TRUE;
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        next.animations = animations != FALSE;

    // "Make text bigger": 100 to 225 percent.
    const QSettings accessibility(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Accessibility"),
                                  QSettings::NativeFormat);
    const int percent = accessibility.value(QStringLiteral("TextScaleFactor"), 100).toInt();
    // 150 gives 1.5; anything out of range leaves 1.0.
    if (percent >= 100 && percent <= 225)
        next.textScale = percent / 100.0;
    setValues(next);
}
