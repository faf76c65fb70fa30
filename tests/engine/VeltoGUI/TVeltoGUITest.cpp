/*
 * Exercises how TVeltoGUI handles window input. The rig posts mouse, key and character messages
 * through the headless application, and the GUI's message hook turns them into hover, press,
 * click, focus and key events on controls in its lists, which Watch records in order. Mouse state
 * lives in Mouse (HoverID, PressedID, FocusID, position and button flags) and PrevMouse. Further
 * tests cover leaving close-together mouse moves to the form, freeing lists from inside handlers,
 * scaling window positions to the 800 x 600 screen, and hooking and unhooking alongside the
 * screen's device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUITestRig.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "platform/common/TWindowDispatcher.hpp"

namespace {

class VeltoGUI : public ::testing::Test {
protected:
    // Records the events of a control as "<name> <event>".
    void Watch(TVeltoGUIComponent& c, const std::string& name) {
        c.OnClick = [this, name](TVeltoGUIComponent&) { log.push_back(name + " click"); };
        c.OnDblClick = [this, name](TVeltoGUIComponent&) { log.push_back(name + " dblclick"); };
        c.OnMouseEnter = [this, name](TVeltoGUIComponent&) { log.push_back(name + " enter"); };
        c.OnMouseLeave = [this, name](TVeltoGUIComponent&) { log.push_back(name + " leave"); };
        // The down entry records the button as an integer (0 for left, 1 for right in the
        // expectations) and the position; the up entry records only the button.
        c.OnMouseDown = [this, name](TVeltoGUI&, TMouseButton b, const TShiftState&, int x, int y) {
            log.push_back(name + " down " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) +
                          "," + std::to_string(y));
        };
        c.OnMouseUp = [this, name](TVeltoGUI&, TMouseButton b, const TShiftState&, int, int) {
            log.push_back(name + " up " + std::to_string(static_cast<int>(b)));
        };
        c.OnKey = [this, name](TVeltoGUIComponent&, int& key, const TShiftState&) {
            log.push_back(name + " key " + std::to_string(key));
        };
    }

    TGUITestRig rig;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(VeltoGUI, StartsWithNoHoverNoFocusAndTheFirstID) {
    TVeltoGUI gui(&rig.Form);
    EXPECT_EQ(gui.Mouse.HoverID, -1);
    // A new GUI starts with HoverID -1, whereas later tests use 0 for "over nothing". Slot 0 of
    // the control table holds a null entry, so the first real ID is 1.
    EXPECT_EQ(gui.Mouse.FocusID, 0);
    EXPECT_EQ(gui.NextID(), 1);
    EXPECT_EQ(gui.ControlCount(), 1);
    EXPECT_EQ(gui.Control(0), nullptr);
    EXPECT_FALSE(gui.Hooked());
}

TEST_F(VeltoGUI, AClickNeedsTheLeftButtonDownAndUpOverTheSameControl) {
    TVeltoButton& a = rig.AddButton(100, 100);
    TVeltoButton& b = rig.AddButton(200, 100);
    Watch(a, "a");
    Watch(b, "b");

    rig.Click(105, 105);
    // The press carries the move onto the button, so enter comes before down. A release over the
    // same control yields click and no up entry.
    EXPECT_EQ(log, (Log{"a enter", "a down 0 105,105", "a click"}));

    // Pressed on a, released on b: neither is clicked; b hears the release instead.
    log.clear();
    rig.Button(true, 105, 105);
    rig.Button(false, 205, 105);
    EXPECT_EQ(log, (Log{"a down 0 105,105", "a leave", "b enter", "b up 0"}));
    // PressedID returns to -1 after a left release whether or not it clicked.
    EXPECT_EQ(rig.GUI->Mouse.PressedID, -1);

    // The right button never clicks.
    log.clear();
    rig.Button(true, 205, 105, TMouseButton::Right);
    rig.Button(false, 205, 105, TMouseButton::Right);
    // The right button logs both down and up, because no click takes the place of its release.
    EXPECT_EQ(log, (Log{"b down 1 205,105", "b up 1"}));
}

TEST_F(VeltoGUI, ADoubleClickIsOneClickAndADoubleClick) {
    TVeltoButton& a = rig.AddButton(100, 100);
    Watch(a, "a");
    rig.Click(105, 105);
    rig.App.PostDoubleClick(TMouseButton::Left, 105, 105);
    rig.Button(false, 105, 105);
    // The double-click message raises dblclick without a second down. The release that follows is
    // logged as up rather than as another click, and LeftDown is clear afterwards.
    EXPECT_EQ(log, (Log{"a enter", "a down 0 105,105", "a click", "a dblclick", "a up 0"}));
    EXPECT_FALSE(rig.GUI->Mouse.LeftDown);
}

TEST_F(VeltoGUI, MovingOffEveryControlSetsHoverZeroAndAClickThenDoesNothing) {
    TVeltoButton& a = rig.AddButton(100, 100);
    Watch(a, "a");
    rig.Move(100, 100);  // the corner counts as inside
    EXPECT_EQ(rig.GUI->Mouse.HoverID, a.ID);
    rig.Move(120, 115);  // so does the far corner (edges included)
    EXPECT_EQ(rig.GUI->Mouse.HoverID, a.ID);
    rig.Move(121, 115);
    // The 20 px wide button spans x 100 to 120, so x 121 is over nothing, and HoverID becomes 0
    // after a leave.
    EXPECT_EQ(rig.GUI->Mouse.HoverID, 0);
    rig.Click(121, 115);
    // A click over empty space raises no event at all.
    EXPECT_EQ(log, (Log{"a enter", "a leave"}));
}

TEST_F(VeltoGUI, LaterListsAndControlsWinTheHoverAndHiddenOrDisabledOnesAreSkipped) {
    TVeltoButton& under = rig.AddButton(100, 100);
    TVeltoButton& over = rig.AddButton(110, 100);
    TVeltoGUIList& top = rig.GUI->CreateList();
    TVeltoButton& topmost = rig.AddButton(115, 100, 20, 15, &top);

    // Hit testing starts from the top. A list created later lies above earlier lists, and within a
    // list later controls lie above earlier ones. Invisible lists and disabled controls or lists
    // are skipped.
    rig.Move(116, 105);
    EXPECT_EQ(rig.GUI->Mouse.HoverID, topmost.ID);
    top.Visible = false;
    rig.Move(117, 105);
    EXPECT_EQ(rig.GUI->Mouse.HoverID, over.ID);
    over.Enabled = false;
    rig.Move(116, 105);
    EXPECT_EQ(rig.GUI->Mouse.HoverID, under.ID);
    over.Enabled = true;
    // BringToFront within the list puts under above over, since both cover x 117.
    rig.List->BringToFront(under);
    rig.Move(117, 105);
    EXPECT_EQ(rig.GUI->Mouse.HoverID, under.ID);
    rig.List->Enabled = false;
    rig.Move(116, 105);
    EXPECT_EQ(rig.GUI->Mouse.HoverID, 0);
    // BringToFront of a list puts it on top again.
    top.Visible = true;
    rig.List->Enabled = true;
    rig.GUI->BringToFront(rig.List);
    // topmost spans x 115 to 135 and under spans x 100 to 120, so at x 117 the list brought to the
    // front wins.
    rig.Move(117, 105);
    EXPECT_EQ(rig.GUI->Mouse.HoverID, under.ID);
}

TEST_F(VeltoGUI, MovesLessThanTenMillisecondsApartGoToTheForm) {
    std::vector<std::string> formLog;
    TWindowEvents events;
    events.MouseMove = [&formLog](int x, int y) {
        formLog.push_back(std::to_string(x) + "," + std::to_string(y));
    };
    rig.App.MainWindow().SetEvents(events);

    rig.Move(10, 10);
    rig.App.PostMouseMove(20, 20);
    // 9 ms after the last taken move, the move to (20, 20) is left to the form's MouseMove, and
    // the GUI's position stays at 10.
    rig.Step(0.009);
    EXPECT_EQ(rig.GUI->Mouse.MouseX, 10);
    rig.App.PostMouseMove(30, 30);
    rig.Step(0.001);  // 10 ms after the last move taken
    EXPECT_EQ(rig.GUI->Mouse.MouseX, 30);
    // The move to (30, 30) comes 10 ms after the last taken move and is taken by the GUI, so only
    // (20, 20) reaches the form.
    EXPECT_EQ(formLog, (std::vector<std::string>{"20,20"}));
}

TEST_F(VeltoGUI, AButtonMessageTakesItsOwnPositionWhenTheLastMoveWasLeftToTheForm) {
    TVeltoButton& a = rig.AddButton(100, 100);
    Watch(a, "a");
    rig.Move(10, 10);
    // The move onto the button comes too soon after the last one and the GUI leaves it; the press
    // there still lands on the button.
    rig.App.PostMouseMove(105, 105);
    rig.App.PostMouseButton(TMouseButton::Left, true, 105, 105);
    rig.App.PostMouseButton(TMouseButton::Left, false, 105, 105);
    // All three messages are handled within one 5 ms step. The move goes to the form, but the
    // press and release carry their own position and still give enter, down and click.
    rig.Step(0.005);
    EXPECT_EQ(log, (Log{"a enter", "a down 0 105,105", "a click"}));
}

TEST_F(VeltoGUI, KeysGoToTheFocusedControlAndKeyDownsGoOnToTheForm) {
    TVeltoButton& a = rig.AddButton(100, 100);
    TVeltoButton& b = rig.AddButton(200, 100);
    Watch(a, "a");
    Watch(b, "b");
    std::vector<int> formKeys;
    TWindowEvents events;
    events.KeyDown = [&formKeys](int vk) { formKeys.push_back(vk); };
    events.Char = [&formKeys](char32_t ch) { formKeys.push_back(-static_cast<int>(ch)); };
    rig.App.MainWindow().SetEvents(events);

    rig.KeyDown(VK::Return);  // FocusID 0: nobody
    rig.GUI->Mouse.FocusID = a.ID;
    rig.KeyDown(VK::Return);
    rig.KeyDown(VK::Space);
    rig.KeyDown('A');
    // Carriage return, space and A typed as characters each raise OnKey with their code, but none
    // of them clicks and none reaches the form.
    rig.Type(std::string("\r \x41"));
    rig.List->Enabled = false;
    // With the list disabled, this Return reaches only the form: it is the fifth form entry and
    // has no key entry in the log.
    rig.KeyDown(VK::Return);
    // Only the Enter and Space key-downs click; typed Enter and Space do not.
    EXPECT_EQ(log, (Log{"a key 13", "a click", "a key 32", "a click", "a key 65", "a key 13", "a key 32",
                        "a key 65"}));
    // Key-downs reach the form as well; characters do not.
    EXPECT_EQ(formKeys, (std::vector<int>{13, 13, 32, 65, 13}));
}

TEST_F(VeltoGUI, AKeyHandlerMayChangeTheKey) {
    TVeltoButton& a = rig.AddButton(100, 100);
    int clicks = 0;
    a.OnClick = [&clicks](TVeltoGUIComponent&) { ++clicks; };
    // OnKey receives the key by reference. X is turned into Return and clicks, while Return itself
    // is turned into 0 and does nothing, which gives one click in total.
    a.OnKey = [](TVeltoGUIComponent&, int& key, const TShiftState&) { key = key == 'X' ? VK::Return : 0; };
    rig.GUI->Mouse.FocusID = a.ID;
    rig.KeyDown(VK::Return);
    rig.KeyDown('X');
    EXPECT_EQ(clicks, 1);
}

TEST_F(VeltoGUI, AFreedControlGetsNoMoreEventsAndNothingNamesIt) {
    TVeltoGUIList& screen = rig.GUI->CreateList();
    TVeltoButton& a = rig.AddButton(100, 100, 20, 15, &screen);
    Watch(a, "a");
    const int id = a.ID;
    rig.GUI->Mouse.FocusID = id;
    rig.Button(true, 105, 105);
    ASSERT_EQ(rig.GUI->Mouse.PressedID, id);
    log.clear();

    // Freeing the list while its button has the focus and is pressed clears every reference to it.
    // HoverID and PrevMouse's HoverID become 0, PressedID and FocusID become -1, and the control's
    // table slot stays as a null entry.
    rig.GUI->FreeList(&screen);
    EXPECT_EQ(rig.GUI->Control(id), nullptr);
    EXPECT_EQ(rig.GUI->ControlCount(), id + 1);  // the entry stays, empty
    EXPECT_EQ(rig.GUI->Mouse.HoverID, 0);
    EXPECT_EQ(rig.GUI->Mouse.PressedID, -1);
    EXPECT_EQ(rig.GUI->Mouse.FocusID, -1);
    EXPECT_EQ(rig.GUI->PrevMouse.HoverID, 0);
    rig.Button(false, 105, 105);
    rig.KeyDown(VK::Return);
    rig.Move(106, 106);
    // After the free, the release, the key and the move produce no log entries.
    EXPECT_TRUE(log.empty());
    // IDs are never given twice.
    EXPECT_EQ(rig.AddButton(0, 0).ID, id + 1);
}

TEST_F(VeltoGUI, HandlersMayFreeTheirOwnScreen) {
    // A menu leaves its screen from a click, a key or a hover and builds the next one.
    TVeltoGUIList* screen = &rig.GUI->CreateList();
    // leave frees the current list and makes an empty one. screen is captured by reference, so the
    // next build adds to the new list.
    auto leave = [this, &screen](TVeltoGUIComponent&) {
        rig.GUI->FreeList(screen);
        screen = &rig.GUI->CreateList();
        log.push_back("left");
    };
    auto build = [&] {
        TVeltoButton& b = rig.AddButton(100, 100, 20, 15, screen);
        TVeltoButton& behind = rig.AddButton(100, 100, 20, 15, screen);
        b.OnClick = leave;
        b.OnMouseEnter = leave;
        // The two buttons overlap on the same rectangle and both leave when entered. The single
        // expected "left" shows that behind receives no enter once the first handler has freed it.
        behind.OnMouseEnter = leave;
        b.OnKey = [leave](TVeltoGUIComponent& c, int&, const TShiftState&) { leave(c); };
        rig.GUI->Mouse.FocusID = b.ID;
    };
    build();
    rig.Move(105, 105);  // the first enter leaves; the second button is gone with it
    EXPECT_EQ(log, (Log{"left"}));
    build();
    rig.KeyDown(VK::Return);  // the key handler leaves; the button must not click afterwards
    EXPECT_EQ(log, (Log{"left", "left"}));
    // The key handler freed the focused button, so FocusID reads -1 afterwards, as after any free.
    EXPECT_EQ(rig.GUI->Mouse.FocusID, -1);
}

namespace {

// A window whose client area differs from the screen's 800 x 600, as a real window may.
class TSizedWindow : public IWindow {
public:
    TSizedWindow(int width, int height) : m_width(width), m_height(height) {}
    void* NativeHandle() const override { return nullptr; }
    int ClientWidth() const override { return m_width; }
    int ClientHeight() const override { return m_height; }
    void SetCaption(const std::string&) override {}
    void ShowSystemCursor(bool) override {}
    void CursorPos(int& x, int& y) const override { x = y = 0; }
    // Events, hooks and messages all go through one TWindowDispatcher, so SendMessage reaches the
    // hook the GUI adds.
    void SetEvents(TWindowEvents events) override { m_dispatcher.SetEvents(std::move(events)); }
    int AddMessageHook(TMessageHook hook) override { return m_dispatcher.AddHook(std::move(hook)); }
    void RemoveMessageHook(int id) override { m_dispatcher.RemoveHook(id); }
    void SendMessage(const TWindowMessage& message) override { m_dispatcher.Deliver(message); }
    void Resize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    // Only X and Y are set; the test expects the GUI to read the message as a mouse move in client
    // coordinates.
    void Move(int x, int y) {
        TWindowMessage m;
        m.X = x;
        m.Y = y;
        SendMessage(m);
    }
    std::size_t Hooks() const { return m_dispatcher.HookCount(); }

private:
    int m_width, m_height;
    TWindowDispatcher m_dispatcher;
};

}  // namespace

TEST_F(VeltoGUI, ClientPositionsAreScaledToTheScreen) {
    TSizedWindow window(1600, 300);
    rig.Screen->SetWindow(&window);
    rig.GUI->Hook();
    EXPECT_EQ(rig.GUI->WindowHandle(), &window);
    EXPECT_EQ(window.Hooks(), 1u);
    // Each factor is the screen size divided by the client size: 800 / 1600 = 0.5 and 600 / 300 =
    // 2. Client (400, 100) therefore becomes (200, 200).
    EXPECT_FLOAT_EQ(rig.GUI->MouseScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(rig.GUI->MouseScaleY(), 2.0f);
    window.Move(400, 100);
    EXPECT_EQ(rig.GUI->Mouse.MouseX, 200);
    EXPECT_EQ(rig.GUI->Mouse.MouseY, 200);
    // Halves round to even.
    rig.Step();
    window.Move(401, 100);
    // 401 x 0.5 = 200.5, which rounds to the even 200; later, 403 x 0.5 = 201.5 rounds to 202.
    EXPECT_EQ(rig.GUI->Mouse.MouseX, 200);
    rig.Step();
    window.Move(403, 100);
    EXPECT_EQ(rig.GUI->Mouse.MouseX, 202);

    // A minimised window (client size 0) keeps the last factors instead of dividing by zero.
    window.Resize(0, 0);
    rig.GUI->Hook();
    EXPECT_FLOAT_EQ(rig.GUI->MouseScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(rig.GUI->MouseScaleY(), 2.0f);
    rig.Step();
    window.Move(10, 10);
    // The kept factor of 0.5 maps client x 10 to 5.
    EXPECT_EQ(rig.GUI->Mouse.MouseX, 5);

    // Back on the main window the hook moves with the GUI.
    rig.Screen->SetWindow(&rig.App.MainWindow());
    // Hooking again after SetWindow moves the single hook off the sized window and onto the main
    // window.
    rig.GUI->Hook();
    EXPECT_EQ(window.Hooks(), 0u);
    EXPECT_EQ(rig.App.Window().MessageHookCount(), 1u);
    rig.GUI->Unhook();
    EXPECT_EQ(rig.App.Window().MessageHookCount(), 0u);
    EXPECT_FALSE(rig.GUI->Hooked());
}

TEST_F(VeltoGUI, TheScreenHooksTheGUIWhenItMakesItsDeviceAndUnhooksItWhenItLetsItGo) {
    EXPECT_TRUE(rig.GUI->Hooked());
    EXPECT_EQ(rig.App.Window().MessageHookCount(), 1u);
    // ReleaseResources unhooks the GUI and InitResources hooks it back with exactly one hook.
    // Destroying the GUI then removes that hook.
    rig.Screen->ReleaseResources();
    EXPECT_FALSE(rig.GUI->Hooked());
    rig.Screen->InitResources();
    EXPECT_EQ(rig.App.Window().MessageHookCount(), 1u);
    rig.GUI.reset();
    EXPECT_EQ(rig.App.Window().MessageHookCount(), 0u);
}
