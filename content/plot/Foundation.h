#pragma once

#include "content/plot/Job.h"

namespace content {

// The foundation: the mortar mixed at the trough (the street's last plot has the tap rig, the
// others the hands-on one), then poured into the formwork as the site's slab, which clears
// the rig away.
Job FoundationJob();

}  // namespace content
