#pragma once

#include <QDoubleValidator>

/// TYXDoubleValidator: takes ',' and '.' alike and rewrites both to the locale's decimal point.
class tyxQuickDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    explicit tyxQuickDoubleValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
