#pragma once

#include <string>

// Remote texts write emoji as codes (":waving-hand:"), which every service carries safely;
// this puts the emoji in their place, code by code in the table's order.
std::string ReplaceEmojiCodes(std::string text);
