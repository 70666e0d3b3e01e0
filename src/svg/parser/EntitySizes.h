#pragma once

#include <QHash>
#include <QString>

namespace tyxsvg {

/// The general entities that a DTD declares, and how many characters each stands for once every reference in
/// it has been replaced, as the XML reader would replace them.
class EntitySizes
{
public:
    /// What a size saturates at: an entity that refers to itself stands for this many characters.
    static constexpr qint64 kUnbounded = qint64(1) << 50;

    /// `declaration` is what stands between "<!ENTITY" and ">". The first declaration of a name counts.
    void declare(const QString& declaration);
    /// The reader replaces the references to a parameter entity inside the DTD itself.
    bool hasParameterEntities() const { return m_hasParameterEntities; }
    /// The most characters that one entity stands for.
    qint64 longest() const;

private:
    qint64 measure(const QString& name, QHash<QString, qint64>& sizes) const;

    QHash<QString, QString> m_values; ///< with their character references replaced, as the reader keeps them
    bool m_hasParameterEntities = false;
};

} // namespace tyxsvg
