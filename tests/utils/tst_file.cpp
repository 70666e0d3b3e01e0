/*
 * Checks the file helpers on a small real folder tree: matching by extension, walks through
 * folders, paths and URLs, cancelling, listing in portions, and classifying URLs. initTestCase()
 * builds the tree once in a temporary folder, and the tests only read it, so they do not depend on
 * each other's order.
 */
#include "utils/file.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tyxUtils::file;

class FileTest : public QObject
{
    Q_OBJECT

    static bool never() { return false; }

    // Cuts the paths down to sorted file names, so that a comparison does not depend on the order
    // in which a walk finds them.
    static QString names(QStringList paths)
    {
        for (QString& path : paths)
            path = QFileInfo(path).fileName();
        paths.sort();
        return paths.join(' ');
    }

    QUrl url(const QString& name) const { return QUrl::fromLocalFile(m_tree.filePath(name)); }

    QTemporaryDir m_tree;
    const QRegExp m_pictures = regularExpressionFromFileExtensions({".png"});

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(m_tree.path()).mkpath("sub/deep"));
        for (const char* name : {"a.png", "b.txt", "sub/c.PNG", "sub/deep/d.png"})
            QVERIFY(QFile(m_tree.filePath(name)).open(QIODevice::WriteOnly));
        // The link leads from the deepest folder back to the root. A walk that follows it without
        // remembering where it has been would go round in circles.
        QVERIFY(QFile::link(m_tree.path(), m_tree.filePath("sub/deep/up")));
    }

    void extensionsAreLiteralEndings()
    {
        // An empty list matches everything. The dot and the plus signs stand for themselves, so
        // ".png" does not match "apng" while "png" does, and a leading star changes nothing.
        const std::tuple<const char*, const char*, bool> cases[] = {
            {"", "anything", true},         {".png", "a.PNG", true},     {".png", "apng", false},
            {".png", "a.png.bak", false},   {"png", "apng", true},       {"*.png", "a.png", true},
            {"c++ .wav", "main.c++", true}, {"c++ .wav", "a.wav", true}, {"c++ .wav", "a.cc", false}};

        for (const auto& [list, name, matches] : cases) {
            const QStringList extensions = *list ? QString(list).split(' ') : QStringList();
            QVERIFY2(regularExpressionFromFileExtensions(extensions).exactMatch(name) == matches, name);
        }
        QCOMPARE(extensionListToWildcardList({".a", "b"}), (QStringList{"*.a", "*b"}));
    }

    void aWalkEntersNoFolderTwice()
    {
        QCOMPARE(filesFromDirectory(m_tree.path(), m_pictures, false, never), {m_tree.filePath("a.png")});
        QCOMPARE(names(filesFromDirectory(m_tree.path(), m_pictures, true, never)), "a.png c.PNG d.png");

        // The walk of "sub" also gets to the root through the link, which is how a.png is found.
        // "sub/deep" has then been visited and must add nothing, the empty URL is passed over, and
        // the ftp URL is judged by its name alone.
        const QList<QUrl> urls{url("sub"), url("sub/deep"), QUrl(), QUrl("ftp://host/e.png"), url("b.txt")};
        QCOMPARE(names(filesFromUrls(urls, m_pictures, true, never)), "a.png c.PNG d.png e.png");
        QCOMPARE(filesFromUrls(urls, m_pictures, false, never), {"ftp://host/e.png"});
    }

    void oneCancellationEndsTheWholeWalk()
    {
        // Says yes at exactly one call and no again afterwards, so a walk that forgets the first
        // yes and asks again would carry on and be noticed.
        const auto onlyAtCall = [](int call) { return [call]() mutable { return --call == 0; }; };
        // c.png matches but comes after the cancellation, while a.png, found before it, is kept.
        QCOMPARE(filesFromPaths({"a.png", "b.txt", "c.png"}, m_pictures, onlyAtCall(3)), {"a.png"});
        QCOMPARE(filesFromUrls({url("sub"), url("a.png")}, m_pictures, true, onlyAtCall(2)), QStringList());
    }

    void aFolderIsListedInPortions()
    {
        const QDir::Filters kinds = QDir::AllEntries | QDir::NoDotAndDotDot;
        const std::unique_ptr<DirectoryContentHandle> handle(directoryContentHandle(m_tree.path(), kinds));
        // The root has three entries, so the second portion of two brings only one and leaves the
        // handle at its end.
        QStringList listed = handle->getNext(2);
        QCOMPARE(listed.size(), 2);
        listed += handle->getNext(2);
        QVERIFY(!handle->hasNext());
        QCOMPARE(listed, directoryContent(m_tree.path(), kinds));
        QCOMPARE(names(listed), "a.png b.txt sub");
    }

    void urlsAndPathsAreClassified()
    {
        QVERIFY(containsFileExtensions({url("b.txt"), url("a.png")}, {"*.PNG"}));
        QVERIFY(containsFileExtension(url("sub"), {}));
        QVERIFY(containsFileExtension(QUrl("ftp://host/a.png?x=1"), {".png"}));
        QVERIFY(!containsFileExtension(url("b.txt"), {".png"}));
        QVERIFY(isDirectory(url("sub")) && !isDirectory(url("a.png")));
        QCOMPARE(asQString(QUrl("a%20b.png")), "a b.png");

        // A trailing slash on the device makes no difference. "/media/usb2" begins with the same
        // characters but is another folder, and an empty device holds no file.
        QVERIFY(isFileFromDevice("/media/usb/a", "/media/usb") &&
                isFileFromDevice("/media/usb/a", "/media/"));
        QVERIFY(!isFileFromDevice("/media/usb2/a", "/media/usb") && !isFileFromDevice("/a", ""));
    }
};

QTEST_GUILESS_MAIN(FileTest)
#include "tst_file.moc"
