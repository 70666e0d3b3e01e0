#include "Drawing.h"
#include "ReaderAgainstScan.h"
#include "WarningLog.h"
#include "exercise.h"
#include "support/CollidingNames.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/stat.h>
#include <thread>

using namespace tyxsvg;

namespace {

const QString kSquare = "<rect id='0' width='10' height='10'/>";
const QString kSquareAt = "<rect x='20' y='30' width='10' height='10'/>";
const QRect kSquareInk(20, 30, 10, 10);
const QString kMark = "<text x='50' y='80' font-size='20'>H</text>";

QString times(int count, const QString& text)
{
    return text.repeated(count);
}

QString nested(int levels, const QString& inside)
{
    return times(levels, "<g>") + inside + times(levels, "</g>");
}

/// Groups 1 to `count`, each of which shows the one before it `uses` times.
QString links(int count, int uses)
{
    QString groups;
    for (int i = 1; i <= count; ++i)
        groups += QString("<g id='%1'>%2</g>").arg(i).arg(times(uses, "<use href='#%1'/>").arg(i - 1));
    return groups;
}

QByteArray uniqueAttributes(int count)
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=''";
    return attributes;
}

/// What follows "because:" in the warning of a file that does not load; empty if it loads.
QString reasonLoading(const QString& fileName)
{
    const WarningLog log;
    const std::unique_ptr<QSvgTinyDocument> document(QSvgTinyDocument::load(fileName));
    static const QRegularExpression reason("^Cannot read file '.*', because: (.*)$");
    return document ? QString() : reason.match(log.messages().value(0)).captured(1);
}

QString reasonLoadingFile(const QByteArray& contents)
{
    QTemporaryFile file;
    if (!file.open() || file.write(contents) != contents.size())
        qFatal("Cannot write a file");
    file.close();
    return reasonLoading(file.fileName());
}

/// A pipe cannot be read twice: another thread writes the contents into it while they load.
QString reasonLoadingPipe(const QByteArray& contents)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("pipe");
    if (mkfifo(qPrintable(path), 0600) != 0)
        qFatal("Cannot make a pipe");
    std::thread writer([&] {
        QFile pipe(path);
        if (pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            pipe.write(contents);
    });
    const QString reason = reasonLoading(path);
    writer.join();
    return reason;
}

/// Why a file of these contents does not load, the same whether it is read from a file, a pipe or memory;
/// empty if it loads.
QString refusal(const QByteArray& contents)
{
    const QString ofFile = reasonLoadingFile(contents);
    const QString ofPipe = reasonLoadingPipe(contents);
    const bool loadsFromMemory =
        std::unique_ptr<QSvgTinyDocument>(QSvgTinyDocument::load(contents)) != nullptr;
    if (ofPipe != ofFile || loadsFromMemory != ofFile.isEmpty()) {
        return QString("file: \"%1\", pipe: \"%2\", memory: %3")
            .arg(ofFile, ofPipe, loadsFromMemory ? "loads" : "refused");
    }
    return ofFile;
}

QByteArray inDoctype(const QByteArray& declarations, const QByteArray& svg)
{
    return "<!DOCTYPE svg [" + declarations + "]>" + svg;
}

QByteArray entity(const QByteArray& name, const QByteArray& value)
{
    return "<!ENTITY " + name + " '" + value + "'>";
}

/// The reason for a file that gets more characters from what `subject` names than its size allows.
QString tooMuchFrom(const QString& subject, const QByteArray& file)
{
    const int characters = QString::fromUtf8(file).size();
    return QString("%1 more than %2 characters in all: 4 times the file's %3, and 1000000 more.")
        .arg(subject)
        .arg(4 * qint64(characters) + 1'000'000)
        .arg(characters);
}

QString tooMuchFromEntities(const QByteArray& file)
{
    return tooMuchFrom("The XML entities that the file refers to stand for", file);
}

/// What the defaults add counts with what the references stand for.
QString tooMuchFromDefaults(const QByteArray& file)
{
    return tooMuchFrom(
        "The defaults that the DTD gives the elements and the XML entities that the file refers to add",
        file);
}

/// A few letters that only a right decoding draws right.
QByteArray letters(const QString& text, const char* codecName = "UTF-8", const QString& prolog = {})
{
    const QString file =
        prolog + "<svg viewBox='0 0 100 40'><text y='30' font-size='30'>" + text + "</text></svg>";
    QTextCodec::ConverterState withoutMark(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codecName)->fromUnicode(file.constData(), file.size(), &withoutMark);
}

