/*
 * Picks pooled audio paths for new sounds, using a round-robin cursor for each path type, and
 * copies the configured fields of a path list.
 */
#include "engine/VeltoSound3D/TAudioPathListCollection.hpp"

TAudioPathListItem* TAudioPathListCollection::FindFreePath(TAudioPathType type) {
    const auto count = static_cast<uint32_t>(Count());
    uint32_t& next = NextIndex[static_cast<size_t>(type)];
    const uint32_t start = next;
    TAudioPathListItem* candidate = nullptr;
    // For example, with four paths and the cursor at 0, indices 1, 2, 3 and 0 are examined. If
    // pooled path 2 is free, the cursor becomes 2. An empty list skips the loop and returns
    // nullptr.
    for (uint32_t i = 1; i <= count; ++i) {
        TAudioPathListItem& path = Items(static_cast<int>((start + i) % count));
        if (!path.Pool || path.AudioPathType != type)
            continue;
        candidate = &path;
        if (!path.IsBusy()) {
            next = start + (i % count);
            return candidate;
        }
    }
    return candidate;
}

void TAudioPathListCollection::Assign(const TAudioPathListCollection& source) {
    AssignFrom(source, [](TAudioPathListItem& to, const TAudioPathListItem& from) {
        to.Name = from.Name;
        to.AudioPathType = from.AudioPathType;
        to.Pool = from.Pool;
        to.Channels = from.Channels;
    });
}
