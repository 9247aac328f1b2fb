#include "platform/systemservices.h"

#include "platform/linux/portalappearance.h"
#include "platform/qt/mailsharesheet.h"

std::unique_ptr<SystemAppearance> SystemServices::makeAppearance()
{
    return std::make_unique<PortalAppearance>();
}

std::unique_ptr<ShareSheet> SystemServices::makeShareSheet(UrlLauncher *launcher)
{
    // Linux desktops have no share sheet: the text goes to the user's mail composer.
    return std::make_unique<MailShareSheet>(launcher);
}
