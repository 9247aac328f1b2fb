#pragma once

#include "platform/processlauncher.h"

// QProcess and the application's event loop behind the ProcessLauncher seam.
class DesktopProcessLauncher final : public ProcessLauncher
{
public:
    QString startDetached(const QString &executable) override;
    void exitProgram(int code) override;
};
