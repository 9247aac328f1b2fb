#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>

// Qt 6.4's accessibility for Qt Quick items never reports a disabled item as disabled
// (a dimmed button is announced as available) and runs a screen reader's actions on
// it all the same. A leaf control that declares `property bool announcesDisabled:
// true` gets this interface instead: the same role, name, description and checked
// state as its Accessible properties say, disabled while the item is, and actions
// only while it is enabled. Its children stay out of the tree, as for any button.
class AccessibleControl : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit AccessibleControl(QQuickItem *item);

    // Registers the interface with Qt's accessibility; once per process is enough.
    static void install();

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QQuickItem *item() const { return m_item; }
    QVariant attached(const char *name) const;

    QPointer<QQuickItem> m_item;
};
