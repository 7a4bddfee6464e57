#pragma once

#include <algorithm>

// How far a hands-on job is: the work units done of those in the job. A job of countable
// pieces counts them (bricks laid of the bricks in the wall); a continuous one gives a
// fraction of 1 and is not counted.
struct JobProgress {
    float done = 0.0f;
    float total = 0.0f;
    // Whether the units are pieces the player can count, shown as "done / total".
    bool counted = false;

    static JobProgress Pieces(int done, int total) {
        return {static_cast<float>(done), static_cast<float>(total), true};
    }
    static JobProgress Fraction(float fraction) { return {fraction, 1.0f, false}; }

    // From 0 (nothing done, or nothing to do yet) to 1.
    float Filled() const { return total > 0.0f ? std::clamp(done / total, 0.0f, 1.0f) : 0.0f; }
};

// Offered by a component on a job's phase object (or by the phase itself): the job's
// progress, read by the on-screen display every frame while the phase is the deepest live
// one that has it. Reading it must not change the job nor allocate.
class IJobProgress {
public:
    virtual ~IJobProgress() = default;
    virtual JobProgress CurrentJobProgress() const = 0;

protected:
    IJobProgress() = default;
    IJobProgress(const IJobProgress&) = default;
    IJobProgress& operator=(const IJobProgress&) = default;
};
