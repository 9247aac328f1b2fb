/*
 * Derives what the banner and the updates row show from the controller, which is read anew on each
 * call. Only the controller pointer and the language flag are kept; no text or value is cached, so
 * emitting changed is enough to make bindings fetch fresh ones. Getters that need a controller
 * fall back to idle, empty or zero values without one.
 */
#include "updateview.h"

#include "core/uitext.h"
#include "update/updatecontroller.h"
#include "update/updatetexts.h"

UpdateView::UpdateView(QObject *parent)
    : QObject(parent)
{
}

void UpdateView::setController(UpdateController *controller)
{
    if (m_controller == controller)
        return;
    // Without this the former controller would still trigger changed here after being replaced.
    if (m_controller)
        m_controller->disconnect(this);
    m_controller = controller;
    if (m_controller) {
        // The signals can share one list only while their member pointer types are identical; one
        // with other parameters needs its own connect.
        for (auto signal : {&UpdateController::stateChanged, &UpdateController::progressChanged,
                            &UpdateController::availableChanged, &UpdateController::lastFailureChanged}) {
            connect(m_controller, signal, this, &UpdateView::changed);
        }
    }
    emit controllerChanged();
    emit changed();
}

void UpdateView::setEnglish(bool english)
{
    if (m_english == english)
        return;
    m_english = english;
    emit changed();
}

UpdateState UpdateView::state() const
{
    return m_controller ? m_controller->state() : UpdateState::idle;
}

bool UpdateView::bannerVisible() const
{
    const UpdateState s = state();
    return s == UpdateState::available || s == UpdateState::downloading || s == UpdateState::ready;
}

QString UpdateView::bannerTitle() const
{
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    return ::bannerTitle(m_controller ? m_controller->availableVersion() : QString(), uiLanguage(m_english));
}

QString UpdateView::notes() const
{
    return m_controller ? m_controller->availableNotes() : QString();
}

bool UpdateView::showsProgress() const
{
    return state() == UpdateState::downloading || state() == UpdateState::ready;
}

double UpdateView::progressValue() const
{
    // A finished download shows a full bar whatever progress the controller reports.
    if (state() == UpdateState::ready)
        return 1.0;
    return m_controller ? m_controller->progress() : 0.0;
}

QString UpdateView::progressLine() const
{
    return bannerProgressLine(state(), m_controller ? m_controller->progress() : 0.0, uiLanguage(m_english));
}

QString UpdateView::updateNowLabel() const
{
    return uiText(uiLanguage(m_english), "UpdateView", QT_TRANSLATE_NOOP("UpdateView", "Update now"));
}

QString UpdateView::tileTitle() const
{
    return uiText(uiLanguage(m_english), "UpdateView", QT_TRANSLATE_NOOP("UpdateView", "Updates"));
}

QString UpdateView::tileSubtitle() const
{
    // Returns before the idle sentence would be chosen, because that one needs a current version,
    // which comes from the controller.
    if (!m_controller)
        return {};
    return updatesTileSubtitle(state(), uiLanguage(m_english), m_controller->currentVersion(),
                               m_controller->availableVersion(), m_controller->lastFailure());
}

bool UpdateView::busy() const
{
    return state() == UpdateState::checking || state() == UpdateState::downloading;
}

bool UpdateView::offersCheck() const
{
    // This leaves idle, ready, failed and upToDate, so exactly one of busy, offersUpdate and
    // offersCheck holds in each state.
    return !busy() && !offersUpdate();
}

QString UpdateView::checkLabel() const
{
    return uiText(uiLanguage(m_english), "UpdateView", QT_TRANSLATE_NOOP("UpdateView", "Check"));
}

QString UpdateView::updateLabel() const
{
    return uiText(uiLanguage(m_english), "UpdateView", QT_TRANSLATE_NOOP("UpdateView", "Update"));
}
