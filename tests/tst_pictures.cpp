// The baked pictures compiled into the program: each has the pixel size and format its
// window expects, garment GIFs have one transparent colour that no visible pixel shares,
// the icon is a 32 x 32, 16-colour icon, and each has its 2x version for denser screens.

#include "printing/sheetwindow.h"
#include "app/controls.h"
#include "app/startmenu.h"
#include "app/content.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <optional>

using namespace dolls;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a GIF file says about itself, read from its blocks.
struct GifFacts {
    bool gif89a = false;
    int frames = 0;
    int transparentIndexes = 0; // graphic control extensions that name a transparent index
    int transparentIndex = -1;
    QList<QRgb> palette;
};

std::optional<GifFacts> readGif(const QByteArray &data)
{
    GifFacts facts;
    auto byte = [&](qsizetype i) { return i < data.size() ? quint8(data[i]) : -1; };
    if (data.size() < 13 || !data.startsWith("GIF8"))
        return std::nullopt;
    facts.gif89a = data.startsWith("GIF89a");
    qsizetype pos = 13;
    auto readTable = [&](int flags) {
        QList<QRgb> table;
        if (flags & 0x80) {
            const int entries = 2 << (flags & 7);
            for (int i = 0; i < entries; ++i, pos += 3)
                table << qRgb(byte(pos), byte(pos + 1), byte(pos + 2));
        }
        return table;
    };
    auto skipSubBlocks = [&] {
        while (pos < data.size() && byte(pos) != 0)
            pos += byte(pos) + 1;
        ++pos;
    };
    facts.palette = readTable(byte(10));
    while (pos < data.size()) {
        const int kind = byte(pos++);
        if (kind == 0x3B)
            return facts;
        if (kind == 0x21) {
            const int label = byte(pos++);
            if (label == 0xF9 && (byte(pos + 1) & 1)) {
                ++facts.transparentIndexes;
                facts.transparentIndex = byte(pos + 4);
            }
            skipSubBlocks();
        } else if (kind == 0x2C) {
            ++facts.frames;
            const int flags = byte(pos + 8);
            pos += 9;
            const QList<QRgb> local = readTable(flags);
            if (!local.isEmpty())
                facts.palette = local;
            ++pos; // LZW minimum code size
            skipSubBlocks();
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt; // no trailer
}

// Empty when the GIF is a sound garment picture, otherwise what is wrong with it.
QString gifProblem(const QString &path)
{
    const auto facts = readGif(readAll(path));
    if (!facts)
        return "not a readable GIF";
    if (!facts->gif89a)
        return "not GIF89a";
    if (facts->frames != 1)
        return QString("%1 frames").arg(facts->frames);
    if (facts->transparentIndexes != 1 || facts->transparentIndex >= facts->palette.size())
        return "no single transparent colour index";
    const QRgb key = facts->palette.at(facts->transparentIndex);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    bool anyTransparent = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                anyTransparent = true;
            else if ((pixel & 0xffffff) == (key & 0xffffff))
                return QString("opaque pixel at %1,%2 has the transparent colour").arg(x).arg(y);
        }
    }
    return anyTransparent ? QString() : "no transparent pixel";
}

// "name@2x.ext" for "name.ext"; a GIF's is "name@2x.png".
QString denseFile(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + "@2x" + (path.endsWith(".gif") ? QString(".png") : path.mid(dot));
}

