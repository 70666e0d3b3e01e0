// Reading that never fails: a control shows neutral values while its handle, translator or parent is missing.
.pragma library

// The handle's `translatorType` for the kinds of property that controls tell apart.
var TwoState = 1
var ActionHold = 2
var ActionTrigger = 3
var Integer = 10

// The object's member, or the fallback if there is no object or the member is undefined or NaN.
function member(object, name, fallback) {
    const value = object ? object[name] : undefined
    return value === undefined || Number.isNaN(value) ? fallback : value
}

// The translator of a QObjProperty, or null.
function translator(handle) {
    return (handle && handle.translator) || null
}

// A member of the handle's translator, or the fallback.
function translated(handle, name, fallback) {
    return member(translator(handle), name, fallback)
}

// Writes a member of the handle's translator, if there is one.
function write(handle, name, value) {
    if (translator(handle))
        handle.translator[name] = value
}

function toggle(handle) {
    write(handle, "state", !translated(handle, "state", false))
}

// The lower bound wins if the bounds cross.
function clamp(value, lower, upper) {
    return Math.max(lower, Math.min(value, upper))
}
