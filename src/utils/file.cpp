/*
 * Turns paths, URLs or a directory into a list of files that pass a regular expression, and offers
 * helpers for extensions, URLs and directory listings. The filesFrom functions build one Collector
 * per call, which carries the filter, the result and the cancel state. Cancelling is not an error:
 * what was found so far is returned. Paths handed in are matched as whole strings, whereas files
 * found in a directory are matched by name alone.
 */
#include "utils/file.h"

#include <QSet>

#include <algorithm>

namespace tyxUtils::file {
namespace {

// Changes its own copy of the list: "*.png" becomes ".png", while ".png" stays as it is.
QStringList withoutWildcards(QStringList extensions)
{
    return extensions.replaceInStrings(QStringLiteral("*."), QStringLiteral("."));
}

/// One walk: what it has found, where it has been and whether it was cancelled.
class Collector
{
public:
    Collector(const QRegExp& filter, CancelPredicate cancel) : m_filter(filter), m_cancel(std::move(cancel))
    {}

    bool mayGoOn()
    {
        // Once the predicate has said yes it is not asked again, so an unwinding recursion stops
        // at each level.
        m_cancelled = m_cancelled || m_cancel();
        return !m_cancelled;
    }

    void addPath(const QString& path)
    {
        if (m_filter.exactMatch(path))
            m_files << path;
    }

    void addDirectory(const QDir& dir, bool recursive)
    {
        // Symbolic links are resolved in the canonical path, so a link back to a parent ends here
        // instead of recursing on, and overlapping URLs list a directory once.
        const QString identity = dir.canonicalPath();
        if (m_visited.contains(identity))
            return;
        m_visited.insert(identity);

        QDir::Filters kinds = QDir::Files | QDir::NoDotAndDotDot;
        // Subdirectories are listed only when recursing, hence the fixed true in the call below.
        kinds.setFlag(QDir::Dirs, recursive);
        for (const QFileInfo& entry : dir.entryInfoList(kinds, QDir::NoSort)) {
            if (!mayGoOn())
                return;
            if (entry.isDir())
                addDirectory(QDir(entry.absoluteFilePath()), true);
            else if (m_filter.exactMatch(entry.fileName()))
                m_files << entry.absoluteFilePath();
        }
    }

    const QStringList& files() const { return m_files; }

private:
    /// A copy, because matching writes into the expression and callers may share theirs between threads.
    QRegExp m_filter;
    CancelPredicate m_cancel;
    bool m_cancelled = false;
    QSet<QString> m_visited;
    QStringList m_files;
};

} // namespace

namespace detail {

DirectoryContentHandleImpl::DirectoryContentHandleImpl(const QDir& dir, QDir::Filters filters) : m_dir(dir)
{
    // The iterator takes its filters from the directory when it is constructed, so this must come
    // first.
    m_dir.setFilter(filters);
    m_iterator = std::make_unique<QDirIterator>(m_dir);
}

bool DirectoryContentHandleImpl::hasNext() const
{
    return m_iterator->hasNext();
}

QStringList DirectoryContentHandleImpl::getNext(unsigned int maximum)
{
    QStringList names;
    for (; maximum > 0 && hasNext(); --maximum) {
        m_iterator->next();
        names << m_iterator->fileName();
    }
    return names;
}

} // namespace detail

QRegExp regularExpressionFromFileExtensions(const QStringList& extensions)
{
    QStringList endings;
    for (const QString& extension : withoutWildcards(extensions))
        endings << QStringLiteral(".*%1$").arg(QRegExp::escape(extension));

    // The endings "*.png" and ".jpg" give (.*\.png$|.*\.jpg$)?$ as the pattern. Its group is
    // optional, so an exact match also accepts an empty string. An empty list accepts every name.
    const QString pattern = endings.isEmpty() ? QStringLiteral(".*")
                                              : QStringLiteral("(%1)?$").arg(endings.join(QLatin1Char('|')));
    return QRegExp(pattern, Qt::CaseInsensitive, QRegExp::RegExp);
}

QStringList extensionListToWildcardList(const QStringList& extensions)
{
    QStringList wildcards;
    for (const QString& extension : extensions)
        wildcards << QLatin1Char('*') + extension;
    return wildcards;
}

bool isDirectory(const QUrl& url)
{
    return QFileInfo(url.toLocalFile()).isDir();
}

bool isFileFromDevice(const QString& path, const QString& devicePath)
{
    const QLatin1Char separator('/');
    // The added separator keeps "/media/usb2/a" from counting as a file of "/media/usb".
    return !devicePath.isEmpty() &&
           path.startsWith(devicePath.endsWith(separator) ? devicePath : devicePath + separator);
}

QString asQString(const QUrl& url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // A URL without a scheme is read as a plain path and decoded, so "a%20b" becomes "a b";
    // others, such as qrc, keep their scheme.
    return url.scheme().isEmpty() ? url.path(QUrl::FullyDecoded) : url.toString();
}

QStringList directoryContent(const QDir& dir, QDir::Filters filters)
{
    return dir.entryList(filters, QDir::NoSort);
}

DirectoryContentHandle* directoryContentHandle(const QDir& dir, QDir::Filters filters)
{
    // Nothing here keeps the pointer, so the caller has to delete the handle.
    return new detail::DirectoryContentHandleImpl(dir, filters);
}

QStringList filesFromPaths(const QStringList& paths, const QRegExp& filter, CancelPredicate cancel)
{
    Collector collector(filter, std::move(cancel));
    for (const QString& path : paths) {
        if (!collector.mayGoOn())
            break;
        collector.addPath(path);
    }
    return collector.files();
}

QStringList filesFromDirectory(const QDir& dir, const QRegExp& filter, bool recursive, CancelPredicate cancel)
{
    Collector collector(filter, std::move(cancel));
    collector.addDirectory(dir, recursive);
    return collector.files();
}

QStringList filesFromUrls(const QList<QUrl>& urls, const QRegExp& filter, bool recursive,
                          CancelPredicate cancel)
{
    Collector collector(filter, std::move(cancel));
    for (const QUrl& url : urls) {
        if (!collector.mayGoOn())
            break;
        const QString path = asQString(url);
        if (path.isEmpty())
            continue;
        // Without recursion, a directory is matched against the filter like a file path.
        if (recursive && QFileInfo(path).isDir())
            collector.addDirectory(QDir(path), true);
        else
            collector.addPath(path);
    }
    return collector.files();
}

bool containsFileExtensions(const QList<QUrl>& urls, const QStringList& extensions)
{
    const QStringList wanted = withoutWildcards(extensions);
    return std::any_of(urls.begin(), urls.end(), [&](const QUrl& url) {
        const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded));
        // suffix() is the part after the last dot: "a.tar.gz" is looked up as ".gz", so an entry
        // ".tar.gz" does not match it. A directory counts as a hit whatever the extensions are.
        return file.isDir() || wanted.contains(QLatin1Char('.') + file.suffix(), Qt::CaseInsensitive);
    });
}

bool containsFileExtension(const QUrl& url, const QStringList& extensions)
{
    return containsFileExtensions({url}, extensions);
}

} // namespace tyxUtils::file