// Empty when a 2x garment picture keeps what its GIF promises: a palette, one transparent
// entry and every other entry opaque, so the picture has hard edges and no half-seen pixel.
QString densePaletteProblem(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8)
        return QString("not read with a palette but as %1").arg(image.format());
    const QList<QRgb> table = image.colorTable();
    const auto transparent = std::count_if(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 0; });
    const auto opaque = std::count_if(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 255; });
    if (transparent != 1 || opaque != table.size() - 1)
        return QString("%1 transparent and %2 opaque of %3 colours").arg(transparent).arg(opaque).arg(table.size());
    return {};
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesHaveTheirSizeAndFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (WindowId id : allWindows) {
            if (const QString &picture = windowDefinition(id).picture; !picture.isEmpty())
                QTest::newRow(qPrintable(picture)) << picture << QSize(800, 600);
        }
        for (const MenuButtonRow &row : menuButtons())
            QTest::newRow(qPrintable(row.picture)) << row.picture << row.natural;
    }

    void picturesHaveTheirSizeAndFormat()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), size);
        QVERIFY(!reader.read().isNull());
    }

    // The sheet drawings: 800 x 600 JPEGs at 72 dots per inch; the dolls' baseline, the
    // clothes' progressive.
    void sheetDrawings_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<bool>("progressive");
        QTest::newRow("Frmdoll") << WindowId::Frmdoll << false;
        QTest::newRow("Frmbyscloth") << WindowId::Frmbyscloth << true;
        QTest::newRow("Frmglscloth") << WindowId::Frmglscloth << true;
        QTest::newRow("Frmmore") << WindowId::Frmmore << true;
    }

    void sheetDrawings()
    {
        QFETCH(WindowId, window);
        QFETCH(bool, progressive);
        const QString path = sheetDefinition(window).picture.picture;
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(800, 600));
        const QImage image = reader.read();
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 72);
        // The start-of-frame marker tells the encoding: FFC0 baseline, FFC2 progressive.
        const QByteArray data = readAll(path);
        QCOMPARE(data.contains(QByteArray("\xff\xc2", 2)), progressive);
        QCOMPARE(data.contains(QByteArray("\xff\xc0", 2)), !progressive);
    }

    void gifChecker_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound fixture") << QFINDTESTDATA("fixtures/sound.gif") << true;
        QTest::newRow("fixture whose key colour is also drawn") << QFINDTESTDATA("fixtures/key-reused.gif") << false;
        int garments = 0;
        for (QDirIterator it(":/pictures", {"*.gif"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++garments) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << path << true;
        }
        QVERIFY(garments > 0);
    }

    void gifChecker()
    {
        QFETCH(QString, path);
        QFETCH(bool, sound);
        const QString problem = gifProblem(path);
        QVERIFY2(problem.isEmpty() == sound, qPrintable(problem.isEmpty() ? "passed" : problem));
    }

    // Every picture the windows show has its 2x version beside it, baked from the same
    // source: the same format and encoding at exactly twice the width and height.
    void everyPictureHasItsDenseVersion_data()
    {
        QTest::addColumn<QString>("path");
        for (QDirIterator it(":/pictures", {"*.jpg", "*.gif", "*.ico"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            if (!path.contains("@2x"))
                QTest::newRow(qPrintable(path)) << path;
        }
    }

    void everyPictureHasItsDenseVersion()
    {
        QFETCH(QString, path);
        const QString dense = denseFile(path);
        QImageReader one(path), two(dense);
        QVERIFY2(two.canRead(), qPrintable(dense));
        QCOMPARE(two.format(), one.format() == "gif" ? QByteArray("png") : one.format());
        QCOMPARE(two.size(), one.size() * 2);
        const QByteArray oneData = readAll(path), twoData = readAll(dense);
        if (one.format() == "jpeg") { // progressive where the 1x is
            QCOMPARE(twoData.contains(QByteArray("\xff\xc2", 2)), oneData.contains(QByteArray("\xff\xc2", 2)));
        } else if (one.format() == "ico") { // 16 colours, as the 1x
            QCOMPARE(quint8(twoData[8]), quint8(oneData[8]));
            QCOMPARE(quint8(twoData[12]), quint8(oneData[12]));
        }
        const QImage image = two.read();
        QVERIFY(!image.isNull());
        if (one.format() == "gif") {
            const QString problem = densePaletteProblem(image);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    // A picture read for a screen's ratio keeps its 1x size in logical pixels and has
    // exactly the pixels that ratio needs; at 1x it is the 1x file itself.
    void densePictureFitsTheRatio_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("ratio");
        for (const char *path : {":/pictures/garments/jeans.gif", ":/pictures/button-brown-girl.jpg"}) {
            for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
                QTest::addRow("%s at %g", path, ratio) << QString::fromLatin1(path) << ratio;
        }
    }

    void densePictureFitsTheRatio()
    {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        const QImage one(path);
        const QImage image = densePicture(path, ratio);
        const qreal drawn = qMin(ratio, 2.0); // above 2x the painter enlarges the 2x pixels
        QCOMPARE(image.devicePixelRatio(), drawn);
        QCOMPARE(image.size(), (QSizeF(one.size()) * drawn).toSize());
        QCOMPARE(image.deviceIndependentSize().toSize(), one.size());
        if (ratio == 1.0)
            QCOMPARE(image, one);
        else if (ratio == 2.0)
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), QImage(denseFile(path)).convertToFormat(QImage::Format_ARGB32));
    }

    void densePictureWithoutA2xFileIsThe1xOne()
    {
        const QString path = QFINDTESTDATA("fixtures/sound.gif");
        QVERIFY(!QFile::exists(denseFile(path)));
        const QImage image = densePicture(path, 2.0);
        QCOMPARE(image.devicePixelRatio(), 1.0);
        QCOMPARE(image, QImage(path));
    }

    void iconIs32By32In16Colours()
    {
        const QByteArray ico = readAll(QString::fromLatin1(sharedIconPath));
        QVERIFY(ico.size() > 22);
        QCOMPARE(ico.left(6), QByteArray("\0\0\1\0\1\0", 6)); // one icon image
        QCOMPARE(quint8(ico[6]), 32);                         // width
        QCOMPARE(quint8(ico[7]), 32);                         // height
        QCOMPARE(quint8(ico[8]), 16);                         // colours
        QCOMPARE(quint8(ico[12]), 4);                         // bits per pixel
        const QImage image(QString::fromLatin1(sharedIconPath));
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel()); // a transparent ground around the figures
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
