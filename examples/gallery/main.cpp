// A stand-in host: it does what the application of an appliance does to take tyxQuick in.

#include "GalleryWindow.h"

#include "utils/GarbageCollection.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <private/qabstractanimation_p.h>

#include <atomic>

namespace {

constexpr int kCollectorPeriodMs = 100;

std::atomic<int> warningCount{0};
QtMessageHandler printMessage = nullptr;

/// The SVG cache reports each distance field that it has to make. On a first start that is no fault.
bool reportsNewField(const QString& message)
{
    return message.startsWith("Creating texture for") || message.startsWith("Generation took");
}

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg && !reportsNewField(message)) || type == QtCriticalMsg)
        ++warningCount;
    printMessage(type, context, message);
}

bool takeScreenshots(const QString& folder)
{
    printMessage = qInstallMessageHandler(countWarnings);
    {
        GalleryWindow window;
        window.show();
        if (window.status() != QQuickView::Ready || !window.saveScreenshots(folder))
            return false;
    }
    return warningCount == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tyxQuick-gallery"));

    const QCommandLineOption screenshots("screenshots", "Save every page in <folder>; fail on any warning.",
                                         "folder");
    const QCommandLineOption gles("gles", "Draw with OpenGL ES.");
    const QCommandLineOption still("still", "Stop animations and timers, so that every run looks the same.");
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({screenshots, gles, still});
    options.process(application);

    if (options.isSet(gles)) {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGLES);
        QSurfaceFormat::setDefaultFormat(format);
    }

    if (options.isSet(still)) {
        QUnifiedTimer::instance()->setSlowModeEnabled(true);
        QUnifiedTimer::instance()->setSlowdownFactor(0);
    }

    // Before any engine imports the module, and destroyed after the last one.
    tyx::GarbageCollection collector(kCollectorPeriodMs);
    application.setProperty("tyx::GarbageCollection", QVariant::fromValue<void*>(&collector));

    if (options.isSet(screenshots))
        return takeScreenshots(options.value(screenshots)) ? EXIT_SUCCESS : EXIT_FAILURE;

    GalleryWindow window;
    window.show();
    return window.status() == QQuickView::Ready ? QGuiApplication::exec() : EXIT_FAILURE;
}
