#pragma once

// Thrown by the headless application's Halt instead of ending the process, so that a test can check
// a fatal exit and its code.
// WARNING: deliberately not a std::exception: the message loop and the timers hand std::exceptions
// to the exception handler and go on, but a halt must leave every loop.
class THaltException {
public:
    explicit THaltException(int exitCode) : m_exitCode(exitCode) {}
    int ExitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};
