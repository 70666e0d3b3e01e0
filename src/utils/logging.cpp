#include "utils/logging.h"

Q_LOGGING_CATEGORY(log_quick, "tyx.quick", QtWarningMsg)
Q_LOGGING_CATEGORY(log_tyx_svg, "tyx.svg", QtWarningMsg)
Q_LOGGING_CATEGORY(log_thread, "tyx.thread", QtWarningMsg)
