#pragma once

// The kinds of smile reaction, as indexes into SmilePopup::_smiles.
enum class TypeSmile { COOL = 0, THUMBSUP = 1, RANDOM = 2 };
