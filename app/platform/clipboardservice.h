#pragma once

#include <QString>

// Puts plain text on the system clipboard. A refusal is reported only as `false`;
// the program shows no message for it.
class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    virtual bool setText(const QString &text) = 0;
};
