/*
 * Builds the sound list only for a TVeltoSound3D owner and copies each sound's configured fields;
 * the sample and its current path are not copied.
 */
#include "engine/VeltoSound3D/TSoundListCollection.hpp"

#include "engine/VeltoSound3D/OwnerSound3D.hpp"

TSoundListCollection::TSoundListCollection(TComponent* owner)
    : TVeltoCollection(OwnerSound3D(owner, "TSoundListCollection")) {}

void TSoundListCollection::Assign(const TSoundListCollection& source) {
    AssignFrom(source, [](TSoundListItem& to, const TSoundListItem& from) {
        to.Name = from.Name;
        to.FileName = from.FileName;
        // Loop and repeat count go through the setters, which reapply repeats to the target's
        // sample only when that item is loaded.
        to.SetLoop(from.Loop());
        to.SetRepeatCount(from.RepeatCount());
        to.Volume = from.Volume;
        to.Frequency = from.Frequency;
        to.Pan = from.Pan;
        to.SoundPositionX = from.SoundPositionX;
        to.SoundPositionY = from.SoundPositionY;
        to.SoundPositionZ = from.SoundPositionZ;
        to.AudioPathIndex = from.AudioPathIndex;
        to.AudioPathPool = from.AudioPathPool;
    });
}
