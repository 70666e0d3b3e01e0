/*
 * Signals a changed state or, for a trigger, each true written to it.
 */
#include "StateTranslators.h"

void TwoStateTranslator::setState(bool state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void TriggerTranslator::setState(bool state)
{
    if (state)
        emit triggered();
}
