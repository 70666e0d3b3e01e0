/*
 * Decodes atlas images on pool threads and turns them into atlases on the calling thread.
 * request() starts one job per file name, and atlas() waits for all of them before it touches a
 * result. It is best to request every file before asking for the first atlas.
 */
#include "svgscene/cache/AtlasReader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <utility>

struct AtlasReader::Job : QRunnable
{
    /// Sizes are checked before any memory is spent on the bytes or the pixels.
    void run() override
    {
        const int twiceUncompressed = 2 * 4 * size.width() * size.height();
        QFile file(fileName);
        if (file.size() > twiceUncompressed || !file.open(QIODevice::ReadOnly))
            return;
        QBuffer bytes;
        bytes.setData(file.read(file.size()));
        QImageReader reader(&bytes);
        // The size of a file that is no readable image is invalid, so it ends here too.
        if (reader.size() != size)
            return;
        if (reader.format() == "png" && reader.imageFormat() == QImage::Format_ARGB32)
            png = bytes.data();
        image = reader.read().convertToFormat(QImage::Format_ARGB32);
    }

    QString fileName;
    QSize size;
    QByteArray png;
    QImage image;
    tyx::refptr<tyxTextureAtlas> atlas;
};

// One 32-bit pixel holds four alpha texels of a byte each: an atlas of 1024 x 1024 is an image of
// 256 x 1024.
AtlasReader::AtlasReader(const QSize& atlasSize) : m_imageSize(atlasSize.width() / 4, atlasSize.height()) {}

AtlasReader::~AtlasReader() = default;

void AtlasReader::request(const QString& fileName)
{
    std::unique_ptr<Job>& job = m_jobs[fileName];
    if (job)
        return;
    job = std::make_unique<Job>();
    // The map owns the job; the pool would otherwise delete it after the run.
    job->setAutoDelete(false);
    job->fileName = fileName;
    job->size = m_imageSize;
    m_threads.start(job.get());
}

tyx::refptr<tyxTextureAtlas> AtlasReader::atlas(const QString& fileName)
{
    m_threads.waitForDone();
    // Not in the job: an atlas takes an image only where an OpenGL context is current.
    Job& job = *m_jobs.at(fileName);
    if (!job.image.isNull()) {
        // Emptying the image makes later calls return the same atlas.
        job.atlas = tyxTextureAtlas::fromImage(std::exchange(job.image, {}), tyxTextureAtlas::Alpha);
        job.atlas->setPng(job.png);
    }
    return job.atlas;
}
