/*
 * Declares the QML type that stands between the update controller and the views. Bindings read its
 * properties, whose getters compute their values on demand, and a change in the controller or the
 * language reaches them through one shared signal.
 */
#pragma once

#include "update/updatestate.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class UpdateController;

// What the update banner and the updates row show for the controller's state, in
// the interface language. Both views bind to it and send their taps to the controller.
class UpdateView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UpdateController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool english READ english WRITE setEnglish NOTIFY changed)

    Q_PROPERTY(bool bannerVisible READ bannerVisible NOTIFY changed)
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool offersUpdate READ offersUpdate NOTIFY changed)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY changed)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY changed)
    Q_PROPERTY(QString updateNowLabel READ updateNowLabel NOTIFY changed)

    Q_PROPERTY(QString tileTitle READ tileTitle NOTIFY changed)
    Q_PROPERTY(QString tileSubtitle READ tileSubtitle NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool offersCheck READ offersCheck NOTIFY changed)
    Q_PROPERTY(QString checkLabel READ checkLabel NOTIFY changed)
    Q_PROPERTY(QString updateLabel READ updateLabel NOTIFY changed)

public:
    explicit UpdateView(QObject *parent = nullptr);

    UpdateController *controller() const { return m_controller; }
    // Null detaches the view. No ownership is taken, so the controller's lifetime stays the
    // caller's concern.
    void setController(UpdateController *controller);
    bool english() const { return m_english; }
    void setEnglish(bool english);

    bool bannerVisible() const;
    QString bannerTitle() const;
    QString notes() const;
    // Holds in one state only: once the download runs, or after it has failed, the update is no
    // longer offered here.
    bool offersUpdate() const { return state() == UpdateState::available; }
    bool showsProgress() const;
    double progressValue() const;
    QString progressLine() const;
    QString updateNowLabel() const;

    QString tileTitle() const;
    QString tileSubtitle() const;
    bool busy() const;
    bool offersCheck() const;
    QString checkLabel() const;
    QString updateLabel() const;

signals:
    void controllerChanged();
    // Notifies for every property except controller, so a progress step also re-evaluates bindings
    // on texts that stayed the same.
    void changed();

private:
    // The getters ask this instead of the controller, so that a missing controller reads as idle
    // in one place.
    UpdateState state() const;

    // QPointer does not own the controller and becomes null when it is destroyed, so the null
    // checks in the getters cover that case too.
    QPointer<UpdateController> m_controller;
    bool m_english = false;
};
