#pragma once

#include <array>
#include <cstdint>

#include "engine/VeltoSound3D/TAudioPathListItem.hpp"
#include "engine/VeltoSound3D/TVeltoCollection.hpp"

// The sound component's audio paths, in order.
class TAudioPathListCollection : public TVeltoCollection<TAudioPathListItem> {
public:
    using TVeltoCollection::TVeltoCollection;

    // Per path type, the index after which the next search for a free pooled path begins.
    std::array<uint32_t, 3> NextIndex = {0, 0, 0};

    // A pooled path of the type that is not busy, searching from just after NextIndex[type] and
    // wrapping. When every candidate is busy the last one examined is returned (the new sound takes
    // it over); nullptr when no pooled path has the type.
    TAudioPathListItem* FindFreePath(TAudioPathType type);
    // Copies the configured fields (Name, AudioPathType, Pool, Channels) of every item of source,
    // replacing the items of this list; the copies are not created.
    void Assign(const TAudioPathListCollection& source);
};
