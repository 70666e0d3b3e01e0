#include "svg/parser/EntitySizes.h"

#include <algorithm>
#include <vector>

namespace tyxsvg {
namespace {

constexpr qint64 kMeasuring = -1;

qint64 sum(qint64 a, qint64 b)
{
    return std::min(a + b, EntitySizes::kUnbounded);
}

/// The literal's text with each character reference replaced by its character, which may be a "&" that
/// starts a reference of its own.
QString replaceCharacterReferences(const QString& literal)
{
    QString value;
    value.reserve(literal.size());
    for (int i = 0; i < literal.size(); ++i) {
        const int end = literal.indexOf(u';', i);
        if (literal.midRef(i, 2) != QLatin1String("&#") || end < 0) {
            value += literal[i];
            continue;
        }
        const QStringRef digits = literal.midRef(i + 2, end - i - 2);
        bool ok = false;
        const uint code = digits.startsWith(u'x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
        if (ok && QChar::requiresSurrogates(code))
            value += QString::fromUcs4(&code, 1);
        else if (ok && code <= 0xffff)
            value += QChar(char16_t(code));
        else
            value += literal.mid(i, end - i + 1);
        i = end;
    }
    return value;
}

bool isPredefined(const QString& name)
{
    for (const char* predefined : {"amp", "lt", "gt", "apos", "quot"}) {
        if (name == QLatin1String(predefined))
            return true;
    }
    return name.startsWith(u'#');
}

} // namespace

void EntitySizes::declare(const QString& text)
{
    const QString declaration = text.trimmed();
    if (declaration.startsWith(u'%')) {
        m_hasParameterEntities = true;
        return;
    }
    int nameEnd = 0;
    while (nameEnd < declaration.size() && !declaration[nameEnd].isSpace())
        ++nameEnd;
    const QString name = declaration.left(nameEnd);
    if (name.isEmpty() || m_values.contains(name))
        return;

    // An external entity is not fetched, and so stands for nothing.
    const QString rest = declaration.mid(nameEnd).trimmed();
    const QChar quote = rest.isEmpty() ? QChar() : rest[0];
    const int end = rest.indexOf(quote, 1);
    const bool isLiteral = quote == u'"' || quote == u'\'';
    m_values.insert(name, isLiteral ? replaceCharacterReferences(rest.mid(1, end - 1)) : QString());
}

qint64 EntitySizes::longest() const
{
    QHash<QString, qint64> sizes;
    qint64 most = 0;
    for (auto entity = m_values.cbegin(); entity != m_values.cend(); ++entity)
        most = std::max(most, measure(entity.key(), sizes));
    return most;
}

/// Walks the references with a stack of its own: a chain of entities may be as long as the file.
qint64 EntitySizes::measure(const QString& name, QHash<QString, qint64>& sizes) const
{
    struct Measuring
    {
        QString name;
        const QString& value;
        int position;
        qint64 size;
    };

    if (sizes.contains(name))
        return sizes.value(name);
    std::vector<Measuring> stack{{name, *m_values.constFind(name), 0, 0}};
    sizes.insert(name, kMeasuring);
    qint64 size = 0;
    while (!stack.empty()) {
        Measuring& top = stack.back();
        const int start = top.value.indexOf(u'&', top.position);
        const int end = start < 0 ? -1 : top.value.indexOf(u';', start);
        if (end < 0) {
            size = sum(top.size, top.value.size() - top.position);
            sizes.insert(top.name, size);
            stack.pop_back();
            if (!stack.empty())
                stack.back().size = sum(stack.back().size, size);
            continue;
        }

        top.size = sum(top.size, start - top.position);
        top.position = end + 1;
        const QString referenced = top.value.mid(start + 1, end - start - 1);
        if (isPredefined(referenced)) {
            top.size = sum(top.size, 1);
        } else if (!m_values.contains(referenced)) {
            top.size = sum(top.size, end - start + 1); // the reader leaves it, or refuses the file
        } else if (sizes.contains(referenced)) {
            const qint64 known = sizes.value(referenced);
            top.size = sum(top.size, known == kMeasuring ? kUnbounded : known);
        } else {
            sizes.insert(referenced, kMeasuring);
            stack.push_back({referenced, *m_values.constFind(referenced), 0, 0});
        }
    }
    return size;
}

} // namespace tyxsvg
