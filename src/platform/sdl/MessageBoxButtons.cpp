/*
 * Maps each button set to its buttons left to right, with the first as Default and the last as
 * Escape.
 */
#include "platform/sdl/MessageBoxButtons.hpp"

std::vector<TBoxButton> BoxButtonsOf(TMsgButtons buttons) {
    using R = TMsgResult;
    switch (buttons) {
        case TMsgButtons::OK:
            return {{R::OK, "OK", true, true}};
        case TMsgButtons::OKCancel:
            return {{R::OK, "OK", true, false}, {R::Cancel, "Cancel", false, true}};
        case TMsgButtons::YesNo:
            return {{R::Yes, "Yes", true, false}, {R::No, "No", false, true}};
        case TMsgButtons::YesNoCancel:
            return {{R::Yes, "Yes", true, false},
                    {R::No, "No", false, false},
                    {R::Cancel, "Cancel", false, true}};
    }
    // Only a value outside the enum reaches here; an empty list makes ShowMessageBoxInWindow
    // return nullopt.
    return {};
}
