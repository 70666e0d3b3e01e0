/*
 * Rewrites the text in place before the base class judges it, so that 1.5 becomes 1,5 under a
 * German locale; one character replaces one, so `pos` stays valid.
 */
#include "plugin/tyxQuickDoubleValidator.h"

tyxQuickDoubleValidator::tyxQuickDoubleValidator(QObject* parent) : QDoubleValidator(parent) {}

QValidator::State tyxQuickDoubleValidator::validate(QString& input, int& pos) const
{
    const QChar decimalPoint = locale().decimalPoint();
    input.replace(QLatin1Char(','), decimalPoint).replace(QLatin1Char('.'), decimalPoint);
    return QDoubleValidator::validate(input, pos);
}
