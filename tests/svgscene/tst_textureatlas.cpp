/*
 * Checks where images land in a texture atlas, when a pool goes on to another atlas, and when the
 * GL texture is freed. Images fill a shelf from left to right, 16 texels apart, and the next shelf
 * starts below. In an Alpha atlas each 32-bit pixel of an image holds four texels, so rectangles
 * come out four times as wide as the image. Nothing is placed without a current context.
 */
#include "CurrentContext.h"
#include "svgscene/cache/tyxSubTexture.h"
#include "svgscene/cache/tyxTextureAtlasPool.h"

#include <QOpenGLFunctions>
#include <QTest>

#include <memory>

using Atlas = tyx::refptr<tyxTextureAtlas>;

static QImage block(int width, int height, QRgb color = 0x11223344)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class TextureAtlasTest : public QObject
{
    Q_OBJECT

private slots:
    void packsShelvesBelowTheTallestImage()
    {
        const CurrentContext context;
        const Atlas atlas = new tyxTextureAtlas({100, 150}, tyxTextureAtlas::Rgba);
        QCOMPARE(atlas->_addImage(block(30, 40)), QRect(0, 0, 30, 40));
        QCOMPARE(atlas->_addImage(block(54, 5, 0x80ff0000)), QRect(46, 0, 54, 5));
        QCOMPARE(atlas->_addImage(block(90, 5)), QRect(0, 56, 90, 5));
        QCOMPARE(atlas->_addImage(block(10, 5)), QRect(0, 112, 10, 5));
        // Shelves are 40 high, like the tallest image, so the third begins at 2 * (40 + 16) = 112.
        // Behind the image of width 10 and its gap, 26 + 74 = 100 and 112 + 38 = 150 just fit.
        QVERIFY(atlas->hasSpaceFor({74, 38}));
        QVERIFY(!atlas->hasSpaceFor({75, 1}));
        QVERIFY(!atlas->hasSpaceFor({1, 39}));
        QCOMPARE(atlas->image().copy(46, 0, 54, 5), block(54, 5, 0x80ff0000));
        QCOMPARE(atlas->image().copy(30, 0, 16, 40), block(16, 40, 0));
    }

    void poolOpensAnotherAtlasAfter49Fields()
    {
        const CurrentContext context;
        const tyx::refptr<tyxTextureAtlasPool> pool =
            new tyxTextureAtlasPool({1024, 1024}, tyxTextureAtlas::Alpha);
        QVERIFY(!pool->addImage(block(257, 1)));
        QVERIFY(!pool->addImage(block(1, 1025)));

        std::vector<std::unique_ptr<tyxSubTexture>> fields;
        for (uint i = 0; i < 50; ++i)
            fields.emplace_back(static_cast<tyxSubTexture*>(pool->addImage(block(32, 128, i))));
        // Field 15 is the second in the third row, at 144 / 1024 and 288 / 1024, where 144 is 128
        // and a gap. Seven fit each way, as 6 * 144 + 128 = 992, hence 49.
        QCOMPARE(fields[15]->normalizedTextureSubRect(), QRectF(0.140625, 0.28125, 0.125, 0.125));
        QCOMPARE(fields[15]->textureSize(), QSize(1024, 1024));
        QCOMPARE(fields[15]->atlas()->image().copy(36, 288, 32, 128), block(32, 128, 15));
        QCOMPARE(fields[48]->textureId(), fields[0]->textureId());
        QVERIFY(fields[49]->textureId() != fields[0]->textureId());
        QCOMPARE(fields[49]->rectangle(), QRect(0, 0, 128, 128));
    }

    void placesNothingUntilAContextIsCurrent()
    {
        const Atlas atlas = new tyxTextureAtlas({64, 64}, tyxTextureAtlas::Alpha);
        QCOMPARE(atlas->_addImage(block(4, 4)), QRect());
        QVERIFY(atlas->image().isNull());
        atlas->internalBindAtlas();

        const CurrentContext context;
        // The failed attempt has used up no space.
        QCOMPARE(atlas->_addImage(block(4, 4)), QRect(0, 0, 16, 4));
    }

    void givesItsTextureBack()
    {
        const CurrentContext context;
        Atlas atlas = tyxTextureAtlas::fromImage(block(16, 64), tyxTextureAtlas::Alpha);
        QCOMPARE(atlas->size(), QSize(64, 64));
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        const uint name = atlas->textureName();
        QVERIFY(gl->glIsTexture(name));
        atlas.reset();
        QVERIFY(!gl->glIsTexture(name));
    }
};

QTEST_MAIN(TextureAtlasTest)
#include "tst_textureatlas.moc"
