#include "platform/software/TSoftwareDevice.hpp"
