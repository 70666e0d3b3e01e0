#pragma once

#include "svg/parser/QSvgAttributes.h"
#include "svg/parser/lengths.h"

#include <QXmlStreamAttributes>

namespace tyxsvg {

/// A start tag as a factory sees it: its attributes, the node it stands in, and the handler that is reading.
/// An attribute that is empty counts as absent.
struct Element
{
    QSvgNode* parent; ///< Null for the root.
    const QXmlStreamAttributes& attributes;
    QSvgHandler* handler;

    QStringView text(const char* name) const { return attributes.value(QLatin1String(name)); }
    QStringView textOr(const char* name, const char* otherName) const;
    bool has(const char* name) const { return !text(name).isEmpty(); }
    bool is(const char* name, const char* value) const { return text(name) == QLatin1String(value); }

    /// Any unit is ignored.
    qreal number(const char* name, qreal fallback = 0) const;
    Length length(const char* name) const { return parseLengthValue(text(name), handler); }
    QString id() const { return elementId(attributes); }
};

} // namespace tyxsvg
