/*
 * Drives the library page with a simulated mouse and reads the result off the rows on the screen.
 * The tests press the sort keys first and bring in rows afterwards, by opening a folder or
 * recording a take, so the sort has to hold for rows it did not see. Rows are found by the name in
 * their QML context and ordered by their position, and their levels tell which belong to a branch.
 * Since rows may arrive late, lookups and comparisons are retried until a time limit.
 */
#include "GalleryPage.h"
#include "input/tyxQuickMouseArea.h"
#include "support/Gestures.h"
#include "utils/tyxQuickUtils.h"
#include "views/treeview/tyxQuickTreeView.h"

#include <QTest>

#include <algorithm>

using namespace tyxtest;

namespace {

constexpr int kPatienceMs = 30000;

QString nameOf(QQuickItem* row)
{
    return tyxQuickUtils::getContextPropertyFor(row, QStringLiteral("name")).toString();
}

int levelOf(QQuickItem* row)
{
    return tyxQuickUtils::getContextPropertyFor(row, QStringLiteral("ItemLevel")).toInt();
}

// The iterator points into the list passed in, so the caller has to keep that list alive. It
// equals the end if no row has the name.
QList<QQuickItem*>::const_iterator findRow(const QList<QQuickItem*>& rows, const QString& name)
{
    return std::find_if(rows.begin(), rows.end(), [&](QQuickItem* row) { return nameOf(row) == name; });
}

} // namespace

/// The library page, used as a person would: the order of the names holds for rows that come later.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_gallery = openGalleryAt("70-Library");
        QVERIFY(m_gallery);
        // The tree is tested first because rows() dereferences it.
        QTRY_VERIFY_WITH_TIMEOUT(tree() && !rows().isEmpty(), kPatienceMs);
        m_gallery->grabWindow(); // Lays the page out.
    }

    void cleanup() { m_gallery.reset(); }

    void aFolderReadAfterASortIsInThatOrder_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("files");
        QTest::newRow("Z to A") << QStringList{"Sort from Z to A"}
                                << "Drums 240.wav,Drums 239.wav,Drums 238.wav";
        // Sorting twice shows that the last key wins: the folder starts at 001 again, not at 240.
        QTest::newRow("back to A to Z") << QStringList{"Sort from Z to A", "Sort from A to Z"}
                                        << "Drums 001.wav,Drums 002.wav,Drums 003.wav";
    }

    void aFolderReadAfterASortIsInThatOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, files);
        Mouse mouse(m_gallery.get());
        for (const QString& text : keys)
            clickKey(mouse, text);
        // Collapsing first means that the two clicks below open the folders from a known state.
        clickKey(mouse, "Collapse all");
        clickRow(mouse, "Memory card");
        clickRow(mouse, "Drums");
        QTRY_COMPARE_WITH_TIMEOUT(rowsBelow("Drums").mid(0, 3).join(','), files, kPatienceMs);
    }

    void aTakeRecordedAfterASortIsInThatOrder()
    {
        Mouse mouse(m_gallery.get());
        clickKey(mouse, "Sort from Z to A");
        clickRow(mouse, "Take 03");
        clickKey(mouse, "●  Record a take");
        QTRY_COMPARE_WITH_TIMEOUT(rowsBelow("Night Ferry").join(','),
                                  "Take 06,Take 05,Take 04,Take 03,Take 02,Take 01", kPatienceMs);
        // The new take has become the current row, although the last row clicked was Take 03.
        QCOMPARE(tree()->property("currentItemData").toMap().value("name").toString(), "Take 06");
    }

private:
    tyxQuickTreeView* tree() const { return m_gallery->rootObject()->findChild<tyxQuickTreeView*>(); }

    /// The rows that show, from the top.
    QList<QQuickItem*> rows() const
    {
        QList<QQuickItem*> shown;
        for (QQuickItem* item : tree()->contentItem()->childItems()) {
            if (item->isVisible() && !nameOf(item).isEmpty())
                shown << item;
        }
        // The order of the child items need not be the order on the screen, so the vertical
        // position decides.
        std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return shown;
    }

    QQuickItem* row(const QString& name) const
    {
        const QList<QQuickItem*> shown = rows();
        const auto found = findRow(shown, name);
        return found == shown.end() ? nullptr : *found;
    }

    /// The names of the rows that show directly below the branch.
    QStringList rowsBelow(const QString& branch) const
    {
        const QList<QQuickItem*> shown = rows();
        auto row = findRow(shown, branch);
        if (row == shown.end())
            return {};
        const int level = levelOf(*row);
        QStringList names;
        // With the branch at level 1, rows at level 2 are listed, those at level 3 are stepped
        // over, and the next row at level 1 or less ends the branch.
        while (++row != shown.end() && levelOf(*row) > level) {
            if (levelOf(*row) == level + 1)
                names << nameOf(*row);
        }
        return names;
    }

    void clickKey(Mouse& mouse, const QString& text)
    {
        const auto keys = m_gallery->rootObject()->findChildren<tyxQuickMouseArea*>();
        const auto key = std::find_if(keys.begin(), keys.end(), [&](QQuickItem* key) {
            return key->property("text").toString() == text && key->isVisible();
        });
        QVERIFY2(key != keys.end(), qPrintable(text));
        mouse.click(centreOf(*key));
    }

    void clickRow(Mouse& mouse, const QString& name)
    {
        QQuickItem* found = nullptr;
        // The row is looked up anew on each try, as it may appear only once its folder has been
        // read.
        QTRY_VERIFY2_WITH_TIMEOUT((found = row(name)), qPrintable(name), kPatienceMs);
        mouse.click(centreOf(found));
    }

    std::unique_ptr<GalleryWindow> m_gallery;
};

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
