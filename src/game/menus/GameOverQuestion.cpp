#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUIList.hpp"
#include "game/menus/MenuControls.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/TForm1.hpp"

// The game-over screen's name entry and its question whether to send the score. The edit box waits
// hidden under the score picture; once the picture has settled it takes the keys until Enter comes
// with a name, then the screen turns into the yes/no question whose buttons lead back to the menus.

void TForm1::BuildGameOverQuestion() {
    BuildQuestionButtons(true, &TForm1::GameOverSendScore, &TForm1::GameOverToMenu);

    // The edit box takes its black text colour from the font it is made with.
    VeltoBitmapFont1->SetRed(0);
    VeltoBitmapFont1->SetGreen(0);
    VeltoBitmapFont1->SetBlue(0);
    EditBox = &GUIList->Add<TVeltoEdit>();
    EditBox->Name = "NameEdit";
    ShowTile(*EditBox, "editname", 0);
    EditBox->MaxLength = 12;
    EditBox->SetX(268);
    EditBox->SetY(388);
    EditBox->TextMargin = 3;
    // Until the caret first blinks.
    EditBox->CursorText = ".";
    // Entering the screen has already cut the settings file's "%" padding off the name.
    EditBox->Text = Game.PlayerName;
    EditBox->Visible = false;
    // The face the name is typed in: every character from space to tilde.
    VeltoBitmapFont1->CreateFromSystemFont("DS Crystal", TVeltoBitmapFont::DefaultCharacters(), 20, 0);
}

void TForm1::OpenGameOverQuestion() {
    if (EditBox) {
        EditBox->Visible = true;
        // A click is what gives an edit box the keys.
        EditBox->Click();
    }
    Game.NameEntryActive = true;
}

// One frame of the name entry. An Enter that finds no name stays in KeyPressed, so the entry closes
// on the frame in which the first character arrives.
void TForm1::GameOverQuestionStep() {
    if (!EditBox)
        return;
    StepCaret(*EditBox, Game.CaretTicks);
    // The caret stands past the end, where the edit box's own Backspace finds nothing to remove.
    if (Game.KeyPressed[VK::Back]) {
        Game.KeyPressed[VK::Back] = false;
        CutLastCharacter(*EditBox);
    }
    if (Game.KeyPressed[VK::Return] && !EditBox->Text.empty()) {
        Game.KeyPressed[VK::Return] = false;
        Game.NameEntryActive = false;
        Game.PlayerName = EditBox->Text;
        EditBox->KillFocus();
        for (TVeltoButton* button : {Button1, Button2}) {
            if (button)
                button->Visible = true;
        }
        EditBox->Visible = false;
        if (Game.Cursor)
            Game.Cursor->Visible = true;
        if (MenuScreen) {
            if (TImageListItem* question = GameImage("scr_send"))
                MenuScreen->SetImage(question);
            MenuScreen->SetName("yourscoreis");
        }
    }
}

void TForm1::FreeGameOverQuestion() {
    FreeGUIList();
}
