/*
 * Fetches the licence texts and hands them over as one dialog text. request() sets the countdown
 * and starts the loads, each answer lands in arrived() under its own index, and the last one
 * decides whether ready is emitted.
 */
#include "library/licencetexts.h"

#include "library/aboutsections.h"

LicenceTexts::LicenceTexts(QObject *parent)
    : QObject(parent)
{
}

void LicenceTexts::setBundle(AssetBundle *bundle)
{
    if (m_bundle == bundle)
        return;
    m_bundle = bundle;
    emit bundleChanged();
}

void LicenceTexts::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

void LicenceTexts::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void LicenceTexts::request()
{
    if (m_busy || !m_bundle)
        return;
    const QStringList assets = licenceAssets();
    m_texts = QStringList(assets.size());
    m_failed = false;
    // Set to the full number before the first load, so that a callback running straight away
    // cannot reach zero early.
    m_outstanding = int(assets.size());
    setBusy(true);
    for (int i = 0; i < assets.size(); ++i)
        m_bundle->loadText(assets.at(i), this, [this, i](const std::optional<QString> &text) {
            arrived(i, text);
        });
}

void LicenceTexts::arrived(int index, const std::optional<QString> &text)
{
    if (text)
        m_texts[index] = *text;
    else
        m_failed = true;
    if (--m_outstanding > 0)
        return;
    // Worked out before busy drops, because a busyChanged handler may call request() and reuse
    // these members.
    const bool show = !m_failed && m_active;
    const QString dialogText = show ? licenceDialogText(m_texts) : QString();
    m_texts.clear();
    setBusy(false);
    if (show)
        emit ready(dialogText);
}
