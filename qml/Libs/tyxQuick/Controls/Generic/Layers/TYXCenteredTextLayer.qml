import QtQuick 2.12

// A TYXTextLayer whose text is centred.
TYXTextLayer {
    horizontalAlignment: Text.AlignHCenter
}
