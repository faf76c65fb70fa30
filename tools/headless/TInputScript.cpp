/*
 * Turns the headless driver's script text into a list of frame-tagged events and hands them out
 * one frame at a time. Parse reads line by line and expands press and click into a down event plus
 * an up event on the following frame. It then sorts by frame, keeping file order within a frame,
 * and EventsAt filters that sorted list. KeyCodeFromName maps the key argument of down, up and
 * press to a virtual-key code.
 */
#include "TInputScript.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "engine/Core/VirtualKeys.hpp"

// Tried in order: one letter or digit, then up to three decimal digits, then an exact,
// case-sensitive name. So "a" gives 65 ('A'), "7" gives the '7' key (55), "08" gives 8, and
// "escape" gives -1.
int KeyCodeFromName(const std::string& name) {
    if (name.empty())
        return -1;
    // One letter or digit is that key; longer numbers are key codes ("08" is Backspace).
    if (name.size() == 1) {
        auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (std::isalnum(c))
            return c;
    }
    if (name.size() <= 3 &&
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) {
        int code = std::stoi(name);
        // Codes at or above VK::TableSize are refused with -1.
        return code < VK::TableSize ? code : -1;
    }
    static const std::map<std::string, int> names = {
        {"Escape", VK::Escape},  {"Enter", VK::Return},  {"Return", VK::Return}, {"Space", VK::Space},
        {"Backspace", VK::Back}, {"Tab", VK::Tab},       {"Ctrl", VK::Control},  {"Control", VK::Control},
        {"Shift", VK::Shift},    {"Alt", VK::Menu},      {"Left", VK::Left},     {"Right", VK::Right},
        {"Up", VK::Up},          {"Down", VK::Down},     {"Home", VK::Home},     {"End", VK::End},
        {"Delete", VK::Delete},  {"Insert", VK::Insert},
    };
    auto it = names.find(name);
    return it == names.end() ? -1 : it->second;
}

// Builds into a local list and assigns Events only at the end, so a failed parse leaves Events as
// it was. The error's line count starts at 1 and includes blank and comment lines.
bool TInputScript::Parse(std::istream& in, std::string& error) {
    using K = TScriptEvent::TKind;
    std::vector<TScriptEvent> parsed;
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string frameText, verb;
        // A blank line fails the first read. A comment needs its '#' at the start of the first
        // word; leading spaces are allowed.
        if (!(words >> frameText) || frameText[0] == '#')
            continue;
        TScriptEvent e;
        try {
            // stoi throws both for text that is not a number and for values outside int, and both
            // land in the catch.
            e.Frame = std::stoi(frameText);
        } catch (const std::exception&) {
            return fail("a frame number comes first");
        }
        if (e.Frame < 0)
            return fail("frame numbers start at 0");
        if (!(words >> verb))
            return fail("missing verb");
        if (verb == "down" || verb == "up" || verb == "press") {
            std::string key;
            // A missing key leaves key empty, which KeyCodeFromName answers with -1, so the error
            // reads unknown key ''.
            words >> key;
            e.A = KeyCodeFromName(key);
            if (e.A < 0)
                return fail("unknown key '" + key + "'");
            e.Kind = verb == "up" ? K::KeyUp : K::KeyDown;
            parsed.push_back(e);
            // The up half is the same event copied after changing Kind and Frame, so it carries
            // the same key code.
            if (verb == "press") {
                e.Kind = K::KeyUp;
                ++e.Frame;
                parsed.push_back(e);
            }
        } else if (verb == "text") {
            // Takes the rest of the line after skipping leading blanks, with inner spaces kept; an
            // empty rest gives an empty Text.
            std::getline(words >> std::ws, e.Text);
            e.Kind = K::Text;
            parsed.push_back(e);
        } else if (verb == "move" || verb == "click") {
            if (!(words >> e.A >> e.B))
                return fail("'" + verb + "' needs x and y");
            e.Kind = verb == "move" ? K::MouseMove : K::MouseDown;
            parsed.push_back(e);
            if (verb == "click") {
                e.Kind = K::MouseUp;
                ++e.Frame;
                parsed.push_back(e);
            }
        } else if (verb == "capture") {
            e.Kind = K::Capture;
            parsed.push_back(e);
        } else if (verb == "state") {
            e.Kind = K::State;
            parsed.push_back(e);
        } else if (verb == "quit") {
            e.Kind = K::Quit;
            parsed.push_back(e);
        } else {
            return fail("unknown verb '" + verb + "'");
        }
    }
    // stable_sort keeps file order among the events of one frame, including the up halves added by
    // press and click. If "13 up A" is written before "12 press B", frame 13 gets A's up before
    // B's.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const TScriptEvent& a, const TScriptEvent& b) { return a.Frame < b.Frame; });
    Events = std::move(parsed);
    return true;
}

// Scans all of Events on each call; a frame with no events gives an empty list.
std::vector<TScriptEvent> TInputScript::EventsAt(int frame) const {
    std::vector<TScriptEvent> result;
    for (const auto& e : Events) {
        if (e.Frame == frame)
            result.push_back(e);
    }
    return result;
}
