#pragma once

#include <QByteArray>
#include <QString>

/// Holds the XML reader to what the look-over of the markup made of a file. What the scan lets through, the
/// reader must read as the scan saw it: the same characters, no element of more attributes than the scan
/// allows, and no more characters than the file's own and those that the scan counted from entities and
/// defaults, with each attribute counted as it would be written out in its tag. What the scan refuses for an
/// element of too many attributes, the reader must give an element that many, unless it stops at an error.
/// Empty if they agree; otherwise what they disagree on.
QString readerAgainstScan(const QByteArray& contents);

/// Whether the scan's refusal is for an element of too many attributes, in the file or in an entity's text.
bool isRefusedForAttributes(const QString& refusal);
