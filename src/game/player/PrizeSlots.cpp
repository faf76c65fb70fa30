#include "game/player/PrizeSlots.hpp"

#include <cassert>

#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/player/TPlayerPriz.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

// The last used slot of this kind, or -1.
int LastSlotOfKind(const TForm1& form, int kind) {
    int found = -1;
    for (int i = 0; i < form.PrizeSlotCount; ++i) {
        if (form.PrizeSlots[static_cast<size_t>(i)].Kind == kind)
            found = i;
    }
    return found;
}

}  // namespace

void AddPrizeSlot(int kind, int variant) {
    TForm1& form = *Game.Form1;
    // A kind keeps one slot: another variant of it gives its slot up first.
    for (int i = LastSlotOfKind(form, kind); i >= 0; i = LastSlotOfKind(form, kind)) {
        if (form.PrizeSlots[static_cast<size_t>(i)].Variant == variant)
            return;
        Game.PrizeSlotIndex = i;
        RemovePrizeSlot();
    }
    // Only timed weapons and the shield take slots, so the four slots never run out; should they, the
    // prize simply gets no icon.
    assert(form.PrizeSlotCount < static_cast<int>(form.PrizeSlots.size()));
    if (form.PrizeSlotCount >= static_cast<int>(form.PrizeSlots.size()))
        return;
    TPrizeSlot& slot = form.PrizeSlots[static_cast<size_t>(form.PrizeSlotCount)];
    slot.Icon = new TPlayerPriz(*form.VeltoSprite1, 15, 515 + 100 * form.PrizeSlotCount, kind, variant);
    slot.Kind = kind;
    slot.Variant = variant;
    form.PrizeSlotCount = form.PrizeSlotCount + 1;
}

int FindPrizeSlot(int kind, int variant) {
    const TForm1& form = *Game.Form1;
    Game.PrizeSlotIndex = -1;
    for (int i = 0; i < form.PrizeSlotCount; ++i) {
        const TPrizeSlot& slot = form.PrizeSlots[static_cast<size_t>(i)];
        if (slot.Kind == kind && slot.Variant == variant)
            Game.PrizeSlotIndex = i;
    }
    return Game.PrizeSlotIndex;
}

// The icons keep their places: each later slot's look moves one place down, and the last used icon
// goes.
void RemovePrizeSlot() {
    TForm1& form = *Game.Form1;
    const int index = Game.PrizeSlotIndex;
    assert(index >= 0 && index < form.PrizeSlotCount);
    if (index < 0 || index >= form.PrizeSlotCount)
        return;
    for (int i = index + 1; i < form.PrizeSlotCount; ++i) {
        TPrizeSlot& to = form.PrizeSlots[static_cast<size_t>(i - 1)];
        const TPrizeSlot& from = form.PrizeSlots[static_cast<size_t>(i)];
        if (from.Icon->Image())
            to.Icon->SetImage(from.Icon->Image());
        to.Icon->SetWidth(from.Icon->Width());
        to.Icon->SetHeight(from.Icon->Height());
        to.Icon->SetFrame(from.Icon->Frame());
        to.Kind = from.Kind;
        to.Variant = from.Variant;
    }
    TPrizeSlot& last = form.PrizeSlots[static_cast<size_t>(form.PrizeSlotCount - 1)];
    last.Icon->Kill();
    last.Icon = nullptr;
    last.Kind = 0;
    last.Variant = 0;
    form.PrizeSlotCount = form.PrizeSlotCount - 1;
}

void HidePrizeSlots() {
    const TForm1& form = *Game.Form1;
    for (int i = 0; i < form.PrizeSlotCount; ++i)
        form.PrizeSlots[static_cast<size_t>(i)].Icon->Visible = false;
}
