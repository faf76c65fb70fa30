#pragma once

#include <string>

#include "engine/VeltoSound3D/TModListItem.hpp"
#include "engine/VeltoSound3D/TVeltoCollection.hpp"

class TComponent;

// The sound component's music modules, in order.
class TModListCollection : public TVeltoCollection<TModListItem> {
public:
    // Raises "TModListCollection may only be created with TVeltoSound3D as owner" when owner is not a
    // TVeltoSound3D.
    explicit TModListCollection(TComponent* owner);

    // The first module whose Name equals name exactly (letter case counts), or nullptr.
    TModListItem* Find(const std::string& name) const { return FindByName(name); }
    // Replaces the items of this list with unloaded copies of the configured fields of source's.
    void Assign(const TModListCollection& source);
};
