#include "ReaderAgainstScan.h"

#include "svg/parser/MarkupScan.h"
#include "svg/parser/SourceText.h"

#include <QTextCodec>
#include <QXmlStreamReader>

#include <algorithm>

using namespace tyxsvg;

namespace {

/// What an attribute takes in a tag besides its name and value: a space, "=" and two quotes.
constexpr qint64 kAttributeMarkup = 4;

/// What the reader gives of the text, up to the first element of more attributes than the scan allows, and
/// no further than just past `mostCharacters`.
struct Reading
{
    Reading(const QString& text, qint64 mostCharacters)
    {
        QXmlStreamReader reader(text);
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd() && characters <= mostCharacters) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Characters)
                characters += reader.text().size();
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            mostAttributes = std::max(mostAttributes, int(attributes.size()));
            for (const QXmlStreamAttribute& attribute : attributes)
                characters += attribute.qualifiedName().size() + attribute.value().size() + kAttributeMarkup;
            if (attributes.size() > MarkupScan::kMostAttributes) {
                crowdedLine = reader.lineNumber();
                return;
            }
        }
        error = reader.hasError();
        cut = !reader.atEnd();
    }

    qint64 characters = 0; ///< of text, and of attributes as their tags would hold them
    int mostAttributes = 0;
    qint64 crowdedLine = 0; ///< of the element of too many attributes, where the reading stopped
    bool error = false;     ///< whether the reader stopped at one
    bool cut = false;       ///< whether the reading stopped for the characters
};

QString letThrough(const QString& text, const MarkupScan& scan)
{
    const qint64 counted = text.size() + scan.charactersFromEntities() + scan.charactersFromDefaults();
    const Reading reading(text, counted);
    if (reading.crowdedLine > 0) {
        return QStringLiteral(
                   "The reader gives the element on line %1 %2 attributes, which the scan lets through.")
            .arg(reading.crowdedLine)
            .arg(reading.mostAttributes);
    }
    if (reading.characters > counted) {
        return QStringLiteral(
                   "The reader gives more than %1 characters: the file's %2, %3 from entities and %4 "
                   "from defaults.")
            .arg(counted)
            .arg(text.size())
            .arg(scan.charactersFromEntities())
            .arg(scan.charactersFromDefaults());
    }
    return {};
}

/// A file refused for its attributes may hold anything else that the scan would have refused, such as
/// entities that stand for far more than the file: it is read no further than the scan lets a file grow.
QString refusedForAttributes(const QString& text, const MarkupScan& scan)
{
    const qint64 most = text.size() + MarkupScan::mostFromEntities(text.size());
    const Reading reading(text, most);
    if (reading.crowdedLine > 0 || reading.error || reading.cut)
        return {};
    return QStringLiteral("The scan refuses the file: \"%1\", but the reader gives no element more than %2 "
                          "attributes.")
        .arg(scan.refusal())
        .arg(reading.mostAttributes);
}

} // namespace

QString readerAgainstScan(const QByteArray& contents)
{
    const SourceText source = SourceText::read(contents);
    if (!source.refusal.isEmpty())
        return {};
    // A reader given a string encodes it in UTF-8 and decodes that, past any zero.
    QTextCodec* const utf8 = QTextCodec::codecForMib(106);
    if (utf8->toUnicode(utf8->fromUnicode(source.text)) != source.text)
        return QStringLiteral("The reader would see other characters than the scan.");
    const MarkupScan scan(source.text);
    if (scan.refusal().isEmpty())
        return letThrough(source.text, scan);
    if (isRefusedForAttributes(scan.refusal()))
        return refusedForAttributes(source.text, scan);
    return {};
}

bool isRefusedForAttributes(const QString& refusal)
{
    return refusal.endsWith(QStringLiteral("has more than %1 attributes.").arg(MarkupScan::kMostAttributes));
}
