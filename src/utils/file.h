#pragma once

#include <QDir>
#include <QDirIterator>
#include <QRegExp>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

/// Finding files by their extension. Safe to call from any thread.
namespace tyxUtils::file {

/// Asked before each entry of a walk; true ends it with what was found so far. It must not be empty.
using CancelPredicate = std::function<bool()>;

/// Lists a folder a few names at a time.
class DirectoryContentHandle
{
public:
    virtual ~DirectoryContentHandle() = default;

    virtual bool hasNext() const = 0;
    /// The next file names, without their path: `maximum` of them, or fewer at the end.
    virtual QStringList getNext(unsigned int maximum) = 0;
};

namespace detail {

class DirectoryContentHandleImpl : public DirectoryContentHandle
{
public:
    DirectoryContentHandleImpl(const QDir& dir, QDir::Filters filters);

    bool hasNext() const override;
    QStringList getNext(unsigned int maximum) override;

private:
    QDir m_dir;
    std::unique_ptr<QDirIterator> m_iterator;
};

} // namespace detail

/// A filter, for QRegExp::exactMatch(), of the names that end in one of the extensions, in any case.
/// An extension is literal text, except that "*.png" means ".png". No extension at all lets everything pass.
QRegExp regularExpressionFromFileExtensions(const QStringList& extensions);
/// Puts a "*" before each extension.
QStringList extensionListToWildcardList(const QStringList& extensions);

bool isDirectory(const QUrl& url);
/// Whether `path` lies below the folder `devicePath`, judged by the text alone.
bool isFileFromDevice(const QString& path, const QString& devicePath);
/// The path of a local file or of a URL without a scheme; any other URL as a whole.
QString asQString(const QUrl& url);

/// The names in a folder, unsorted.
QStringList directoryContent(const QDir& dir, QDir::Filters filters);
/// The caller owns the result.
DirectoryContentHandle* directoryContentHandle(const QDir& dir, QDir::Filters filters);

/// The paths that the filter matches as a whole.
QStringList filesFromPaths(const QStringList& paths, const QRegExp& filter, CancelPredicate cancel);
/// The absolute paths of the files whose name the filter matches. Links are followed, but to no folder twice.
QStringList filesFromDirectory(const QDir& dir, const QRegExp& filter, bool recursive,
                               CancelPredicate cancel);
/// The paths that the filter matches as a whole; with `recursive`, folders give their files instead.
QStringList filesFromUrls(const QList<QUrl>& urls, const QRegExp& filter, bool recursive,
                          CancelPredicate cancel);

/// Whether any URL is a folder or has one of the extensions, given as ".png" or "*.png".
bool containsFileExtensions(const QList<QUrl>& urls, const QStringList& extensions);
bool containsFileExtension(const QUrl& url, const QStringList& extensions);

} // namespace tyxUtils::file
