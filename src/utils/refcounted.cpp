#include "utils/refcounted.h"

#include "utils/GarbageCollection.h"

namespace tyx {
namespace {

/// Gives an ownerless object exactly one reference, which only the collector's release rule drops again.
void handOver(Irefcounted* object)
{
    refptr<Irefcounted> reference(object);
    if (GarbageCollection* collector = GarbageCollection::s_theGarbageCollection)
        collector->deleteMe(std::move(reference));
    else
        GarbageCollection::releaseCollected(std::move(reference), true);
}

} // namespace

void LifeSign::bury()
{
    alive = 0;
    owner = nullptr;
}

void intrusive_ptr_add_ref(LifeSign* sign)
{
    ++sign->count;
}

void intrusive_ptr_release(LifeSign* sign)
{
    if (sign->count-- == 1)
        delete sign;
}

void intrusive_ptr_add_ref(Irefcounted* object)
{
    object->ref();
}

void intrusive_ptr_release(Irefcounted* object)
{
    if (object->decRef() == 1)
        handOver(object);
}

refcounted::refcounted() : m_lifeSign(new LifeSign(this))
{
    debugCreation(false);
}

refcounted::~refcounted()
{
    m_lifeSign->bury();
    debugDestruction();
}

void refcounted::ref()
{
    ++m_count;
}

void refcounted::unref()
{
    if (m_count-- == 1)
        delete this;
}

int refcounted::incRef()
{
    return m_count++;
}

int refcounted::decRef()
{
    return m_count--;
}

refptr<LifeSign> refcounted::lifeSign()
{
    return m_lifeSign;
}

void intrusive_ptr_add_ref(refcounted* object)
{
    object->ref();
    object->m_lifeSign->alive = 1;
}

void intrusive_ptr_release(refcounted* object)
{
    if (object->decRef() != 1)
        return;
    object->m_lifeSign->alive = 0;
    handOver(object);
}

} // namespace tyx
