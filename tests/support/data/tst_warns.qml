import QtTest 1.2

TestCase {
    function test_passesButWarns() {
        console.warn("nobody expected this")
    }
}
