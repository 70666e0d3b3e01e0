import tyxQuick 1.0

TYXTouchDropZone {
    width: 100
    height: 100
    onDragEntered: root.note(objectName + ".entered", info, handle)
    onDragMoved: root.note(objectName + ".moved", info, handle)
    onDragExited: root.note(objectName + ".exited", info, handle)
    onDrop: root.note(objectName + ".drop", info, handle)
}
