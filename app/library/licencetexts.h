#pragma once

#include "library/assetbundle.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Loads the licence texts for the licence dialog (the fonts' and the reference sources'). `ready` carries the dialog's
// text; it is not emitted when a licence cannot be loaded, nor when the page stopped
// being shown (`active` false) or was destroyed before the texts arrived.
//
//   LicenceTexts {
//       id: licences
//       bundle: AppRoot.assets
//       active: page.StackView.status === StackView.Active
//       onReady: text => dialog.show(text)
//   }
//   Button { onClicked: licences.request() }
class LicenceTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AssetBundle *bundle READ bundle WRITE setBundle NOTIFY bundleChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit LicenceTexts(QObject *parent = nullptr);

    AssetBundle *bundle() const { return m_bundle; }
    void setBundle(AssetBundle *bundle);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool busy() const { return m_busy; }

    // Starts loading; a request while one is under way is ignored.
    Q_INVOKABLE void request();

signals:
    void bundleChanged();
    void activeChanged();
    void busyChanged();
    void ready(const QString &text);

private:
    void setBusy(bool busy);
    void arrived(int index, const std::optional<QString> &text);

    QPointer<AssetBundle> m_bundle;
    bool m_active = true;
    bool m_busy = false;
    bool m_failed = false;
    int m_outstanding = 0;
    QStringList m_texts;
};
