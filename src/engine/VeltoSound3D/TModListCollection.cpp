#include "engine/VeltoSound3D/TModListCollection.hpp"

#include "engine/VeltoSound3D/OwnerSound3D.hpp"

TModListCollection::TModListCollection(TComponent* owner)
    : TVeltoCollection(OwnerSound3D(owner, "TModListCollection")) {}

void TModListCollection::Assign(const TModListCollection& source) {
    Clear();
    for (int i = 0; i < source.Count(); ++i) {
        const TModListItem& from = source.Items(i);
        TModListItem& to = Add();
        to.Name = from.Name;
        to.FileName = from.FileName;
        to.Loop = from.Loop;
        to.Volume = from.Volume;
        to.RepeatCount = from.RepeatCount;
    }
}
