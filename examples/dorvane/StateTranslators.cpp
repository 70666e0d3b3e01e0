#include "StateTranslators.h"

#include "utils/properties.h"

void TwoStateTranslator::setState(bool state)
{
    tyxUtils::setAndNotify(this, m_state, state, &TwoStateTranslator::stateChanged);
}

void TriggerTranslator::setState(bool state)
{
    if (state)
        emit triggered();
}
