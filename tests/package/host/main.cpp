// Shows a QML file, then checks that its centre is orange and that the plug-in's texture cache went to this
// host's collector. Installed in bin/ of the module's prefix, it finds the module from its own folder.

#include <plugin/tyxQuickRoot.h>
#include <utils/GarbageCollection.h>

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>

static void require(bool condition, const char* failure)
{
    if (!condition)
        qFatal("%s", failure);
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    tyx::GarbageCollection collector(100);
    application.setProperty("tyx::GarbageCollection", QVariant::fromValue<void*>(&collector));
    // With the thread stopped, what the collector is given stays there to be seen.
    collector.stopThread(tyx::Thread::kNoTimeout);

    tyx::refptr<tyx::LifeSign> cache;
    {
        QQuickView view;
        QQmlEngine& engine = *view.engine();
        engine.addImportPath(QCoreApplication::applicationDirPath() + "/" IMPORT_DIR);
        view.setSource(QUrl::fromLocalFile(application.arguments().value(1)));
        require(view.status() == QQuickView::Ready, "The file does not load");
        QObject::connect(&view, &QQuickView::frameSwapped, &application, &QGuiApplication::quit);
        view.show();
        application.exec();

        const QImage picture = view.grabWindow();
        require(picture.pixelColor(picture.rect().center()) == QColor("orange"), "The centre is not orange");

        auto* root = view.rootContext()->contextProperty("tyxQuickRoot").value<tyxQuickRoot*>();
        require(root, "The engine has loaded another copy of the library");
        cache = root->svgTextureCache()->lifeSign();
    }

    require(!cache->alive && cache->owner, "The cache is not waiting in the collector");
    collector.disableGC();
    require(!cache->owner, "The collector has not deleted the cache");
}
