#pragma once

#include "construction/interior/HouseSkin.h"

class ItemSelectWindows;

// A window of the house; a small one takes the style's small window.
class Window : public HouseSkin {
public:
    void Init(const ItemSelectWindows& itemSelect) { OnSelectWindow(itemSelect); }
    void OnSelectWindow(const ItemSelectWindows& furniture);

    bool _isSmallWindow = false;
};
