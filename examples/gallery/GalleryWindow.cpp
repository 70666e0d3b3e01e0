/*
 * Shows the gallery's QML with the pages found in the resources, and can save each page as a
 * picture. An index into pages() ties the two together: QML gets that list, and saveScreenshots
 * names its files from the same sorted listing. Saving selects a page, lets it draw in a nested
 * event loop, and then grabs the window.
 */
#include "GalleryWindow.h"

#include "models/registration.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

/// Enough for a page to lay itself out, fetch its rows and fill its textures.
static constexpr int kFramesToSettle = 20;
/// An emulated device takes seconds for a frame, and has done all that long before.
static constexpr int kLongestSettlingMs = 3000;

static void setUpProcess()
{
    Q_INIT_RESOURCE(gallery);
    registerGalleryModels();
}

// Runs as the application object is constructed, so resources and models are there before any
// window loads QML.
Q_COREAPP_STARTUP_FUNCTION(setUpProcess)

GalleryWindow::GalleryWindow()
{
    setTitle(QStringLiteral("tyxQuick gallery"));
    engine()->addImportPath(QStringLiteral(TYX_IMPORT_ROOT));
    rootContext()->setContextProperty(QStringLiteral("galleryPages"), pages());
    // Comes after the import path and galleryPages, which the QML may need while it loads.
    setSource(QUrl(QStringLiteral("qrc:///Gallery.qml")));
    setResizeMode(SizeRootObjectToView);
}

QStringList GalleryWindow::pages()
{
    QStringList names;
    for (const QFileInfo& file : QDir(QStringLiteral(":/pages")).entryInfoList(QDir::Files, QDir::Name))
        names << file.completeBaseName();
    return names;
}

void GalleryWindow::showPage(int index)
{
    rootObject()->setProperty("currentPage", index);
}

bool GalleryWindow::saveScreenshots(const QString& folder)
{
    QDir().mkpath(folder);
    const QStringList names = pages();
    for (int index = 0; index < names.size(); ++index) {
        showPage(index);
        letPageSettle();
        const QString path = QDir(folder).filePath(names[index] + QStringLiteral(".png"));
        if (!grabWindow().save(path)) {
            qWarning("Cannot save %s", qPrintable(path));
            return false;
        }
    }
    return true;
}

void GalleryWindow::letPageSettle()
{
    const QDeadlineTimer deadline(kLongestSettlingMs);
    int frames = 0;
    QEventLoop loop;
    // Each frame asks for the next until enough are drawn or the time is up. The deadline is
    // looked at when a frame arrives, so the window must be showing. The queued connection brings
    // the signal, which may come from the render thread, to this thread's loop.
    connect(
        this, &QQuickWindow::frameSwapped, &loop,
        [&] {
            if (++frames < kFramesToSettle && !deadline.hasExpired())
                update();
            else
                loop.quit();
        },
        Qt::QueuedConnection);
    update();
    loop.exec();
}
