#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/engine/physics/PairTable.h"

namespace engine {
namespace {

// Random adds and removes over few ids, so probe runs collide, wrap and shift back: the
// table must agree with an ordinary map after every operation.
TEST(PairTableTest, AgreesWithAMapUnderRandomAddsAndRemoves) {
    PairTable table;
    std::map<uint64_t, uint32_t> reference;
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> id(0, 40);
    for (uint32_t step = 0; step < 20000; ++step) {
        const uint64_t key = PairTable::KeyOf(id(random), id(random));
        if (random() % 3 == 0) {
            table.Erase(key);
            reference.erase(key);
        } else {
            table.Set(key, step);
            reference[key] = step;
        }
        ASSERT_EQ(table.Size(), reference.size());
        const uint64_t probe = PairTable::KeyOf(id(random), id(random));
        const auto found = reference.find(probe);
        ASSERT_EQ(table.Find(probe), found == reference.end() ? -1 : int64_t{found->second});
    }
    for (const auto& [key, value] : reference)
        EXPECT_EQ(table.Find(key), int64_t{value});
}

TEST(PairTableTest, KeyIgnoresOrder) {
    EXPECT_EQ(PairTable::KeyOf(3, 9), PairTable::KeyOf(9, 3));
    EXPECT_NE(PairTable::KeyOf(3, 9), PairTable::KeyOf(3, 8));
}

}  // namespace
}  // namespace engine
