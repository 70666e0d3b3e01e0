#pragma once

#include <QObject>

/// Exported for hosts that name it. It has no behaviour: the fields are kept by tyxSvgCache.
class tyxDistanceFieldCache : public QObject
{
    Q_OBJECT

public:
    explicit tyxDistanceFieldCache(QObject* parent = nullptr) : QObject(parent) {}
};
