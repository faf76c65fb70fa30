#pragma once

#include <string>

#include "engine/VeltoSound3D/TSoundListItem.hpp"
#include "engine/VeltoSound3D/TVeltoCollection.hpp"

class TComponent;

// The sound component's sound effects, in order.
class TSoundListCollection : public TVeltoCollection<TSoundListItem> {
public:
    // Raises "TSoundListCollection may only be created with TVeltoSound3D as owner" when owner is
    // not a TVeltoSound3D.
    explicit TSoundListCollection(TComponent* owner);

    // The first sound whose Name equals name exactly (letter case counts), or nullptr.
    TSoundListItem* Find(const std::string& name) const { return FindByName(name); }
    // Replaces the items of this list with unloaded copies of the configured fields of source's.
    void Assign(const TSoundListCollection& source);
};
