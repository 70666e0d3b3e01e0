#pragma once

#include <QObject>
#include <QVariantMap>

class QMimeData;

/// TYXMimeData: the data of a mouse drag in the form that QML reads.
class tyxMimeData : public QObject
{
    Q_OBJECT

public:
    explicit tyxMimeData(QVariantMap formats, QObject* parent = nullptr);

public slots:
    /// A map from each format's name to its value.
    QVariant toVariant() const { return m_formats; }

private:
    const QVariantMap m_formats;
};

/// "text/uri-list" becomes a list of URLs, "semicolon-separated-list/..." a list of strings, and every other
/// format stays raw bytes. Null data gives an empty map.
tyxMimeData* createMimeData(const QMimeData* data, QObject* parent);
