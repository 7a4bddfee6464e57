#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

// How far the tree is, for the job's progress display: its four steps (dig the hole, choose
// the tree, lower it in, water it until grown) a quarter each, the step under way by how
// far it has gone.
class TreeJobProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;
};
