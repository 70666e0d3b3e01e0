/*
 * Drops one reference; at 0 the object deletes itself, so it must have been made with new.
 */
#include "svg/style/QSvgRefCounted.h"

namespace tyxsvg {

void QSvgRefCounted::deref()
{
    if (--m_references == 0)
        delete this;
}

} // namespace tyxsvg
