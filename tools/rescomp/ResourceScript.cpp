#include "tools/rescomp/ResourceScript.h"

#include <stdexcept>

ResourceScript ParseResourceScript(const std::string&)
{
    return {};
}
