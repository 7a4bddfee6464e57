#pragma once

#include <optional>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"
#include "input/TypeSwitcherTool.h"
#include "ui/popups/DataSelect.h"

// The phase in which the player chooses the look of a tool. A look chosen on an earlier
// plot is kept, and the phase then ends at once.
class SelectTool : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnSelectedPuttyKnife(const MyUtilites::Payload& payload);
    void OnSelectedScrewdriver(const MyUtilites::Payload& payload);

    // The look a player who takes the first option chooses, for a plot set up as if the
    // choice had been made; none without numbered options.
    std::optional<int> FirstOption() const;
    // Keeps `look` as the chosen look of tools of `type`, as an answer to the choice does.
    static void StoreChoice(TypeSwitcherTool type, int look);

    TypeSwitcherTool _type = TypeSwitcherTool::PUTTY_KNIFE;
    DataSelect _data;

private:
    void Choose(TypeSwitcherTool type, const MyUtilites::Payload& payload);

    // Between the popup and the answer: a phase that has not asked, or was answered,
    // leaves the choices of other phases alone.
    bool _waitingChoice = false;

    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&SelectTool::OnSelectedPuttyKnife>(this, EventNames::SELECTED_PUTTY_KNIFE),
        MyUtilites::On<&SelectTool::OnSelectedScrewdriver>(this, EventNames::SELECTED_SCREWDRIVER),
    };
};
