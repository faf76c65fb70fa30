#include "platform/headless/THeadlessWindow.hpp"

void THeadlessWindow::CursorPos(int& x, int& y) const {
    x = m_cursorX;
    y = m_cursorY;
}

void THeadlessWindow::MoveCursor(int x, int y) {
    m_cursorX = x;
    m_cursorY = y;
}
