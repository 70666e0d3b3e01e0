#pragma once

#include "utils/refptr.h"

#include <atomic>

namespace tyx {

class refcounted;

/// Says whether a counted object still has owners. It stays readable after the object has gone.
struct LifeSign
{
    explicit LifeSign(refcounted* object) : owner(object) {}

    /// Records that the object is being deleted.
    void bury();

    std::atomic<int> count{0};
    std::atomic<int> alive{1};
    std::atomic<refcounted*> owner;
};

void intrusive_ptr_add_ref(LifeSign* sign);
void intrusive_ptr_release(LifeSign* sign);

/// An object that counts its own references, from any thread.
class Irefcounted
{
public:
    virtual ~Irefcounted() = default;

    virtual void ref() = 0;
    /// Drops a reference and, if it was the last, deletes the object here and now, without the collector.
    virtual void unref() = 0;
    /// Adds a reference and returns the count before.
    virtual int incRef() = 0;
    /// Drops a reference and returns the count before. Never deletes.
    virtual int decRef() = 0;
    virtual refptr<LifeSign> lifeSign() = 0;
};

/// These two leave the life sign alone. The last release hands the object to the collector.
void intrusive_ptr_add_ref(Irefcounted* object);
void intrusive_ptr_release(Irefcounted* object);

/// The base of counted objects. A new one has no reference: put it into a refptr at once.
class refcounted : public virtual Irefcounted
{
public:
    refcounted();
    refcounted(const refcounted&) = delete;
    refcounted& operator=(const refcounted&) = delete;
    ~refcounted() override;

    void ref() override;
    void unref() override;
    int incRef() override;
    int decRef() override;
    refptr<LifeSign> lifeSign() override;

    /// Places for a breakpoint or a trace.
    void debugCreation(bool) {}
    void debugDestruction() {}

private:
    friend void intrusive_ptr_add_ref(refcounted* object);
    friend void intrusive_ptr_release(refcounted* object);

    std::atomic<int> m_count{0};
    const refptr<LifeSign> m_lifeSign;
};

/// Adds a reference, which revives an object that is waiting in the collector.
void intrusive_ptr_add_ref(refcounted* object);
/// Drops a reference. The last one marks the object dead and hands it to the collector.
void intrusive_ptr_release(refcounted* object);

} // namespace tyx
