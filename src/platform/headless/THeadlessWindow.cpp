/*
 * Keeps the cursor position and passes messages straight to the dispatcher, moving the cursor to a
 * mouse message's point first.
 */
#include "platform/headless/THeadlessWindow.hpp"

void THeadlessWindow::CursorPos(int& x, int& y) const {
    x = m_cursorX;
    y = m_cursorY;
}

void THeadlessWindow::MoveCursor(int x, int y) {
    m_cursorX = x;
    m_cursorY = y;
}

void THeadlessWindow::SendMessage(const TWindowMessage& message) {
    using K = TWindowMessage::TKind;
    // Moving first lets handlers and hooks that call CursorPos see where the mouse message
    // happened.
    if (message.Kind == K::MouseMove || message.Kind == K::MouseButton || message.Kind == K::MouseDoubleClick)
        MoveCursor(message.X, message.Y);
    m_dispatcher.Deliver(message);
}

void THeadlessWindow::WarpCursor(int x, int y) {
    TWindowMessage move;
    move.Kind = TWindowMessage::TKind::MouseMove;
    move.X = x;
    move.Y = y;
    SendMessage(move);
}
