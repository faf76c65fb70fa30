/*
 * Builds the module list only for a TVeltoSound3D owner, with the check running before the base is
 * built. Assign copies the modules' configured fields; loaded state is not copied.
 */
#include "engine/VeltoSound3D/TModListCollection.hpp"

#include "engine/VeltoSound3D/OwnerSound3D.hpp"

TModListCollection::TModListCollection(TComponent* owner)
    : TVeltoCollection(OwnerSound3D(owner, "TModListCollection")) {}

void TModListCollection::Assign(const TModListCollection& source) {
    AssignFrom(source, [](TModListItem& to, const TModListItem& from) {
        to.Name = from.Name;
        to.FileName = from.FileName;
        to.Loop = from.Loop;
        to.Volume = from.Volume;
        to.RepeatCount = from.RepeatCount;
    });
}