QImage pictureOf(const QByteArray& contents)
{
    const std::unique_ptr<QSvgTinyDocument> document(QSvgTinyDocument::load(contents));
    QImage picture(100, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (document)
        document->draw(&painter);
    return picture;
}

/// Elements of more attributes than the reader checks for repeated names in reasonable time.
void addAttributeFloods()
{
    const QString tooMany = "An element on line 2 has more than 100 attributes.";
    const auto inRect = [](const QByteArray& attributes, const QByteArray& prolog = {}) {
        return prolog + "<svg>\n<rect " + attributes + "/>\n</svg>";
    };
    QTest::newRow("most") << inRect(uniqueAttributes(100)) << QString();
    QTest::newRow("too many") << inRect(uniqueAttributes(101)) << tooMany;
    QTest::newRow("a value holding >") << inRect("class='>' " + uniqueAttributes(100)) << tooMany;
    QTest::newRow("behind an instruction that names an encoding")
        << inRect(uniqueAttributes(101), "<?xml-stylesheet encoding=\"UTF-16\"?>") << tooMany;

    // The reader gives an element the defaults of the DTD that it lacks, and looks through all
    // definitions for every element and every attribute.
    const auto defaults = [](int count) {
        QByteArray definitions;
        for (int i = 0; i < count; ++i)
            definitions += "<!ATTLIST rect d" + QByteArray::number(i) + " CDATA 'x'>";
        return definitions;
    };
    QTest::newRow("most, with defaults")
        << inDoctype(defaults(60), inRect(uniqueAttributes(40))) << QString();
    QTest::newRow("too many, with defaults")
        << inDoctype(defaults(60), inRect(uniqueAttributes(41))) << tooMany;
    // Of the definitions for its name, the reader gives an element the first of each attribute that it does
    // not give itself, where that is a literal that is not empty and the attribute declares no namespace.
    const auto list = [](const QByteArray& element, const QByteArray& prefix, int from, int to,
                         const QByteArray& value) {
        QByteArray definitions = "<!ATTLIST " + element;
        for (int i = from; i < to; ++i)
            definitions += ' ' + prefix + QByteArray::number(i) + " CDATA '" + value + "'";
        return definitions + '>';
    };
    const auto inElement = [](const QByteArray& name, const QByteArray& attributes) {
        return "<svg>\n<" + name + ' ' + attributes + "/>\n</svg>";
    };
    QByteArray ownAndTwenty = "width='1' height='1'";
    for (int i = 0; i < 20; ++i)
        ownAndTwenty += " p" + QByteArray::number(i) + "='0'";
    const QByteArray overlapping = list("rect", "p", 0, 50, "1") + list("rect", "p", 25, 75, "2");
    QTest::newRow("one attribute defined again and again")
        << inDoctype(QByteArray("<!ATTLIST g x CDATA '1'>").repeated(100), inElement("g", "fill='red'"))
        << QString();
    QTest::newRow("empty defaults") << inDoctype(list("g", "e", 0, 99, ""), inElement("g", "a='1' b='2'"))
                                    << QString();
    QTest::newRow("lists that overlap, and attributes of their own")
        << inDoctype(overlapping, inElement("rect", ownAndTwenty)) << QString();
    QTest::newRow("namespace declarations")
        << inDoctype(list("g", "xmlns:n", 0, 99, "n"), inElement("g", "a='1' b='2'")) << QString();
    QTest::newRow("most, with lists that overlap")
        << inDoctype(overlapping, inRect(uniqueAttributes(25))) << QString();
    QTest::newRow("too many, with lists that overlap")
        << inDoctype(overlapping, inRect(uniqueAttributes(26))) << tooMany;
    const QByteArray threeKinds = "<!ATTLIST g a0 ID #REQUIRED a1 CDATA #IMPLIED a2 CDATA #FIXED 'x'>";
    QTest::newRow("most definitions") << inDoctype(threeKinds + defaults(97), "<svg/>") << QString();
    QTest::newRow("too many definitions")
        << inDoctype(threeKinds + defaults(97) + "\n<!ATTLIST g a NMTOKEN #IMPLIED>", "<svg/>")
        << QString("By line 2, the DTD defines more than 100 attributes.");

    // What looks like the start of a tag here is none, and the text after it is no attributes either.
    const auto beforeText = [](const QByteArray& prolog, const QByteArray& elements) {
        return prolog + "<svg>" + elements + "<text>" + uniqueAttributes(1001) + "</text></svg>";
    };
    QTest::newRow("comment") << beforeText({}, "<!-- <g ' -->") << QString();
    QTest::newRow("instruction") << beforeText({}, "<?note <g ' ?>") << QString();
    QTest::newRow("character data") << beforeText({}, "<text><![CDATA[<g ']]></text>") << QString();
    QTest::newRow("quote in a value") << beforeText({}, "<g class=\"'\"/>") << QString();
    QTest::newRow("DTD") << beforeText("<!DOCTYPE svg [<!-- ' --><?note ' ?><!ENTITY e \"]> <g '\">]>", {})
                         << QString();
}

/// References that stand for more text than a drawing may hold.
void addEntities()
{
    const auto row = [](const char* name, const QByteArray& declarations, const QByteArray& svg,
                        const char* reason = "") {
        QTest::newRow(name) << inDoctype(declarations, svg) << QString(reason);
    };
    const char* tooLong = "An XML entity referred to on line 1 stands for more than 4096 characters.";
    // Each stands for ten of the one before: a3 for 10,000 characters.
    QByteArray tenThousand = entity("a0", "0123456789");
    for (int i = 1; i <= 3; ++i) {
        const QByteArray reference = "&a" + QByteArray::number(i - 1) + ";";
        tenThousand += entity("a" + QByteArray::number(i), reference.repeated(10));
    }
    const QByteArray thousand = tenThousand.left(tenThousand.lastIndexOf("<!ENTITY"));
    const auto references = [](const QByteArray& reference, int count) {
        return "<svg class='" + reference.repeated(count) + "'/>";
    };
    const QByteArray justTooLong = QByteArray(4097, 'x');

    row("within", thousand, "<svg class='&a2;'>&a2;</svg>");
    row("beyond, in an attribute", tenThousand, "<svg class='&a3;'/>", tooLong);
    row("beyond, in text", tenThousand, "<svg>&a3;</svg>", tooLong);
    row("beyond, in a default of the DTD", tenThousand + "<!ATTLIST svg class CDATA '&a3;'>", "<svg/>",
        tooLong);
    row("through character references", entity("a", QByteArray(3000, 'x')) + entity("b", "&#38;a;&#38;a;"),
        "<svg class='&b;'/>", tooLong);
    row("referring to itself", entity("a", "&b;") + entity("b", "&a;"), "<svg class='&a;'/>", tooLong);
    row("external", "<!ENTITY a SYSTEM 'a.xml'>", "<svg/>");
    row("parameter entity", "<!ENTITY % p '<!ENTITY e \"e\">'> %p;", "<svg class='&e;'/>",
        "The DTD declares a parameter entity on line 1.");
    row("short, referred to often", entity("e", QByteArray(40, 'a')), references("&e;&amp;", 10000));
    const QByteArray often = inDoctype(entity("e", QByteArray(4000, 'a')), references("&e;", 4001));
    QTest::newRow("long, referred to often") << often << tooMuchFromEntities(often);

    // Only what a reference is replaced with counts.
    row("long, referred to by nothing", entity("e", justTooLong), "<svg/>");
    row("long, referred to by an entity that nothing refers to", tenThousand + entity("b", "&a3;"), "<svg/>");
    row("declared again", entity("e", "e") + entity("e", justTooLong), "<svg class='&e;'/>");
    row("declaring what XML declares", entity("amp", justTooLong), "<svg class='&amp;'/>");
    const QByteArray path = "M0 0" + QByteArray("h1v1").repeated(250) + "z";
    row("ampersands in character data", entity("path", path),
        "<svg><script><![CDATA[" + QByteArray("if (a && b) x();\n").repeated(8000) +
            "]]></script><path d='&path;'/></svg>");
    row("references in a comment", entity("e", QByteArray(4000, 'a')),
        "<svg><!-- " + QByteArray("&e;").repeated(5000) + " --></svg>");
    row("references in an instruction", entity("e", QByteArray(4000, 'a')),
        "<svg><?note " + QByteArray("&e;").repeated(5000) + " ?></svg>");

    // The reader takes these characters into a name, and so must the scan. U+0085 is NEL.
    for (const char16_t space : {u'\u00a0', u'\u0085', u'\u2002', u'\u2028', u'\u3000'}) {
        const QByteArray name = ("a" + QString(QChar(space)) + "b").toUtf8();
        QTest::newRow(qPrintable(QString("a name holding U+%1").arg(int(space), 4, 16, QChar('0'))))
            << inDoctype(entity(name, justTooLong), "<svg class='&" + name + ";'/>") << QString(tooLong);
    }
    const QByteArray spaced = QString("a\u3000b").toUtf8();
    const QByteArray spacedOften = inDoctype(entity(spaced, QByteArray(4000, 'x')),
                                             "<svg><g>" + ("&" + spaced + ";").repeated(4001) + "</g></svg>");
    QTest::newRow("a name holding U+3000, referred to often")
        << spacedOften << tooMuchFromEntities(spacedOften);

    const QString beyond = "<!DOCTYPE svg [" + tenThousand + "]><svg class='&a3;'/>";
    QTest::newRow("in UTF-16") << QTextCodec::codecForName("UTF-16")->fromUnicode(beyond) << QString(tooLong);
}

/// A scan that looks again from every "&", or from every character, would take minutes over these: the
/// test would run out of time.
void addInputsMadeToSlowTheScan()
{
    const int size = 3'000'000;
    QTest::newRow("a long entity, without a ;")
        << inDoctype(entity("e", QByteArray(size, 'x')), "<svg/>") << QString();
    QTest::newRow("a long entity, of &# without a ;")
        << inDoctype(entity("e", QByteArray("&#").repeated(size / 2)), "<svg/>")
        << QString("Expected '[a-zA-Z]' or '[0-9]', but got '&'. (line 1)");
    QTest::newRow("many values, then a reference")
        << "<svg>" + QByteArray("<x a=''/>").repeated(size / 9) + "<x a='&amp;'/></svg>" << QString();

    QByteArray chain;
    for (int i = 0; i < 9'999; ++i)
        chain += entity("e" + QByteArray::number(i), "&e" + QByteArray::number(i + 1) + ";");
    QTest::newRow("a chain of the most entities")
        << inDoctype(chain + entity("e9999", "x"), "<svg class='&e0;'/>") << QString();
}

/// Files that the reader would read in another encoding than the one that their declaration names.
void addUnreadableEncodings()
{
    // The reader would take the encoding after the declaration and go on at the same character, so that
    // characters that the scan sees in a comment would be skipped.
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-16BE\" ?>";
    const QString drawing = "<!--" + QString(17, ' ') + "<svg><rect " + uniqueAttributes(1001) + "/></svg>";
    QTest::newRow("declaring a wider encoding than it is in")
        << declaration + QTextCodec::codecForName("UTF-16BE")->fromUnicode(drawing)
        << QString("The XML declaration names the encoding UTF-16BE, which it is not written in.");
    QTest::newRow("declaring a narrower encoding than it is in")
        << letters("a", "UTF-16LE", "<?xml version='1.0' encoding='ISO-8859-1'?>")
        << QString("The XML declaration names the encoding ISO-8859-1, which it is not written in.");
    QTest::newRow("declaring an encoding unknown to Qt")
        << letters("a", "UTF-8", "<?xml version='1.0' encoding='x-unknown'?>")
        << QString("The file is in an encoding that Qt does not have: x-unknown.");
}

/// A file that gives each name a place where a table keeps it, one to a line from line 2 on.
QByteArray naming(const QStringList& names, const QString& place)
{
    QString lines;
    for (const QString& name : names)
        lines += "\n" + place.arg(name);
    return (place.startsWith("<!") ? "<!DOCTYPE svg [" + lines + "\n]><svg/>" : "<svg>" + lines + "\n</svg>")
        .toUtf8();
}

/// Ids that come of entities: only the reader sees the names.
QByteArray namingThroughEntities(const QStringList& names)
{
    QByteArray declarations;
    QByteArray elements;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray entityName = "e" + QByteArray::number(i);
        declarations += entity(entityName, names[i].toUtf8());
        elements += "\n<g id='&" + entityName + ";'/>";
    }
    return inDoctype(declarations, "<svg>" + elements + "\n</svg>");
}

/// Files that the scan refuses or lets through for what their entities cost the reader.
void addEntityCosts()
{
    // A drawing tool writes each path's style as an entity: 195,000 paths in 7.5 MB stand for 16.4 million
    // characters. It loads without the styles, as there is no style attribute.
    QByteArray styles, paths;
    for (int i = 0; i < 10; ++i) {
        styles += "\t<!ENTITY st" + QByteArray::number(i) + " \"fill:none;stroke:#00000" +
                  QByteArray::number(i) +
                  ";stroke-width:0.5;stroke-linecap:round;stroke-linejoin:round;\">\n";
    }
    for (int i = 0; i < 195'000; ++i) {
        paths += "<path style=\"&st" + QByteArray::number(i % 10) + ";\" d=\"M" +
                 QByteArray::number(i % 800) + " 9l5 6\"/>\n";
    }
    QTest::newRow("a style entity to each path")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.0//EN\" "
           "\"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\" [\n\t<!ENTITY ns_svg "
           "\"http://www.w3.org/2000/svg\">\n" +
               styles + "]>\n<svg xmlns=\"&ns_svg;\" viewBox=\"0 0 800 600\">\n" + paths + "</svg>\n"
        << QString();

    // 146 squares referred to 3,700 times in 16 KB would be 540,000 squares.
    const QByteArray squares =
        inDoctype(entity("e", QByteArray("<rect width=\"1\" height=\"1\"/>").repeated(146)),
                  "<svg>" + QByteArray("&e;").repeated(3700) + "</svg>");
    QTest::newRow("a small file that grows a thousandfold") << squares << tooMuchFromEntities(squares);

    // Each reference to a stands for 4,000 characters more than four times the three that it takes: the
    // most references that keep within the bound, and one more.
    const auto growing = [](int references) {
        return inDoctype(entity("a", QByteArray(4012, 'x')),
                         "<svg>" + QByteArray("&a;").repeated(references) + "</svg>");
    };
    const int most = int((4 * qint64(growing(0).size()) + 1'000'000) / 4000);
    QTest::newRow("most from entities") << growing(most) << QString();
    QTest::newRow("too much from entities") << growing(most + 1) << tooMuchFromEntities(growing(most + 1));

    // An entity of a thousand references to an empty one stands for nothing, yet the reader reads them all
    // each time it replaces a reference to it.
    const auto throughEmpty = [](int references) {
        return inDoctype(entity("z", "") + entity("e", QByteArray("&z;").repeated(1000)),
                         "<svg><g>" + QByteArray("&e;").repeated(references) + "</g></svg>");
    };
    QTest::newRow("an entity of references to an empty one, referred to a few times")
        << throughEmpty(300) << QString();
    QTest::newRow("an entity of references to an empty one, referred to often")
        << throughEmpty(1000) << tooMuchFromEntities(throughEmpty(1000));

    QByteArray declarations;
    for (int i = 1; i <= 10'000; ++i)
        declarations += entity("e" + QByteArray::number(i), "e");
    QTest::newRow("most entities") << inDoctype(declarations, "<svg class='&e10000;'/>") << QString();
    QTest::newRow("too many entities") << inDoctype(declarations + "\n" + entity("f", "f"), "<svg/>")
                                       << QString("By line 2, the DTD declares more than 10000 entities.");

    // An element that comes of an entity has its attributes counted as one in the file.
    const auto inEntity = [](const QByteArray& name, const QByteArray& value) {
        return "<!ENTITY " + name + " \"" + value + "\">";
    };
    const auto rect = [](int attributes) { return "<rect" + uniqueAttributes(attributes) + "/>"; };
    const QString crowded =
        "An element of the XML entity referred to on line 2 has more than 100 attributes.";
    QTest::newRow("most attributes in an entity")
        << inDoctype(inEntity("e", rect(100)), "<svg>\n&e;</svg>") << QString();
    QTest::newRow("too many attributes in an entity")
        << inDoctype(inEntity("e", rect(101)), "<svg>\n&e;</svg>") << crowded;
    QTest::newRow("too many attributes in an entity, through a character reference")
        << inDoctype(inEntity("e", "&#60;" + rect(101).mid(1)), "<svg>\n&e;</svg>") << crowded;
    QTest::newRow("too many attributes in an entity that another refers to")
        << inDoctype(inEntity("e", rect(101)) + inEntity("f", "<g>&e;</g>"), "<svg>\n&f;&f;</svg>")
        << crowded;
    // In the value of an attribute, the reader takes what a reference stands for as characters.
    QTest::newRow("too many attributes in an entity referred to in a value")
        << inDoctype(inEntity("e", rect(101)), "<svg>\n<g class='&e;'/></svg>") << QString();
    QTest::newRow("the same, in a value in an entity's text")
        << inDoctype(inEntity("e", rect(101)) + inEntity("f", "<g class='&e;'/>"), "<svg>\n&f;</svg>")
        << QString();
    QTest::newRow("the same, in a default")
        << inDoctype(inEntity("e", rect(101)) + "<!ATTLIST g class CDATA '&e;'>", "<svg>\n<g/></svg>")
        << QString();
    QTest::newRow("too many attributes in an entity, with defaults")
        << inDoctype("<!ATTLIST rect d CDATA 'x'>" + inEntity("e", rect(100)), "<svg>\n&e;</svg>") << crowded;
}

/// Files that the scan refuses or lets through for what the defaults of their DTD add to the elements.
void addDefaultCosts()
{
    const auto refused = [](const char* name, const QByteArray& file) {
        QTest::newRow(name) << file << tooMuchFromDefaults(file);
    };
    const auto reads = [](const char* name, const QByteArray& file) {
        QTest::newRow(name) << file << QString();
    };
    const auto svg = [](const QByteArray& declarations, const QByteArray& elements) {
        return inDoctype(declarations, "<svg>\n" + elements + "</svg>\n");
    };
    const QByteArray bareRects = QByteArray("<rect/>\n").repeated(124'824);

    // 1 MB of bare rectangles that 99 defaults each would make 48 million characters of attributes.
    QByteArray ninetyNine = "<!ATTLIST rect";
    for (int i = 0; i < 99; ++i)
        ninetyNine += " a" + QByteArray::number(i) + " CDATA \"1\"";
    refused("many defaults to each element", svg(ninetyNine + ">", bareRects));
    // 100 KB of bare paths that one long default each would make 60 million characters of path data.
    const QByteArray data = "M0 0" + QByteArray(" L1 1").repeated(1000);
    refused("a long default to each element",
            svg("<!ATTLIST path d CDATA \"" + data + "\">", QByteArray("<path/>\n").repeated(12'000)));
    // A few defaults to each path, as files of SVG 1.0 give them: 4.6 million characters, written out, in
    // 2.3 MB.
    const QByteArray style =
        "<!ATTLIST path fill CDATA \"none\" stroke CDATA \"#000000\" stroke-width CDATA \"2\">";
    reads("a few defaults to each of many elements",
          "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.0//EN\" "
          "\"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\" [\n" +
              style + "\n]>\n<svg viewBox=\"0 0 1000 1000\">\n" +
              QByteArray("<path d=\"M0 0L10 10\"/>\n").repeated(100'000) + "</svg>\n");

    // Each bare rectangle takes 7 characters and is given 4,028 by its default written out (" a='x...'"),
    // 4,000 more than four times its own: the most rectangles that keep within the bound, and one more.
    const QByteArray longDefault = "<!ATTLIST rect a CDATA '" + QByteArray(4023, 'x') + "'>";
    const auto rectangles = [&](int count) {
        return svg(longDefault, QByteArray("<rect/>").repeated(count));
    };
    const int most = int((4 * qint64(rectangles(0).size()) + 1'000'000) / 4000);
    reads("most from defaults", rectangles(most));
    refused("too much from defaults", rectangles(most + 1));
    // References that stand for 4,000 characters more than four times their own share the allowance.
    const auto shared = [&](int count) {
        return svg(longDefault + entity("e", QByteArray(4012, 'x')),
                   QByteArray("<rect/>").repeated(count) + "<g>" + QByteArray("&e;").repeated(count) +
                       "</g>");
    };
    const int half = int((4 * qint64(shared(0).size()) + 1'000'000) / 8000);
    reads("most from defaults and entities", shared(half));
    refused("too much from defaults and entities", shared(half + 1));

    // What the reader does not add does not count.
    const QByteArray thousand = QByteArray("<rect a=''/>\n").repeated(1000);
    reads("given by the elements themselves", svg(longDefault, thousand));
    reads("given with spaces around the =",
          svg(longDefault, QByteArray("<rect width='1'\n a = '' />\n").repeated(1000)));
    reads("empty", svg("<!ATTLIST rect " + QByteArray(4000, 'a') + " CDATA ''>", bareRects.left(7000)));
    reads("defined before", svg("<!ATTLIST rect a CDATA #IMPLIED>" + longDefault, bareRects.left(7000)));
    reads("to other elements", svg(longDefault, QByteArray("<circle/>").repeated(1000)));

    // The value counts as the reader has it, with its references replaced.
    const QByteArray fourThousand = entity("v", QByteArray(4000, 'x'));
    refused("referring to an entity",
            svg(fourThousand + "<!ATTLIST rect a CDATA '&v;'>", bareRects.left(7000)));
    // A literal stands for what the reader gives at its place in the DTD. With an external id, a reference
    // to an entity not declared yet stays as written there, and is replaced in a literal after the
    // declaration: each path takes 409,500 characters of the default that the last list gives it.
    struct Late
    {
        QByteArray before;                                 // the first declarations
        QByteArray link = "&b;";                           // what each of a0 to a99 stands for
        QString pathList = "<!ATTLIST path d CDATA '%1'>"; // given "M0 0 &a0;...&a99;"
        QByteArray elements = QByteArray("<path/>\n").repeated(150);
    };
    const auto declaredLate = [](const Late& late) {
        QByteArray declarations, references;
        for (int i = 0; i < 100; ++i) {
            declarations += entity("a" + QByteArray::number(i), late.link);
            references += "&a" + QByteArray::number(i) + ";";
        }
        const QByteArray path = entity("b", QByteArray("L1 1 ").repeated(819).left(4095));
        return "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
               "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\n" +
               late.before + declarations + "\n<!ATTLIST desc x CDATA '" + references + "'>\n" + path + "\n" +
               late.pathList.arg(QString("M0 0 " + references)).toUtf8() + "\n]>\n<svg>\n" + late.elements +
               "</svg>\n";
    };
    Late chained, fixed, inText, unused;
    chained.before = entity("c", "&b;");
    chained.link = "&c;";
    fixed.pathList = "<!ATTLIST path d CDATA #FIXED '%1'>";
    inText.before = entity("p", QByteArray("<path/>").repeated(10));
    inText.elements = QByteArray("&p;\n").repeated(15);
    unused.pathList = "<!ATTLIST circle d CDATA '%1'>";
    unused.elements = QByteArray("<desc/>\n").repeated(150);
    refused("referring to an entity declared after an earlier literal", declaredLate({}));
    refused("the same, through a chain", declaredLate(chained));
    refused("the same, fixed", declaredLate(fixed));
    refused("the same, to the paths of an entity's text", declaredLate(inText));
    reads("referring to an entity declared after the literal", declaredLate(unused));

    // An element of an entity's text is given its defaults each time the reader reads the text.
    const QByteArray inEntity = longDefault + entity("r", "<rect/>");
    reads("to elements of an entity referred to once", svg(inEntity, "&r;"));
    refused("to elements of an entity referred to often", svg(inEntity, QByteArray("&r;").repeated(1000)));
    refused("to elements of an entity that another refers to often",
            svg(inEntity + entity("t", QByteArray("&r;").repeated(10)), QByteArray("&t;").repeated(100)));
}

/// Bytes that are no characters in the encoding of the file.
void addWrongEncodings()
{
    const auto wrong = [](int line) {
        return QString("Encountered incorrectly encoded content. (line %1)").arg(line);
    };
    const auto inText = [](const QByteArray& bytes) { return "<svg><text>a" + bytes + "b</text></svg>"; };
    QTest::newRow("a byte that begins nothing") << inText("\xff") << wrong(1);
    QTest::newRow("a continuation alone") << inText("\x80") << wrong(1);
    QTest::newRow("an overlong form") << inText("\xc0\xaf") << wrong(1);
    QTest::newRow("a surrogate") << inText("\xed\xa0\x80") << wrong(1);
    QTest::newRow("beyond U+10FFFF") << inText("\xf4\x90\x80\x80") << wrong(1);
    QTest::newRow("a sequence cut short") << inText("\xc3") << wrong(1);
    QTest::newRow("in a comment") << QByteArray("<svg>\r\n<!-- \xff --></svg>") << wrong(2);
    QTest::newRow("declared UTF-8") << "<?xml version='1.0' encoding='UTF-8'?>" + inText("\xff") << wrong(1);
    QTest::newRow("past the first piece")
        << "<svg>\n<!--" + QByteArray(100'000, ' ') + "-->\r<text>\xef\xbf\xbd\xff</text></svg>" << wrong(3);

    // As the reader read them: a sequence cut short at the very end is left out, and a lone surrogate of
    // UTF-16 is taken for a character.
    QTest::newRow("a sequence cut short at the end") << QByteArray("<svg/>\xc3") << QString();
    QString lone = "<svg><text>a" + QString(QChar(0xd800)) + "b" + QString(QChar(0xdc00)) + "</text></svg>";
    for (const char* encoding : {"UTF-16LE", "UTF-16BE"}) {
        QTextCodec::ConverterState withoutMark(QTextCodec::IgnoreHeader);
        QTest::newRow(qPrintable(QString("lone surrogates in ") + encoding))
            << QTextCodec::codecForName(encoding)->fromUnicode(lone.constData(), lone.size(), &withoutMark)
            << QString();
    }
}

} // namespace

/// Files that are out to crash the reader, hang it, or fill the memory.
class tst_BadInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        std::signal(SIGPIPE, SIG_IGN); // a pipe that a load leaves unread fails the writer, not the test
    }

    void limits_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char* name, const QString& elements, const char* reason = "") {
            QTest::newRow(name) << elements << reason;
        };
        const char* tooDeep = "The drawing is nested more than 1024 levels deep, counting links.";
        const char* tooMany = "The drawing has more than 1000000 nodes, counting links.";
        const QString million =
            "<g id='0'>" + times(997, "<g/>") + "</g><g/>" + times(1000, "<use href='#0'/>");

        row("deepest", nested(1022, kSquare));
        row("too deep", nested(1023, kSquare), tooDeep);
        row("deepest link", kSquare + links(1, 1) + nested(1019, "<use href='#1'/>"));
        row("link too deep", kSquare + links(1, 1) + nested(1020, "<use href='#1'/>"), tooDeep);
        row("chain of links", kSquare + links(600, 1), tooDeep);
        row("documents", times(16, "<svg>") + times(16, "</svg>"),
            "The drawing has more than 16 svg elements inside one another.");
        row("deep without nodes", times(50000, "<x>") + times(50000, "</x>"));
        row("most nodes", million);
        row("too many nodes", million + "<g/>", tooMany);
        row("doubling", kSquare + links(64, 2), tooMany);
        row("doubling a long path", "<path id='0' d='" + times(2000, "h1v1") + "'/>" + links(16, 2),
            "The drawing has more than 64000000 characters, counting links.");
        row("copied stops",
            "<linearGradient id='g'>" + times(50, "<stop/>") + "</linearGradient>" +
                times(20000, "<linearGradient xlink:href='#g'><stop/></linearGradient>"),
            tooMany);

        const char* tooLong = "The drawing has too many nodes for so long a gradient or inherited value.";
        const QString dashes = " stroke-dasharray='" + times(5000, "1 ") + "'";
        row("longest word", "<textArea width='1' font-size='100'>" + times(99999, "a") + "</textArea>");
        row("intricate font",
            "<font id='f'><glyph d='" + times(5000, "h1v1") + "'/></font><text font-family='f'>" +
                times(5000, "a") + "</text>",
            "The drawing has too much text for so intricate a font.");
        row("shared stops",
            "<linearGradient id='g'>" + times(5000, "<stop/>") +
                "</linearGradient><rect id='0' fill='url(#g)'/>" + links(12, 2),
            tooLong);
        row("inherited link", "<g fill='url(#" + times(10000, "a") + ")'>" + times(10000, "<g/>") + "</g>",
            tooLong);
        row("inherited dashes", "<g" + dashes + ">" + kSquare + links(12, 2) + "</g>", tooLong);
        row("dashes of one shape", "<path" + dashes + "/>" + kSquare + links(12, 2));
    }

    void limits()
    {
        QFETCH(QString, elements);
        QFETCH(QString, reason);
        if (reason.isEmpty()) {
            QVERIFY(exercise("<svg>" + elements.toUtf8() + "</svg>"));
        } else {
            QXmlStreamReader reader(Drawing::file(elements));
            QVERIFY(!QSvgTinyDocument::load(&reader));
            QCOMPARE(reader.errorString(), reason);
        }
    }

    void textBeyondOneDrawIsLeftOut_data()
    {
        QTest::addColumn<QString>("elements"); // out of sight, before a mark
        QTest::addColumn<bool>("markDrawn");
        const auto line = [](int letters) { // a run counts as a letter too
            return "<text y='-50'>" + times(letters - 1, "a") + "</text>";
        };
        const QString used = "<defs><text id='t' y='-50'>" + times(9998, "a") + "</text></defs>";

        QTest::newRow("within") << line(99998) << true; // and the mark's 2
        QTest::newRow("beyond") << line(99999) << false;
        QTest::newRow("links within") << used + times(10, "<use href='#t'/>") << true;
        QTest::newRow("links beyond") << used + times(11, "<use href='#t'/>") << false;
        QTest::newRow("labels") << times(9200, "<text y='-50'>hello world</text>") << false;
        QTest::newRow("nested svg") << line(99999) + "<svg>" + kMark + "</svg>" << false;
        QTest::newRow("long inherited value")
            << "<g font-family='" + times(500, "f") + "'>" + line(150000) + "</g>" << false;
    }

    void textBeyondOneDrawIsLeftOut()
    {
        QFETCH(QString, elements);
        QFETCH(bool, markDrawn);
        const Drawing drawing(kSquareAt + elements + kMark);
        const QStringList warnings =
            markDrawn ? QStringList()
                      : QStringList{"Text beyond the first 100000 letters is left out of this draw."};
        for (int draw = 1; draw <= 2; ++draw) {
            const WarningLog log;
            const QRect ink = drawing.ink();
            QCOMPARE(log.messages(), warnings);
            QVERIFY(ink.contains(kSquareInk));
            QCOMPARE(ink != kSquareInk, markDrawn);
        }
    }

    /// What a look over the characters refuses before the reader is given them, with the reason in the
    /// warning, and what it lets through, whether the file is read from a file, a pipe or memory.
    void inputThatTheReaderWouldChokeOnIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        addAttributeFloods();
        addEntities();
        addInputsMadeToSlowTheScan();
        addUnreadableEncodings();
    }

    void inputThatTheReaderWouldChokeOnIsRefused()
    {
        QFETCH(QByteArray, file);
        QTEST(refusal(file), "reason");
    }

    /// Names that Qt's hash gives one value under every seed would make each table of them one chain, and
    /// filling it quadratic. Those that collide on this machine's path are refused; as many names of the same
    /// lengths load, and so does one name given many times.
    void namesThatCollideInTheHashAreRefused_data()
    {
        QTest::addColumn<QString>("place"); // %1 is the name
        QTest::addColumn<int>("most");      // names of one value that the table takes
        QTest::newRow("ids") << "<g id='%1'/>" << 128;
        QTest::newRow("xml:ids") << "<rect xml:id='%1'/>" << 128;
        QTest::newRow("paint servers") << "<linearGradient id='%1'/>" << 128;
        QTest::newRow("font families") << "<font><font-face font-family='%1'/></font>" << 128;
        QTest::newRow("font names") << "<font><font-face-name name='%1'/></font>" << 128;
        QTest::newRow("entities") << "<!ENTITY %1 'x'>" << 16;
        QTest::newRow("external entities") << "<!ENTITY %1 SYSTEM 'x.xml'>" << 16;
        QTest::newRow("ids from entities") << "" << 128;
    }

    void namesThatCollideInTheHashAreRefused()
    {
        QFETCH(QString, place);
        QFETCH(int, most);
        const QStringList colliding = tyxtest::collidingNames(1000);
        QVERIFY2(!colliding.isEmpty(), "Neither set of names collides in this Qt");
        const auto file = [&](const QStringList& names) {
            return place.isEmpty() ? namingThroughEntities(names) : naming(names, place);
        };
        // The name one too many is on the line after its number.
        const QString fault = QString("more than %1 names of the same hash value").arg(most);
        const QString reason = place.startsWith("<!")
                                   ? QString("By line %1, the DTD declares %2.").arg(most + 2).arg(fault)
                                   : QString("The drawing has %2. (line %1)").arg(most + 2).arg(fault);

        QCOMPARE(refusal(file(colliding)), reason);
        QCOMPARE(refusal(file(colliding.mid(0, most))), QString());
        QCOMPARE(refusal(file(tyxtest::plainNames(colliding))), QString());
        QStringList again;
        while (again.size() < colliding.size())
            again << colliding[again.size() % most];
        QCOMPARE(refusal(file(again)), QString());
    }

    /// Names that a table of 4,099 buckets, as tables of 2,054 to 4,099 names have, keeps in one, after plain
    /// names that it keeps in others: of distinct hash values, or as many of one value as may share it and
    /// the rest of distinct values.
    void namesThatOneBucketHoldsAreRefused_data()
    {
        QTest::addColumn<QString>("place"); // %1 is the name
        QTest::addColumn<int>("mostOfOneValue");
        QTest::addColumn<bool>("sharing"); // whether that many of the bucket's names share one value
        for (const bool sharing : {false, true}) {
            const auto row = [&](const char* name, const char* place, int most) {
                QTest::addRow("%s%s", name, sharing ? ", some of one value" : "")
                    << QString(place) << most << sharing;
            };
            row("ids", "<g id='%1'/>", 128);
            row("paint servers", "<linearGradient id='%1'/>", 128);
            row("font families", "<font><font-face font-family='%1'/></font>", 128);
            row("entities", "<!ENTITY %1 'x'>", 16);
            row("ids from entities", "", 128);
        }
    }

    void namesThatOneBucketHoldsAreRefused()
    {
        QFETCH(QString, place);
        QFETCH(int, mostOfOneValue);
        QFETCH(bool, sharing);
        const uint buckets = 4099;
        // As many as may share a value, and 16 more than 4 times the average of 3,000 names in 4,099 buckets.
        const int most = mostOfOneValue + 16 + 2;
        const QStringList oneValue = sharing ? tyxtest::collidingNames(mostOfOneValue) : QStringList();
        const QStringList crowding =
            oneValue + tyxtest::namesOfOneBucket(most + 1 - int(oneValue.size()), buckets, oneValue);
        QVERIFY2(crowding.size() == most + 1, "Qt's hash is of neither form");
        const uint bucket = tyxtest::bucketOf(crowding[0], buckets);
        QStringList names;
        for (const QString& name : tyxtest::plainNames(QVector<QString>(3000, "n0000").toList())) {
            if (names.size() < 3000 - crowding.size() && tyxtest::bucketOf(name, buckets) != bucket)
                names << name;
        }
        const auto file = [&](const QStringList& names) {
            return place.isEmpty() ? namingThroughEntities(names) : naming(names, place);
        };
        // The last name is on line 3001.
        const QString fault =
            QString("more than %1 names that a hash table of 4099 buckets keeps in one").arg(most);
        const QString reason = place.startsWith("<!") ? "By line 3001, the DTD declares " + fault + "."
                                                      : "The drawing has " + fault + ". (line 3001)";

        QCOMPARE(refusal(file(names + crowding)), reason);
        QCOMPARE(refusal(file(names + crowding.mid(0, most))), QString());
    }

    /// What references stand for, how many entities there are and the elements of their text are bounded by
    /// what a file of a few times the size would cost the reader; what the defaults of the DTD add to the
    /// elements counts against the same bound.
    void entitiesAreBoundedByTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        addEntityCosts();
        addDefaultCosts();
    }

    void entitiesAreBoundedByTheFile()
    {
        QFETCH(QByteArray, file);
        QTEST(refusal(file), "reason");
    }

    /// Wherever they stand, and whether read from a file, a pipe or memory.
    void wronglyEncodedBytesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        addWrongEncodings();
    }

    void wronglyEncodedBytesAreRefused()
    {
        QFETCH(QByteArray, file);
        QTEST(refusal(file), "reason");
    }

    /// The bytes of a pipe are counted, not only its characters: in UTF-7, "+A-" is no character at all.
    void anEndlessPipeIsCutOff()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("pipe");
        QCOMPARE(mkfifo(qPrintable(path), 0600), 0);
        std::thread writer([&] {
            QFile pipe(path);
            if (!pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return;
            pipe.write("<?xml version='1.0' encoding='UTF-7'?>");
            const QByteArray nothing = QByteArray("+A-").repeated(65'536);
            while (pipe.write(nothing) == nothing.size()) { // until the load closes the pipe
            }
        });
        QCOMPARE(reasonLoading(path), QString("The file has more than 256000000 bytes."));
        writer.join();
    }

    /// The file is decoded once, and the reader is given those characters and ignores the declaration: had it
    /// decoded them again in the encoding that the declaration names, it would draw other letters.
    void otherEncodingsDrawAsUtf8_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        const QString unicode = QString::fromUtf8("\u00e9\u20ac\u0436\U0001f600");
        const auto declaring = [](const char* encoding) {
            return QString("<?xml version='1.0' encoding='%1'?>\n").arg(encoding);
        };
        const auto row = [&](const char* name, const QByteArray& file, const QString& text = {}) {
            QTest::newRow(name) << file << (text.isEmpty() ? unicode : text);
        };
        row("UTF-8 with a mark", "\xef\xbb\xbf" + letters(unicode));
        row("UTF-8, declared", letters(unicode, "UTF-8", declaring("UTF-8")));
        row("UTF-16LE with a mark", "\xff\xfe" + letters(unicode, "UTF-16LE"));
        row("UTF-16BE with a mark", "\xfe\xff" + letters(unicode, "UTF-16BE"));
        row("UTF-16LE", letters(unicode, "UTF-16LE"));
        row("UTF-16BE", letters(unicode, "UTF-16BE"));
        row("UTF-16BE, declared", letters(unicode, "UTF-16BE", declaring("UTF-16BE")));
        row("UTF-16 with a mark, declared", "\xff\xfe" + letters(unicode, "UTF-16LE", declaring("UTF-16")));
        // Qt writes a character beyond the plane of UTF-16 in UTF-32 with a zero after it.
        const QString basic = unicode.left(3);
        row("UTF-32LE with a mark", QByteArray("\xff\xfe\0\0", 4) + letters(basic, "UTF-32LE"), basic);
        row("UTF-32BE", letters(basic, "UTF-32BE"), basic);
        row("ISO-8859-1, declared", letters("\u00e9", "ISO-8859-1", declaring("ISO-8859-1")), "\u00e9");
        row("windows-1252, declared", letters("\u00e9\u20ac", "windows-1252", declaring("windows-1252")),
            "\u00e9\u20ac");
        row("behind an instruction that names an encoding",
            letters(unicode, "UTF-8", "<?xml-stylesheet encoding='UTF-16'?>"));
        // Read in pieces of 64 KiB, of which the first ends inside the first letter.
        const int firstLetter = int(letters(unicode).indexOf("\xc3\xa9"));
        row("past the first piece",
            letters(unicode, "UTF-8", "<!--" + QString(65'535 - firstLetter - 7, 'x') + "-->"));
    }

    void otherEncodingsDrawAsUtf8()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QCOMPARE(refusal(file), QString());
        const QImage expected = pictureOf(letters(text));
        QVERIFY(expected != pictureOf(letters("e")));
        QCOMPARE(pictureOf(file), expected);
    }

    void filesTooLongForADrawingAreRefused()
    {
        QTemporaryFile large;
        QVERIFY(large.open());
        QVERIFY(large.resize(256'000'001)); // with nothing written
        large.close();
        QCOMPARE(reasonLoading(large.fileName()), QString("The file has more than 256000000 bytes."));
        // A pipe has no size: it is read until there are too many characters.
        QCOMPARE(reasonLoadingPipe(QByteArray(64'000'001, ' ')),
                 QString("The file has more than 64000000 characters."));
    }

    void absurdElementsLeaveTheRestAlone_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::newRow("size") << "<circle r='1e999' stroke='red' stroke-width='1e999'/><rect width='1e99in' "
                                 "height='9' rx='1e99'/>";
        QTest::newRow("transform") << times(12, "<g transform='scale(1e38)'>") +
                                          "<path d='M1 1Q2 3 4 1'/><text>a</text>" + times(12, "</g>");
        QTest::newRow("offset") << "<defs>" + kSquare + "</defs><use href='#0' x='1e30' y='-1e999'/>";
        QTest::newRow("text") << "<text x='1e20' font-size='1e-99'>a<tspan font-size='1e99'>b</tspan></text>"
                                 "<textArea y='-1e99' width='-1e99' height='1e99'>a</textArea>";
        QTest::newRow("glyph") << "<font id='f'><font-face units-per-em='-1e-300'/><glyph d='h9v9'/></font>"
                                  "<text font-family='f' stroke='red'>a</text>";
    }

    void absurdElementsLeaveTheRestAlone()
    {
        QFETCH(QString, elements);
        elements += "<rect x='20' y='30' width='10' height='10'/>";
        QCOMPARE(Drawing(elements).ink(), QRect(20, 30, 10, 10));
        QVERIFY(exercise("<svg>" + elements.toUtf8() + "</svg>"));
    }

    void unusableDashesAreSolid()
    {
        const QString line = "<path d='M0 50H100' stroke='red' stroke-width='4' stroke-dasharray='%1'/>";
        const QImage solid = Drawing(line.arg("none")).picture();
        for (const char* dashes : {"1e-9", "0", "5 -5", "1 1e999"})
            QCOMPARE(Drawing(line.arg(dashes)).picture(), solid);

        const QImage dashed = Drawing(line.arg("8")).picture();
        QVERIFY(dashed != solid);
        QCOMPARE(Drawing(line.arg("8' stroke-dashoffset='1e30")).picture(), dashed);
    }

    void dashesOfOneDrawAreBounded_data()
    {
        QTest::addColumn<QString>("costly"); // 80,000 dashes, out of sight
        const QString pen = " stroke='red' stroke-dasharray='0.005' ";
        const QString line = "<path" + pen + "d='M0 -500h800'/>";
        const QString font = "<font><font-face font-family='f' units-per-em='100'/>"
                             "<glyph unicode='l' d='M0 0h800'/></font>";

        QTest::newRow("shape") << line;
        QTest::newRow("nested svg") << "<svg viewBox='0 0 100 100'>" + line + "</svg>";
        QTest::newRow("text") << "<text" + pen + "y='-500' font-size='100'>l</text>";
        QTest::newRow("SVG font") << font + "<text" + pen +
                                         "y='-500' font-size='100' font-family='f'>l</text>";
    }

    void dashesOfOneDrawAreBounded()
    {
        QFETCH(QString, costly);
        const QString line =
            "<path d='M0 50H100 M0 -500h8e5' stroke='red' stroke-width='4' stroke-dasharray='%1'/>";
        const QImage solid = Drawing(line.arg("none")).picture();
        const QImage dashed = Drawing(line.arg("5")).picture();
        QVERIFY(dashed != solid);

        const auto lineAfter = [&](int uses) {
            return Drawing("<defs><g id='0'>" + costly + "</g></defs>" + times(uses, "<use href='#0'/>") +
                           line.arg("5"));
        };
        QCOMPARE(lineAfter(13).picture(), solid);

        const Drawing within = lineAfter(11);
        QCOMPARE(within.picture(), dashed);
        QCOMPARE(within.picture(), dashed); // each draw starts afresh
    }

    void imagesThatWouldBlockOrFillTheMemory()
    {
        const QTemporaryDir folder;
        QCOMPARE(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
        QImage large(5000, 5000, QImage::Format_Mono);
        large.fill(0);
        QVERIFY(large.save(folder.filePath("large.pbm")));

        QString elements;
        for (const char* name : {"pipe", "large.pbm", "large.pbm"})
            elements += "<image xlink:href='" + folder.filePath(name) + "'/>";
        for (const char* name : {"pipe", "large.pbm"})
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QString("^couldn't create image from .*") + name));
        QCOMPARE(Drawing(elements)->children().size(), 1);
    }

    /// The fuzzer's seeds, and what it has found, checked as the fuzzer checks them.
    void corpus_data()
    {
        QTest::addColumn<QString>("fileName");
        const QFileInfoList files = QDir(TEST_DATA_DIR "/corpus").entryInfoList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QFileInfo& file : files)
            QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }

    void corpus()
    {
        QFETCH(QString, fileName);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        QCOMPARE(readerAgainstScan(contents), QString());
        QVERIFY(exercise(contents));
    }
};

QTEST_MAIN(tst_BadInput)
#include "tst_badinput.moc"
