/*
 * Keeps the last appearance values and signals only when a new set differs.
 */
#include "platform/systemappearance.h"

SystemAppearance::SystemAppearance(QObject *parent)
    : QObject(parent)
{
}

void SystemAppearance::setValues(const Values &values)
{
    if (values == m_values)
        return;
    m_values = values;
    emit changed();
}
