/*
 * The function-local static is built on the first call.
 */
#include "controls/lists/ViewerOptions.h"

namespace controls {

ViewerOptions& viewerOptions()
{
    static ViewerOptions options;
    return options;
}

} // namespace controls
