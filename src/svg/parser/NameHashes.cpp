#include "svg/parser/NameHashes.h"

namespace tyxsvg {

bool NameHashes::admit(QStringView name)
{
    if (name.isEmpty()) // goes into no table
        return true;
    // The seed of every table, as a table takes it when it is first filled.
    const uint hash = qHash(name, uint(qGlobalQHashSeed()));
    int sharing = 0;
    for (auto it = m_names.constFind(hash); it != m_names.cend() && it.key() == hash; ++it) {
        if (QStringView(*it) == name)
            return true;
        ++sharing;
    }
    if (sharing == kMostNamesOfOneHash)
        return false;
    m_names.insert(hash, name.toString());
    return true;
}

} // namespace tyxsvg
