#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AutoreleasePool;
using engine::Ref;

namespace {

// Writes its name into a log when destroyed.
class Tracked : public Ref {
public:
    Tracked(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
    ~Tracked() override { _log->push_back(_name); }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

// Starts each case with an empty pool.
class AutoreleasePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        while (pool->size() > 0) pool->drain();
    }

    AutoreleasePool* pool = AutoreleasePool::getInstance();
};

TEST_F(AutoreleasePoolTest, DrainReleasesInOrderAdded) {
    std::vector<std::string> log;
    (new Tracked(&log, "a"))->autorelease();
    (new Tracked(&log, "b"))->autorelease();
    Tracked* kept = new Tracked(&log, "kept");
    kept->autorelease();
    kept->retain();
    (new Tracked(&log, "c"))->autorelease();
    EXPECT_EQ(pool->size(), 4u);

    pool->drain();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(kept->retainCount(), 1u);
    EXPECT_EQ(pool->size(), 0u);
    kept->release();
    EXPECT_EQ(log.back(), "kept");
}

TEST_F(AutoreleasePoolTest, EachAutoreleaseDropsOneReference) {
    std::vector<std::string> log;
    Tracked* twice = new Tracked(&log, "twice");
    twice->retain();
    twice->autorelease();
    twice->autorelease();
    pool->drain();
    EXPECT_EQ(log, std::vector<std::string>{"twice"});
}

// An object destroyed by a drain that autoreleases another: the other waits
// for the next drain instead of being released by the one under way.
class Handoff : public Ref {
public:
    explicit Handoff(Ref* next) : _next(next) {}
    ~Handoff() override { _next->autorelease(); }

private:
    Ref* _next;
};

TEST_F(AutoreleasePoolTest, AutoreleasedDuringDrainWaitsForNextDrain) {
    std::vector<std::string> log;
    (new Handoff(new Tracked(&log, "late")))->autorelease();
    pool->drain();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pool->size(), 1u);
    pool->drain();
    EXPECT_EQ(log, std::vector<std::string>{"late"});
}

}  // namespace
