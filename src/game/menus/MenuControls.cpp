/*
 * Builds and moves the menu controls. A screen first makes its list with CreateMenuList and fills
 * it with AddMenuButton. It then calls the slide and caret helpers once a frame, each call moving
 * a control one step.
 */
#include "game/menus/MenuControls.hpp"

#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "game/shell/GameImage.hpp"

TVeltoGUIList& CreateMenuList(TVeltoGUI& gui) {
    TVeltoGUIList& list = gui.CreateList();
    list.Name = "GUI2";
    gui.BringToFront(&list);
    return list;
}

TVeltoButton& AddMenuButton(TVeltoGUIList& list, const std::string& image, int x, int y,
                            TGUINotifyEvent onClick) {
    // Taken before the add, so the first button is named "0" and the next "1".
    const std::string name = std::to_string(list.Components().size());
    auto& button = list.Add<TVeltoButton>();
    button.Name = name;
    button.Caption.clear();
    button.TextColor = 0xFF000000u;
    button.CenterCaption = true;
    // Without the picture, the button's size and looks stay as the list gave them.
    if (TImageListItem* picture = GameImage(image)) {
        button.SetWidth(picture->TileWidth());
        button.SetHeight(picture->TileHeight());
        button.SetStateImage(TVeltoGUIComponent::stNormal, picture);
        button.SetStateFrame(TVeltoGUIComponent::stNormal, 0);
        button.SetStateImage(TVeltoGUIComponent::stHover, picture);
        button.SetStateFrame(TVeltoGUIComponent::stHover, 1);
    }
    button.SetX(x);
    button.SetY(y);
    button.OnClick = std::move(onClick);
    return button;
}

void ShowTile(TVeltoGUIComponent& control, const std::string& image, int frame) {
    TImageListItem* picture = GameImage(image);
    if (!picture)
        return;
    control.SetWidth(picture->TileWidth());
    control.SetHeight(picture->TileHeight());
    control.SetStateImage(TVeltoGUIComponent::stNormal, picture);
    control.SetStateFrame(TVeltoGUIComponent::stNormal, frame);
}

void SlideLeft(TVeltoGUIComponent& control, int target, int step) {
    // The step may pass the target: X 100, target 90 and step 25 give 75, and the next call sets
    // 90.
    if (control.X > target)
        control.SetX(control.X - step);
    else if (control.X < target)
        control.SetX(target);
}

void SlideRight(TVeltoGUIComponent& control, int target, int step) {
    if (control.X < target)
        control.SetX(control.X + step);
    else if (control.X > target)
        control.SetX(target);
}

void SlideUp(TVeltoGUIComponent& control, int target, int step) {
    if (control.Y > target)
        control.SetY(control.Y - step);
    else if (control.Y < target)
        control.SetY(target);
}

void StepCaret(TVeltoEdit& edit, int& ticks) {
    edit.CursorPos = edit.TextLength() + 1;
    // 31 is tested first. After a reset the count runs from 1 to 30 with the caret shown, hides it
    // at 31, keeps it hidden through 62, and at 63 shows it and starts again.
    if (ticks % 31 == 0) {
        edit.CursorText.clear();
    } else if (ticks % 63 == 0) {
        edit.CursorText = "_";
        ticks = 0;
    }
    ticks = ticks + 1;
}

void CutLastCharacter(TVeltoEdit& edit) {
    // Empty text is left as it is.
    if (!edit.Text.empty())
        edit.Text.pop_back();
}
