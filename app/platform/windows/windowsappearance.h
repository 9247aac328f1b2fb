#pragma once

#include "platform/systemappearance.h"

// The appearance from the Windows settings: "AppsUseLightTheme", the client-area
// animation flag and the accessibility text size, read again whenever Qt reports
// a theme change (Windows broadcasts one for each of these settings).
class WindowsAppearance final : public SystemAppearance
{
    Q_OBJECT
public:
    using SystemAppearance::SystemAppearance;

    void start() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readAll();
};
