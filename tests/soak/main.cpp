// Opens the gallery in one engine after another and lets a monkey loose on each.
// A crash, a hang or a leak ends it with a failure; whoever runs it looks for warnings.

#include "GalleryWindow.h"
#include "Monkey.h"
#include "utils/GarbageCollection.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTest>

#include <optional>

namespace {

constexpr int kHangMs = 60000;
constexpr int kCollectorPeriodMs = 5;

// Samples the step count from a thread of its own, so it goes on while the GUI thread is stuck. If
// the count stops just after a sample, that wait still sees a change and only the next one fails:
// 60 to 120 s in all.
class HangWatch : public tyx::Thread
{
public:
    HangWatch() : Thread(0, 0) { startThread(kKeepPriority); }
    ~HangWatch() override { stopThread(kNoTimeout); }

    void run() override
    {
        while (!threadShouldStop()) {
            const unsigned steps = Monkey::s_steps;
            // A false result is taken as a wait that ran out. One cut short, as when the thread is
            // being stopped, is not judged.
            if (!wait(kHangMs) && steps == Monkey::s_steps)
                qFatal("The GUI thread hangs");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"engines", "How many engines to go through.", "count", "1"},
                        {"gestures", "The most gestures for each engine.", "count", "1000000"},
                        {"seconds", "The longest time for each engine.", "count", "600"},
                        {"seed", "Where the random numbers start.", "number", "1"},
                        {"collector", "Publish a collector."}});
    options.process(application);

    // Declared outside the block because the property holds only its address: the object has to
    // outlive every gallery.
    std::optional<tyx::GarbageCollection> collector;
    if (options.isSet("collector")) {
        collector.emplace(kCollectorPeriodMs);
        application.setProperty("tyx::GarbageCollection", QVariant::fromValue<void*>(&*collector));
    }

    const HangWatch hangWatch;
    const int engines = options.value("engines").toInt();
    int gestures = 0;
    for (int engine = 0; engine < engines; ++engine) {
        GalleryWindow gallery;
        if (gallery.status() != QQuickView::Ready)
            return EXIT_FAILURE;
        // Wraps round when there are more engines than pages: of 3 pages, engine 4 shows page 1.
        gallery.showPage(engine % GalleryWindow::pages().size());
        gallery.show();
        if (!QTest::qWaitForWindowExposed(&gallery, kHangMs))
            return EXIT_FAILURE;
        gallery.requestActivate();

        // A seed of 1 gives three engines 1, 2 and 3. The deadline is made only now, so loading
        // does not use it up.
        Monkey monkey(gallery, options.value("seed").toUInt() + engine);
        gestures += monkey.play(options.value("gestures").toInt(),
                                QDeadlineTimer(std::chrono::seconds(options.value("seconds").toInt())));
    }
    // Each gallery is destroyed at the end of its round, so a cursor still set here has outlived
    // them all.
    if (QGuiApplication::overrideCursor())
        qWarning("An override cursor was left behind");
    qInfo("%d gestures in %d engines", gestures, engines);
}
