#pragma once

namespace tyxUtils::thread {

void msleep(unsigned long ms);

} // namespace tyxUtils::thread
