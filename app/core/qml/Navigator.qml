pragma Singleton
import QtQuick

// The page stack of the frame, reachable from any page without threading it through
// every delegate. AppFrame assigns the stack once.
QtObject {
    property var stack: null

    function push(component, properties) {
        if (stack)
            return stack.push(component, properties || {})
        return null
    }
    function back() {
        if (stack && stack.depth > 1)
            stack.pop()
    }
}
