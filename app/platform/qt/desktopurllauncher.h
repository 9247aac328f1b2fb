#pragma once

#include "platform/shareservices.h"

// The desktop's handler for the address's scheme (browser, mail composer).
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool open(const QUrl &url) override;
    bool canOpen(const QUrl &url) override;
};
