#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace tyx {

/// An owning reference to a counted object or a life sign.
template <typename T>
using refptr = boost::intrusive_ptr<T>;

} // namespace tyx
