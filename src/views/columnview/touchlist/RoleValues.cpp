#include "views/columnview/touchlist/RoleValues.h"

#include "utils/properties.h"

#include <private/qqmldata_p.h>
#include <private/qqmlopenmetaobject_p.h>
#include <private/qqmlpropertycache_p.h>

#include <algorithm>

namespace tyxColumnView {
namespace {

constexpr int kNoRole = -1;

} // namespace

bool RoleValues::update(const QHash<int, QByteArray>& roleNames, const QMap<int, QVariant>& data)
{
    if (roleNames != m_roleNames)
        setRoleNames(roleNames);

    // Without a cache QML searches the map's keys at every read. Qt drops it when the map gains a key.
    auto* values = static_cast<QQmlOpenMetaObject*>(QObjectPrivate::get(m_map)->metaObject);
    QQmlData* qmlData = QQmlData::get(m_map, true);
    if (!qmlData->propertyCache)
        qmlData->propertyCache = new QQmlPropertyCache(values);

    bool changed = false;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry entry = m_entries.at(i);
        const QVariant value = data.value(entry.role);
        if (!tyxUtils::isSame(values->value(entry.key), value)) {
            values->setValue(entry.key, value);
            changed = true;
        }
    }
    return changed;
}

void RoleValues::setRoleNames(const QHash<int, QByteArray>& roleNames)
{
    m_roleNames = roleNames;
    for (Entry& entry : m_entries)
        entry.role = kNoRole;

    for (auto role = roleNames.cbegin(); role != roleNames.cend(); ++role) {
        // Also a role without a value gets its key, so that a binding can wait for one.
        const QString name = QString::fromLatin1(role.value());
        if (!m_map->contains(name))
            m_map->insert(name, {});
        const int key = m_map->keys().indexOf(name);
        if (key < 0)
            continue; // a name that the map reserves
        const auto sameKey = [key](const Entry& entry) { return entry.key == key; };
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), sameKey), m_entries.end());
        m_entries.append({role.key(), key});
    }
}

} // namespace tyxColumnView
