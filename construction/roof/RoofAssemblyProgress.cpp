#include "construction/roof/RoofAssemblyProgress.h"

#include "construction/roof/PlaneRoof.h"
#include "construction/roof/RoofStage.h"

JobProgress RoofAssemblyProgress::CurrentJobProgress() const {
    int done = 0;
    int total = 0;
    for (const RoofStage* stage : _stages) {
        for (const PlaneRoof* piece : stage->_planes) {
            ++total;
            if (piece->Complete()) ++done;
        }
    }
    return JobProgress::Pieces(done, total);
}
