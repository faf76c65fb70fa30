#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/VeltoGUI/TVeltoGUIComponent.hpp"

class TVeltoGUI;

// The controls of one screen, in drawing order. Made by TVeltoGUI::CreateList and owned by the GUI;
// owns its controls and frees them with itself.
class TVeltoGUIList {
public:
    // Use TVeltoGUI::CreateList, which appends the list to the GUI's Lists.
    explicit TVeltoGUIList(TVeltoGUI& gui) : m_gui(gui) {}
    virtual ~TVeltoGUIList();
    TVeltoGUIList(const TVeltoGUIList&) = delete;
    TVeltoGUIList& operator=(const TVeltoGUIList&) = delete;

    // Makes a control of type T (TVeltoButton, TVeltoEdit) at the end of the list and returns it.
    template <class T>
    T& Add() {
        static_assert(std::is_base_of_v<TVeltoGUIComponent, T>);
        auto control = std::make_unique<T>(*this);
        T& made = *control;
        Add(std::move(control));
        return made;
    }
    // Appends a control made for this list.
    void Add(std::unique_ptr<TVeltoGUIComponent> control);
    // Moves a control of this list to its end (drawn last, hovered first).
    void BringToFront(TVeltoGUIComponent& control);

    // Hover test after a mouse move, while the list is Enabled and Visible: each Visible and Enabled
    // control that contains the mouse (edges included) becomes the GUI's HoverID and gets MouseMove,
    // and MouseEnter when it was not hovered before; one that the mouse left gets MouseLeave.
    void UpdateHover();
    // Draws each Visible control in order, while the list is Visible.
    virtual void Paint();

    TVeltoGUI& GUI() const { return m_gui; }
    const std::vector<std::unique_ptr<TVeltoGUIComponent>>& Components() const { return m_components; }

    std::string Name;
    // The controls get hover and keys only while set.
    bool Enabled = true;
    // The list is drawn and hovered only while set.
    bool Visible = true;

private:
    TVeltoGUI& m_gui;
    std::vector<std::unique_ptr<TVeltoGUIComponent>> m_components;
};
