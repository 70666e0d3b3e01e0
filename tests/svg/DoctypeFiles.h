#pragma once

#include <QByteArray>

/// Writes SVG files whose internal subset declares entities and defines the attributes of elements in any
/// order, for the look-over of the markup to be held against the XML reader. The entities refer to each
/// other ahead and behind, in chains that grow to the longest text a reference may stand for, with
/// character references and rings of entities that nothing expands; some hold elements. The lists give
/// plain and prefixed elements #FIXED, #IMPLIED, #REQUIRED, empty and repeated definitions, literals that
/// refer to entities declared before or after them, and defaults that declare namespaces. The bodies give or
/// lack the defaulted attributes, in runs of bare elements, through entities, and in elements whose own
/// attributes and defaults come to about as many as an element may have. A file is the same for the same
/// seed, and well-formed but for the few mistakes asked for.
class DoctypeFiles
{
public:
    struct Knobs
    {
        int mostBytes = 4096;        ///< of a file, in UTF-8
        int mostEntities = 40;       ///< that the DTD declares
        int mostDefinitions = 100;   ///< of attributes, in all the lists together
        int longestEntity = 4096;    ///< the characters that a reference stands for, unless by mistake
        int crowdedAttributes = 100; ///< what the attributes of a crowded element come to, give or take a few
        /// In a thousand values that refer to entities, those that may refer to one whose text holds
        /// elements, which the reader takes for characters there.
        int markupInValues = 40;
        int mistakes =
            50; ///< in a thousand files, those that do one thing that the reader or the scan refuses
    };

    DoctypeFiles();
    explicit DoctypeFiles(const Knobs& knobs);

    QByteArray file(quint32 seed) const;

private:
    Knobs m_knobs;
};
