#include "utils/sleep.h"

#include <QThread>

void tyxUtils::thread::msleep(unsigned long ms)
{
    QThread::msleep(ms);
}
