/*
 * A skinned house part whose first look and later choices take one path.
 */
#pragma once

#include "construction/interior/HouseSkin.h"

class ItemSelectWindows;

// A door of the house.
class Door : public HouseSkin {
public:
    void Init(const ItemSelectWindows& itemSelect) { OnSelectDoor(itemSelect); }
    void OnSelectDoor(const ItemSelectWindows& itemSelect);
};
