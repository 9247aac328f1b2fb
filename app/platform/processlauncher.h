#pragma once

#include <QString>

// Starting the verified installer and ending the program for it.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // Starts the executable with no arguments and no shell, inheriting the working
    // folder and environment, without waiting for it to end. Returns an error text,
    // empty once the process has been created.
    virtual QString startDetached(const QString &executable) = 0;
    // Ends the program's event loop with this exit code.
    virtual void exitProgram(int code) = 0;
};
