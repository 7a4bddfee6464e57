/*
 * Checks the lifetime of engine services: made on first use, one per engine, and destroyed after
 * the objects that may still call them. Constructors, destructors and OnDestroy write to one
 * shared journal, whose order is the proof.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using engine::Engine;

std::vector<std::string> journal;

// A service that objects use up to their destruction.
struct Ledger {
    Ledger() { journal.emplace_back("Ledger made"); }
    ~Ledger() { journal.emplace_back("Ledger gone"); }
    int entries = 0;
};

class WritesOnDestroy : public engine::Component {
public:
    void OnDestroy() override {
        ++GetEngine().Service<Ledger>().entries;
        journal.emplace_back("object gone");
    }
};

TEST(EngineServicesTest, OneServiceOfAKindPerEngineMadeOnFirstUseAndGoneAfterItsObjects) {
    journal.clear();
    std::optional<Engine> engine;
    engine.emplace();
    Engine other;
    engine->CreateObject("writer").AddComponent<WritesOnDestroy>();
    EXPECT_TRUE(journal.empty());

    engine->Service<Ledger>().entries = 3;
    EXPECT_EQ(&engine->Service<Ledger>(), &engine->Service<Ledger>());
    // First use in the second engine: this makes its own Ledger, the second "Ledger made",
    // untouched by the 3 written above.
    EXPECT_EQ(other.Service<Ledger>().entries, 0);
    engine.reset();
    // One "Ledger gone" is expected, because `other` and its Ledger are still alive here.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ledger made", "Ledger made", "object gone",
                                                 "Ledger gone"}));
}

}  // namespace
