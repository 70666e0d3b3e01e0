import QtQuick 2.12
import tyxQuick 1.0

Item {
    width: 200
    height: 200

    function open(parentItem, modality) {
        var item = content.createObject(parentItem)
        if (modality)
            tyxQuickRoot.openDialog(item, modality)
        else
            tyxQuickRoot.openDialog(item)
    }

    // What a host makes its dialogs in, and takes away with them: a page, say.
    Item {
        id: page
    }

    Rectangle {
        id: layered

        signal close()

        width: 40
        height: 40
        color: "red"
        layer.enabled: true
    }

    Component {
        id: content

        MouseArea {
            signal close()
            signal closeAll()

            objectName: "content"
            width: 120.9
            height: 80.9
            onCloseAll: tyxQuickRoot.closeDialogs()
        }
    }
}
