// The names under which a layer's content offers its looks: "up" is the component `up` or the colour `upColor`.
.pragma library

var steadyLooks = { Up: "up", Down: "down", HoverOnUp: "upHover", HoverOnDown: "downHover", Inactive: "inactive" }
var looksBetweenFlashes = { Up: "up", Down: "down", HoverOnUp: "up", HoverOnDown: "down" }

// Both functions give undefined where the look is to stay as it is.
function forState(buttonState) {
    return steadyLooks[buttonState]
}

function forFlashState(flashState, buttonState) {
    return flashState === "Flashing" ? "flash" : looksBetweenFlashes[buttonState]
}
