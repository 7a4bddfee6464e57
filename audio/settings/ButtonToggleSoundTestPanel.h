#pragma once

#include "ui/buttons/BaseButton.h"

class ButtonTestSound;

// Shows and hides the sound test panel, and remembers whether it is shown (SoundPanel).
class ButtonToggleSoundTestPanel : public BaseButton {
public:
    void OnEnable() override;
    void OnClick() override;

    ButtonTestSound* _panel = nullptr;

private:
    void ShowPanel();
};
