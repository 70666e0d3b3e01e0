/*
 * Puts a message handler before the installed one: it counts and swallows texture announcements,
 * swallows generation timings and passes the rest on.
 */
#include "support/FieldCounter.h"

#include <QString>

#include <atomic>

namespace tyxtest {
namespace {

std::atomic<int> fieldCount{0};
std::atomic<QtMessageHandler> nextHandler{nullptr};

void countFields(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("Creating texture for"))
        ++fieldCount;
    else if (!message.startsWith("Generation took:"))
        nextHandler.load()(type, context, message);
}

} // namespace

FieldCounter::FieldCounter()
{
    fieldCount = 0;
    nextHandler = qInstallMessageHandler(countFields);
}

FieldCounter::~FieldCounter()
{
    qInstallMessageHandler(nextHandler);
}

int FieldCounter::take()
{
    // Reads and clears in one atomic step, so no announcement from another thread is lost between
    // the two.
    return fieldCount.exchange(0);
}

} // namespace tyxtest
