#include "garden/LawnProgress.h"

#include "garden/BF_MowingUI.h"
#include "garden/TileGrass.h"
#include "platform/engine/GameObject.h"

JobProgress LawnProgress::CurrentJobProgress() const {
    const auto* lawn = GetComponent<TileGrass>();
    if (lawn == nullptr) return {};
    if (lawn->Ending()) return JobProgress::Fraction(1.0f);
    if (const auto* grid = GetComponent<BF_MowingUI>()) {
        // The grid's reading falls from 100 (all grass) to its end value.
        return JobProgress::Fraction((100.0f - grid->MowingProgress) /
                                     (100.0f - grid->_grassEndValue));
    }
    const float tufts = static_cast<float>(lawn->Grasses().size());
    const float toCut = tufts * lawn->_normPercentCompleteGrass;
    if (toCut <= 0.0f) return {};
    return JobProgress::Fraction(static_cast<float>(tufts - static_cast<float>(lawn->LastGrass())) /
                                 toCut);
}
