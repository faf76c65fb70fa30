/*
 * Connects the main form to its settings file and screen mode. A failed save is always written to
 * standard error. A message box is shown only while m_saveFailureShown is unset. LoadConfig and
 * SaveConfig reach the form through Game.Form1.
 */
#include <iostream>
#include <string>

#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/SettingsFile.hpp"
#include "game/shell/TForm1.hpp"

void TForm1::SaveSettings() {
    std::string message;
    if (!Settings.Save(Game, message))
        TellSaveFailure(message, true);
}

void TForm1::SaveSettingChanges(bool atExit) {
    std::string message;
    // At exit the failure goes only to standard error, with no box.
    if (!Settings.SaveChanges(Game, message))
        TellSaveFailure(message, !atExit);
}

void TForm1::TellSaveFailure(const std::string& message, bool showBox) {
    std::cerr << "Zarnix: " << message << '\n';
    if (showBox && !m_saveFailureShown) {
        m_saveFailureShown = true;
        Host().App->MessageBox(message, "Settings not saved", TMsgButtons::OK, TMsgIcon::Warning);
    }
}

void TForm1::UseScreenModeForThisRun(bool fullScreen) {
    // ToggleFullScreen flips the mode, so it is called only when the wanted mode differs from the
    // applied one.
    if (Game.FullScreenApplied != fullScreen)
        VeltoScreen1->ToggleFullScreen();
    Game.FullScreenApplied = fullScreen;
}

void LoadConfig() {
    if (Game.Form1->Settings.Load(Game))
        Game.Form1->VeltoScreen1->ToggleFullScreen();
}

void SaveConfig() {
    Game.Form1->SaveSettings();
}
