/*
 * Holds a handle's pointer to its translator and clears it when that object is destroyed.
 */
#include "QObjProperty.h"

#include <QVariant>

void QObjProperty::setTranslator(QObject* translator)
{
    if (translator == m_translator)
        return;
    // Otherwise the former translator's destruction would clear the new one.
    disconnect(m_destruction);
    m_translator = translator;
    if (translator)
        m_destruction = connect(translator, &QObject::destroyed, this, [this] { setTranslator(nullptr); });
    emit translatorChanged();
}

int QObjProperty::translatorType() const
{
    return m_translator ? m_translator->property("type").toInt() : 0;
}
