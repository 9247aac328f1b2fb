/*
 * Writes text to the desktop's clipboard behind the ClipboardService interface.
 */
#pragma once

#include "platform/clipboardservice.h"

class SystemClipboard final : public ClipboardService
{
public:
    bool setText(const QString &text) override;
};
