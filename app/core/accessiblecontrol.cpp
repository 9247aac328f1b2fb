/*
 * Gives a Qt Quick item that opts in its own accessibility interface. install() registers a
 * factory, and Qt's accessibility then creates an AccessibleControl for each item the factory
 * accepts. Each answer is read live from the item and its attached Accessible properties, so
 * nothing is cached here. The item is held by a QPointer, and the methods that use it check it for
 * null first, because the interface can outlive it.
 */
#include "core/accessiblecontrol.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>

namespace {

QAccessibleInterface *controlFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    // An undeclared property reads as an invalid QVariant, which converts to false. Returning null
    // leaves the object to Qt's other factories.
    if (!item || !item->property("announcesDisabled").toBool())
        return nullptr;
    return new AccessibleControl(item);
}

} // namespace

AccessibleControl::AccessibleControl(QQuickItem *item)
    : QAccessibleObject(item)
    , m_item(item)
{
}

void AccessibleControl::install()
{
    // The static initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QVariant AccessibleControl::attached(const char *name) const
{
    if (!m_item)
        return {};
    // The item's QML context is needed to resolve the attached type name. A property that cannot
    // be resolved reads as an invalid QVariant.
    return QQmlProperty(m_item, QStringLiteral("Accessible.") + QLatin1String(name), qmlContext(m_item)).read();
}

bool AccessibleControl::isValid() const
{
    return m_item;
}

QWindow *AccessibleControl::window() const
{
    return m_item ? m_item->window() : nullptr;
}

QAccessibleInterface *AccessibleControl::parent() const
{
    if (!m_item)
        return nullptr;
    // The nearest ancestor in the tree; the window's root item stands for the window.
    for (QQuickItem *p = m_item->parentItem(); p; p = p->parentItem()) {
        if (m_item->window() && p == m_item->window()->contentItem())
            return QAccessible::queryAccessibleInterface(m_item->window());
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p)) {
            // An ancestor may have an interface yet not list this control as a child, so the
            // search goes on upwards until parent and child agree.
            if (iface->indexOfChild(this) >= 0)
                return iface;
        }
    }
    return m_item->window() ? QAccessible::queryAccessibleInterface(m_item->window()) : nullptr;
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return attached("name").toString();
    case QAccessible::Description:
        return attached("description").toString();
    default:
        return {};
    }
}

QRect AccessibleControl::rect() const
{
    if (!m_item || !m_item->window() || !m_item->isVisible())
        return {};
    const QPointF scene = m_item->mapToScene(QPointF(0, 0));
    // The position is rounded but the size is truncated: a width of 99.6 gives 99.
    return QRect(m_item->window()->mapToGlobal(scene.toPoint()), QSize(int(m_item->width()), int(m_item->height())));
}

QAccessible::Role AccessibleControl::role() const
{
    bool ok = false;
    const int role = attached("role").toInt(&ok);
    return ok && role != QAccessible::NoRole ? QAccessible::Role(role) : QAccessible::Button;
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State st;
    if (!m_item) {
        st.invalid = true;
        return st;
    }
    if (!m_item->window() || !m_item->window()->isVisible() || !m_item->isVisible()
        || qFuzzyIsNull(m_item->opacity()))
        st.invisible = true;
    st.disabled = !m_item->isEnabled();
    st.focusable = m_item->activeFocusOnTab() && m_item->isEnabled();
    st.focused = m_item->hasActiveFocus();
    const QVariant checkable = m_item->property("checkable");
    if (checkable.toBool() || attached("checkable").toBool()) {
        st.checkable = true;
        st.checked = m_item->property("checked").toBool();
    }
    st.pressed = m_item->property("pressed").toBool();
    return st;
}

void *AccessibleControl::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is required: with two base classes the action interface sits at a different address
    // from the object itself, and a void pointer loses that adjustment.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AccessibleControl::actionNames() const
{
    if (!m_item || !m_item->isEnabled())
        return {};
    QStringList names{pressAction()};
    if (state().checkable)
        names.prepend(toggleAction());
    names << setFocusAction();
    return names;
}

void AccessibleControl::doAction(const QString &name)
{
    // Checked again here because the item may have been disabled after the action names were
    // handed out.
    if (!m_item || !m_item->isEnabled())
        return;
    if (name == setFocusAction()) {
        m_item->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    if (name == toggleAction() && state().checkable) {
        QMetaObject::invokeMethod(m_item, "toggle");
        return;
    }
    // Either name does what suits the control: press on a checkable one toggles it, and toggle on
    // a plain one clicks it.
    if (name == pressAction() || name == toggleAction()) {
        if (state().checkable)
            QMetaObject::invokeMethod(m_item, "toggle");
        else
            QMetaObject::invokeMethod(m_item, "clicked");
    }
}
