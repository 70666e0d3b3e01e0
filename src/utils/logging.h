#pragma once

#include <QLoggingCategory>

// Each category shows warnings and worse unless logging rules ask for more.

/// "tyx.quick": the views.
const QLoggingCategory& log_quick();
/// "tyx.svg": distance fields, node building and the disk cache.
const QLoggingCategory& log_tyx_svg();
/// "tyx.thread": CPU affinity.
const QLoggingCategory& log_thread();
