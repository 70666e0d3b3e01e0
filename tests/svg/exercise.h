#pragma once

#include <QByteArray>

/// Does with the bytes all that a host would: loads them, asks for the view box, and draws. This is what the
/// fuzzer runs and what the corpus is replayed through. False if they are not a drawing.
bool exercise(const QByteArray& contents);
