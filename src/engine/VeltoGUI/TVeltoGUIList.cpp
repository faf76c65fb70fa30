#include "engine/VeltoGUI/TVeltoGUIList.hpp"

#include <algorithm>

#include "engine/VeltoGUI/TVeltoGUI.hpp"

TVeltoGUIList::~TVeltoGUIList() {
    // Last control first, so that the ones still in the list stay valid while another goes.
    while (!m_components.empty())
        m_components.pop_back();
}

void TVeltoGUIList::Add(std::unique_ptr<TVeltoGUIComponent> control) {
    if (control && &control->List == this)
        m_components.push_back(std::move(control));
}

void TVeltoGUIList::BringToFront(TVeltoGUIComponent& control) {
    const auto it = std::find_if(
        m_components.begin(), m_components.end(),
        [&control](const std::unique_ptr<TVeltoGUIComponent>& c) { return c.get() == &control; });
    if (it != m_components.end())
        std::rotate(it, it + 1, m_components.end());
}

// The events raised here may free controls, or this very list; the walk goes by ID over a copy and
// asks the GUI before each control whether it still exists.
void TVeltoGUIList::UpdateHover() {
    if (!Enabled || !Visible)
        return;
    std::vector<int> ids;
    for (const std::unique_ptr<TVeltoGUIComponent>& c : m_components)
        ids.push_back(c->ID);
    TVeltoGUI& gui = m_gui;
    for (int id : ids) {
        TVeltoGUIComponent* c = gui.Control(id);
        if (!c || !c->Visible || !c->Enabled)
            continue;
        const int x = gui.Mouse.MouseX;
        const int y = gui.Mouse.MouseY;
        if (x >= c->X && x <= c->X + c->Width && y >= c->Y && y <= c->Y + c->Height) {
            gui.Mouse.HoverID = id;
            c->MouseMove();
            c = gui.Control(id);
            if (c && gui.PrevMouse.HoverID != id)
                c->MouseEnter();
        } else if (gui.PrevMouse.HoverID == id) {
            c->MouseLeave();
        }
    }
}

void TVeltoGUIList::Paint() {
    if (!Visible)
        return;
    for (const std::unique_ptr<TVeltoGUIComponent>& c : m_components) {
        if (c->Visible)
            c->Paint();
    }
}
