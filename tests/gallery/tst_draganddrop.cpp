#include "GalleryPage.h"
#include "input/tyxQuickDragZone.h"
#include "input/tyxQuickDropZone.h"
#include "input/tyxQuickTouchDropZone.h"
#include "support/Gestures.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace tyxtest;

namespace {

constexpr int kPatienceMs = 30000;

/// The items below `item`, in the order of the tree, that are of the type and pass the test.
template <typename T>
QList<T*> itemsBelow(
    QQuickItem* item, const std::function<bool(T*)>& test = [](T*) { return true; })
{
    QList<T*> found;
    for (QQuickItem* child : item->childItems()) {
        if (auto* match = qobject_cast<T*>(child); match && test(match))
            found << match;
        found << itemsBelow(child, test);
    }
    return found;
}

QString sampleName(const QObject* holder)
{
    return holder->property("sample").toList().value(0).toString();
}

} // namespace

/// The drag-and-drop page, used as a person would: samples by mouse, effects by touch.
class TestDragAndDrop : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_gallery = openGalleryAt("80-Drag-and-drop");
        QVERIFY(m_gallery);
        QTRY_VERIFY_WITH_TIMEOUT(!pads().isEmpty(), kPatienceMs);
        m_gallery->grabWindow(); // Lays the page out.
    }

    void cleanup() { m_gallery.reset(); }

    void aSampleIsCopiedFromThePoolAndMovedBetweenPads()
    {
        Mouse mouse(m_gallery.get());
        dragWithTheMouse(mouse, poolSample("Choir"), pad(4));
        QCOMPARE(sampleName(pad(4)), "Choir");

        dragWithTheMouse(mouse, pad(4), pad(6));
        QTRY_VERIFY_WITH_TIMEOUT(pad(4)->property("sample").isNull(), kPatienceMs);
        QCOMPARE(sampleName(pad(6)), "Choir");

        // A pad does not take its own sample, and one that is full takes another in its place.
        dragWithTheMouse(mouse, pad(6), pad(6));
        QCOMPARE(sampleName(pad(6)), "Choir");
        dragWithTheMouse(mouse, poolSample("Kick"), pad(6));
        QCOMPARE(sampleName(pad(6)), "Kick");
    }

    void anEffectGoesOnlyIntoASlotOfItsKind()
    {
        Finger finger(m_gallery.get());
        dragByTouch(finger, "Compressor", slot("Guitar", "Dynamics"), true);
        QCOMPARE(slot("Guitar", "Dynamics")->property("effect").toString(), "Compressor");

        dragByTouch(finger, "Plate", slot("Guitar", "Tone"), false);
        QCOMPARE(slot("Guitar", "Tone")->property("effect").toString(), "Tube drive");
    }

private:
    QList<tyxQuickDropZone*> pads() const { return itemsBelow<tyxQuickDropZone>(m_gallery->contentItem()); }

    QQuickItem* pad(int number) const
    {
        const auto found = itemsBelow<tyxQuickDropZone>(
            m_gallery->contentItem(), [&](auto* pad) { return pad->property("number").toInt() == number; });
        return found.value(0);
    }

    QQuickItem* poolSample(const QString& name) const
    {
        const auto found = itemsBelow<tyxQuickDragZone>(m_gallery->contentItem(), [&](auto* zone) {
            return sampleName(zone) == name &&
                   !qobject_cast<tyxQuickDropZone*>(zone->parentItem()->parentItem());
        });
        return found.value(0);
    }

    /// The slot of the kind on the channel: slots come channel by channel, in the order of the kinds.
    QQuickItem* slot(const QString& channel, const QString& kind) const
    {
        const int column = QStringList{"Vocal", "Guitar", "Keys", "Drums"}.indexOf(channel);
        const auto found = itemsBelow<tyxQuickTouchDropZone>(
            m_gallery->contentItem(), [&](auto* slot) { return slot->property("kind") == kind; });
        return found.value(column);
    }

    void dragWithTheMouse(Mouse& mouse, QQuickItem* from, QQuickItem* to)
    {
        QVERIFY(from && to);
        const QPoint start = centreOf(from);
        mouse.rest();
        mouse.press(start);
        mouse.moveTo(start + QPoint(QGuiApplication::styleHints()->startDragDistance(), 0));
        QVERIFY(duringDrag([&] {
            mouse.glideTo(centreOf(to));
            mouse.release();
        }));
    }

    /// Presses the effect in the list until it is picked up, and drops it on `to`, which lights up if
    /// `welcome`.
    void dragByTouch(Finger& finger, const QString& effect, QQuickItem* to, bool welcome)
    {
        QVERIFY(to);
        const auto cards = itemsBelow<QQuickItem>(m_gallery->contentItem(), [&](QQuickItem* card) {
            return card->property("name") == effect && card->property("tint").isValid() &&
                   card->parentItem()->inherits("tyxQuickTouchListDelegate");
        });
        QVERIFY(!cards.isEmpty());
        auto* const carried = itemsBelow<tyxQuickTouchDragHandle>(m_gallery->contentItem()).value(0);
        QVERIFY(carried);

        finger.rest();
        finger.press(centreOf(cards.first()));
        QTRY_VERIFY_WITH_TIMEOUT(carried->isDragged(), kPatienceMs);
        finger.glideTo(centreOf(to));
        QCOMPARE(to->property("containsDrag").toBool(), welcome);
        finger.release();
        QVERIFY(!carried->isDragged() && !carried->isVisible());
    }

    std::unique_ptr<GalleryWindow> m_gallery;
};

QTEST_MAIN(TestDragAndDrop)
#include "tst_draganddrop.moc"
