import QtQuick 2.12
import "Basic"

// Shows the value as a frame of a film strip. The loaded item offers `currentFrame` and `totalFrameCount`; the
// value 1 asks for the frame `totalFrameCount` itself.
//
//     TYXAnimatedImageKnobLayer { content: filmStrip }
TYXBasicKnobLayer {
    function updateKnobState(value) {
        if (item)
            item.currentFrame = Math.trunc(value * item.totalFrameCount)
    }

    objectName: "TYXAnimatedImageKnobLayer"
}
