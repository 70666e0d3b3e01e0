import QtQuick 2.12

// Lies beside a row of a TYXTouchList and is uncovered when the row is swiped aside. A long swipe commits on
// release; a short one leaves a button that commits when tapped. A confirmation then covers the row a moment.
//
//     TYXTouchListDelegate {
//         swipeLeftAction: TYXTouchListSwipeAction {
//             color: "firebrick"; text: "Delete"; doneText: "Deleted"
//             onCommit: takes.remove(index)
//         }
//     }
//
// The list moves the row, which is this item's parent, and sets `state` to the SwipeActionState... values.
Rectangle {
    id: action

    // Whether the action can commit now. If not, it shows invalidHint in place of its button.
    property bool valid: true
    property string invalidHint
    // The caption of the button.
    property alias text: button.text
    property color textColor: "white"
    property font textFont
    // Shown over the row after a commit.
    property alias doneText: confirmationText.text
    // Optional: function (callback) that is asked before a commit and answers, at once or later, with
    // callback(true) or callback(false). An answer that comes after the action has moved on is ignored.
    property var preCommitFunc: null
    // Shown while a release would commit.
    property string commitHint: "Release to accept"
    property alias commitHintFont: hint.font
    property alias commitHintColor: hint.color
    // How far the row must be swiped for a release to commit.
    property real commitDistance: buttonWidth + 100
    property real buttonWidth: 200
    readonly property bool buttonPressed: buttonArea.pressed
    // In milliseconds.
    property int transitionDurations: 250
    property int doneTextDuration: 700
    // An animation is running.
    readonly property bool busy: internal.isCommitAnimationRunning || slideBack.running || showButton.running
    // Set by the row: a swipe to the left uncovers this action.
    property bool isLeftAction
    readonly property real xMultiplier: isLeftAction ? 1 : -1

    // The action is to be carried out.
    signal commit()
    // The confirmation has gone and the action is reset.
    signal commitAnimated()

    // Puts the row back at once.
    function abort() {
        if (parent && parent.x !== 0) {
            if (state === SwipeActionStateInactive)
                state = SwipeActionStateActive
            parent.x = 0
        }
        state = SwipeActionStateInactive
    }

    function prepareForActivation() {
        internal.restoreLook()
        visible = false
        state = SwipeActionStateInactive
    }

    function preCommit() {
        if (!preCommitFunc)
            return
        // A plain object, which the callback can still read when the action no longer exists.
        internal.closeQuestion()
        var question = { isOpen: true }
        internal.question = question
        preCommitFunc(function (success) {
            if (!question.isOpen)
                return
            if (success)
                action.state = SwipeActionStateCommitted
            else
                action.abort()
        })
    }

    // Shows the confirmation without commit(), for something that was done elsewhere.
    function forceCommitMessage(animate) {
        internal.commitMessageForced = true
        internal.disableAnimation = !animate
        state = SwipeActionStateActive
        state = SwipeActionStateCommitted
        internal.disableAnimation = false
        internal.commitMessageForced = false
    }

    objectName: "TYXTouchListSwipeAction"
    x: width * xMultiplier
    z: (parent ? parent.z : 0) + 10
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false
    state: SwipeActionStateInactive

    onEnabledChanged: {
        if (enabled)
            return
        if (visible)
            state = SwipeActionStateInactive
        else
            prepareForActivation()
    }
    onValidChanged: {
        if (state === SwipeActionStateShowsButton)
            state = SwipeActionStateInactive
    }
    Component.onDestruction: internal.closeQuestion()

    states: [
        State {
            name: SwipeActionStateInactive
            StateChangeScript { name: "reset"; script: internal.deactivate() }
        },
        State {
            name: SwipeActionStateActive
            StateChangeScript { script: internal.activate() }
        },
        State {
            name: SwipeActionStateShowsButton
            StateChangeScript { script: internal.uncoverButton() }
        },
        State {
            name: SwipeActionStateReadyToCommit
            StateChangeScript { script: internal.activate() }
        },
        State {
            name: SwipeActionStatePreCommit
            StateChangeScript { name: "precommit"; script: internal.askToCommit() }
        },
        State {
            name: SwipeActionStateCommitted
            StateChangeScript { name: "commit"; script: internal.carryOut() }
        }
    ]

    // Qt lets a state's script change the state only after a transition that has already finished. The scripts
    // need that, and so does a commit() handler that gets the row recycled. Hence this one is empty, and the
    // scripts start the animations.
    transitions: Transition {}

    Text {
        id: hint

        readonly property real margin: 30

        x: !action.valid ? margin : action.isLeftAction ? button.width : 0
        width: action.width - (action.valid ? button.width : 2 * margin)
        height: action.height
        horizontalAlignment: action.isLeftAction ? Text.AlignLeft : Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: action.valid ? action.commitHint : action.invalidHint
        color: "white"
        font: button.font
        opacity: action.state === SwipeActionStateReadyToCommit || !action.valid ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: internal.effectiveTransitionDurations }
        }
    }

    Text {
        id: button
        x: action.isLeftAction ? 0 : action.width - width
        width: action.buttonWidth
        height: action.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: action.textColor
        font: action.textFont
        visible: action.valid

        MouseArea {
            id: buttonArea
            anchors.fill: parent
            enabled: action.state === SwipeActionStateShowsButton
            onClicked: action.state = SwipeActionStatePreCommit
        }
    }

    // Exactly over the row.
    Rectangle {
        id: confirmation
        x: -width * action.xMultiplier
        width: action.width
        height: action.height
        color: action.color
        visible: false

        Text {
            id: confirmationText
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: action.textColor
            font: action.textFont
            opacity: 0
        }
    }

    NumberAnimation {
        id: showButton
        target: action.parent
        property: "x"
        to: -action.buttonWidth * action.xMultiplier
        duration: internal.effectiveTransitionDurations
        easing.type: Easing.OutQuart
    }

    SequentialAnimation {
        id: slideBack

        NumberAnimation {
            target: action.parent
            property: "x"
            to: 0
            duration: internal.effectiveTransitionDurations
            easing.type: Easing.OutQuart
        }
        ScriptAction { script: action.prepareForActivation() }
    }

    // The durations are assigned, not bound: a change restarts an animation that has only just begun.
    SequentialAnimation {
        id: confirm

        ParallelAnimation {
            NumberAnimation { id: fadeButton; target: button; property: "opacity"; to: 0 }
            NumberAnimation {
                id: slideOut
                target: action.parent
                property: "x"
                to: -action.width * action.xMultiplier
                easing.type: Easing.InOutQuart
            }
        }
        ScriptAction { script: internal.coverRow() }
        NumberAnimation { id: fadeInText; target: confirmationText; property: "opacity"; to: 1 }
        PauseAnimation { duration: action.doneTextDuration }
        ScriptAction { script: action.state = SwipeActionStateInactive }
    }

    SequentialAnimation {
        id: fadeOut

        NumberAnimation {
            target: confirmation
            property: "opacity"
            to: 0
            duration: internal.effectiveTransitionDurations
        }
        ScriptAction {
            script: {
                action.prepareForActivation()
                internal.isCommitAnimationRunning = false
            }
        }
    }

    QtObject {
        id: internal

        property bool isCommitAnimationRunning: false
        property bool disableAnimation: false
        readonly property int effectiveTransitionDurations: disableAnimation ? 0 : action.transitionDurations
        property bool commitMessageForced: false
        // The action has left INACTIVE since it was last there.
        property bool isOpen: false
        // What preCommitFunc was last asked.
        property var question: null
        readonly property bool rowIsSwiping: action.parent !== null && action.parent.isSwiping === true

        onIsCommitAnimationRunningChanged: {
            if (!isCommitAnimationRunning)
                action.commitAnimated()
        }
        // The finger has taken the row again, perhaps to the other side.
        onRowIsSwipingChanged: {
            if (rowIsSwiping && slideBack.running) {
                slideBack.stop()
                action.prepareForActivation()
            }
        }

        function closeQuestion() {
            if (question)
                question.isOpen = false
        }

        function restoreLook() {
            confirmationText.opacity = 0
            confirmation.visible = false
            confirmation.opacity = 1
            button.opacity = 1
            action.opacity = 1
        }

        function leavePreviousState() {
            closeQuestion()
            showButton.stop()
            slideBack.stop()
            confirm.stop()
            fadeOut.stop()
        }

        function deactivate() {
            leavePreviousState()
            var wasOpen = isOpen
            isOpen = false
            if (isCommitAnimationRunning) {
                if (action.parent)
                    action.parent.x = 0
                fadeOut.start()
            } else if (wasOpen && action.parent) {
                slideBack.start()
            } else {
                action.prepareForActivation()
            }
        }

        // False if a handler of commitAnimated() has changed the state again.
        function activate() {
            var entered = action.state
            leavePreviousState()
            isOpen = true
            restoreLook()
            action.visible = true
            isCommitAnimationRunning = false
            return action.state === entered
        }

        function uncoverButton() {
            if (activate())
                showButton.start()
        }

        function askToCommit() {
            if (!activate())
                return
            if (action.preCommitFunc)
                action.preCommit()
            else
                action.state = SwipeActionStateCommitted
        }

        function carryOut() {
            if (!activate())
                return
            fadeButton.duration = slideOut.duration = commitMessageForced ? 0 : effectiveTransitionDurations
            fadeInText.duration = effectiveTransitionDurations
            isCommitAnimationRunning = true
            confirm.start()
            if (!commitMessageForced)
                action.commit()
        }

        function coverRow() {
            confirmation.visible = true
            if (action.parent)
                action.parent.x = 0
        }
    }
}
