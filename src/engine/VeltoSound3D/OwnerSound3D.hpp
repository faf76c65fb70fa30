#pragma once

#include <stdexcept>
#include <string>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"

// The TVeltoSound3D a sound or module list is created for; raises "<className> may only be created
// with TVeltoSound3D as owner" for any other owner.
inline TVeltoSound3D& OwnerSound3D(TComponent* owner, const std::string& className) {
    auto* sound3D = dynamic_cast<TVeltoSound3D*>(owner);
    if (!sound3D)
        throw std::runtime_error(className + " may only be created with TVeltoSound3D as owner");
    return *sound3D;
}
