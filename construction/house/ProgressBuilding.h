#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What each level's building has collected, kept in the settings store under "KEY_BUILDING"
// as {"levelsDataBuild":[{"collectBricks":[…]},…]}, one entry per level number. While the
// game configuration fakes the progress (FakeProgressSave), that list stands in for it and
// nothing is stored.
struct DataLevelProgressBuilding {
    std::vector<int> collectBricks;
};

struct CommonDataProgressBuilding {
    std::vector<DataLevelProgressBuilding> levelsDataBuild;
};

class ProgressBuilding {
public:
    static constexpr std::string_view KEY_BUILDING = "KEY_BUILDING";

    // The current level's numbers; none when it has no entry.
    static std::optional<std::vector<int>> GetData();
    static void Save(const std::vector<int>& collectBricks);
    // Reads the stored record, storing an empty one first when there is none.
    static void Load();

private:
    static void Store();
    // The record as read, kept by the running engine: a new engine (a new game on its
    // store) reads it afresh.
    static std::optional<CommonDataProgressBuilding>& Loaded();
};
