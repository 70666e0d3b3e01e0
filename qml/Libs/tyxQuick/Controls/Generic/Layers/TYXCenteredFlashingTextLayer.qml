import QtQuick 2.12

// A TYXFlashingTextLayer whose text is centred.
TYXFlashingTextLayer {
    horizontalAlignment: Text.AlignHCenter
}
