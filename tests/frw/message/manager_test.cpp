/*
 * Checks a message bus that queues messages by channel name and delivers them during onUpdate.
 * Sending looks up the channel's listener and copies the parameters at once; delivery later hands
 * both over in sending order. Listeners may send or clear from inside a delivery, so the queue can
 * change while it is being worked through.
 */
#include "frw/message/manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using frw::message::manager;
using frw::message::parameters;

// Keeps the ids and parameter blocks it received; optionally acts on each message.
struct Inbox : frw::message::listener {
    std::vector<unsigned> ids;
    std::vector<parameters> blocks;
    std::function<void(unsigned)> onReceive;
    void onMessage(unsigned id, parameters* params) override {
        ids.push_back(id);
        // Dereferenced without a check: a message sent with null parameters still arrives with an
        // empty block. The copy keeps the values after the call ends.
        blocks.push_back(*params);
        // Runs after the message is recorded, so a callback that clears the bus does not lose it.
        // Calling an empty std::function would throw, hence the test.
        if (onReceive) onReceive(id);
    }
};

class MessageBusTest : public ::testing::Test {
protected:
    // The bus is a single global instance; making and ending it around each test keeps channels
    // and queued messages from carrying over.
    void SetUp() override { manager::initialize(); }
    void TearDown() override { manager::finalize(); }
    manager* bus() { return manager::getInstance(); }
};

TEST_F(MessageBusTest, MessagesArriveInSendingOrderAtDelivery) {
    Inbox inbox;
    bus()->registerListener("GAMESCENE", &inbox);
    bus()->sendMessage("GAMESCENE", 7, nullptr);
    bus()->sendMessage("GAMESCENE", 1, nullptr);
    EXPECT_TRUE(inbox.ids.empty());
    bus()->onUpdate(0.0f);
    EXPECT_EQ(inbox.ids, (std::vector<unsigned>{7, 1}));
    // A second update finds the queue empty, so nothing is delivered twice.
    bus()->onUpdate(0.0f);
    EXPECT_EQ(inbox.ids.size(), 2u);
}

TEST_F(MessageBusTest, ParametersAreCopiedAtSending) {
    Inbox inbox;
    bus()->registerListener("PLAYER", &inbox);
    int ball = 0;
    {
        parameters p;
        // Values are sorted into one list per type, each in the order added: 10 and 20 end up side
        // by side in _ints, and the literal and the std::string share _strings. The block is
        // destroyed before delivery, so what arrives must be the copy.
        p << 10 << 2.5f << static_cast<void*>(&ball) << "combo" << std::string("x2") << 20;
        bus()->sendMessage("PLAYER", 0, &p);
    }
    bus()->sendMessage("PLAYER", 1, nullptr);
    bus()->onUpdate(0.0f);
    ASSERT_EQ(inbox.blocks.size(), 2u);
    EXPECT_EQ(inbox.blocks[0]._ints, (std::vector<int>{10, 20}));
    EXPECT_EQ(inbox.blocks[0]._floats, std::vector<float>{2.5f});
    EXPECT_EQ(inbox.blocks[0]._pointers, std::vector<void*>{&ball});
    EXPECT_EQ(inbox.blocks[0]._strings, (std::vector<std::string>{"combo", "x2"}));
    const parameters& empty = inbox.blocks[1];
    EXPECT_TRUE(empty._ints.empty() && empty._floats.empty() && empty._pointers.empty() && empty._strings.empty());
}

TEST_F(MessageBusTest, ReplyDuringDeliveryComesAfterTheQueuedOnes) {
    Inbox inbox;
    inbox.onReceive = [this](unsigned id) {
        if (id == 1) bus()->sendMessage("GAMESCENE", 99, nullptr);
    };
    bus()->registerListener("GAMESCENE", &inbox);
    for (unsigned id : {1u, 2u, 3u}) bus()->sendMessage("GAMESCENE", id, nullptr);
    bus()->onUpdate(0.0f);
    // The reply 99 joins the end of the queue but is still delivered in the same update, which
    // leaves nothing pending.
    EXPECT_EQ(inbox.ids, (std::vector<unsigned>{1, 2, 3, 99}));
    EXPECT_EQ(bus()->pending(), 0u);
}

TEST_F(MessageBusTest, RegistrationRules) {
    Inbox first, second;
    bus()->registerListener("MAINMENU", &first);
    // The channel is already taken, so this changes nothing: `first` gets message 5 below.
    bus()->registerListener("MAINMENU", &second);
    bus()->registerListener("WORLDMAP", &second);
    bus()->registerListener("GAMEOVER", &second);
    bus()->sendMessage("MAINMENU", 5, nullptr);
    bus()->sendMessage("NOBODY", 6, nullptr);
    // Only the message to "MAINMENU" is queued. With no listener on "NOBODY", that one is dropped
    // at sending.
    EXPECT_EQ(bus()->pending(), 1u);

    // Removing by listener drops only its first channel in name order.
    bus()->unRegisterListener(&second);
    EXPECT_EQ(bus()->getListener("GAMEOVER"), nullptr);
    EXPECT_EQ(bus()->getListener("WORLDMAP"), &second);
    bus()->unRegisterListener(std::string("WORLDMAP"));
    // Removing a channel that is already gone is allowed and has no effect.
    bus()->unRegisterListener(std::string("WORLDMAP"));
    EXPECT_EQ(bus()->getListener("WORLDMAP"), nullptr);

    bus()->onUpdate(0.0f);
    EXPECT_EQ(first.ids, std::vector<unsigned>{5});
    EXPECT_TRUE(second.ids.empty());
}

TEST_F(MessageBusTest, MessageKeepsTheListenerOfItsSendingTime) {
    Inbox before, after;
    bus()->registerListener("SELECTLEVELS", &before);
    bus()->sendMessage("SELECTLEVELS", 0, nullptr);
    bus()->unRegisterListener(std::string("SELECTLEVELS"));
    bus()->registerListener("SELECTLEVELS", &after);
    bus()->onUpdate(0.0f);
    // The queue keeps the listener found at sending, even after it is unregistered, so a listener
    // must stay alive until its queued messages are delivered.
    EXPECT_EQ(before.ids.size(), 1u);
    EXPECT_TRUE(after.ids.empty());
}

TEST_F(MessageBusTest, ClearDropsQueueAndChannels) {
    Inbox inbox;
    bus()->registerListener("GAMESCENE", &inbox);
    bus()->sendMessage("GAMESCENE", 1, nullptr);
    bus()->clear();
    bus()->onUpdate(0.0f);
    // clear() removed the channel as well, so this message has no listener and is dropped.
    bus()->sendMessage("GAMESCENE", 2, nullptr);
    bus()->onUpdate(0.0f);
    EXPECT_TRUE(inbox.ids.empty());
}

TEST_F(MessageBusTest, ClearDuringDeliveryDropsTheRest) {
    Inbox inbox;
    inbox.onReceive = [this](unsigned id) {
        // While message 1 is handled, 51 is queued behind 2; the clear() that follows removes
        // both, and the delivery loop must cope with a queue emptied under it.
        bus()->sendMessage("GAMESCENE", 50 + id, nullptr);
        if (id == 1) bus()->clear();
    };
    bus()->registerListener("GAMESCENE", &inbox);
    for (unsigned id : {1u, 2u}) bus()->sendMessage("GAMESCENE", id, nullptr);
    bus()->onUpdate(0.0f);
    EXPECT_EQ(inbox.ids, std::vector<unsigned>{1});
    EXPECT_EQ(bus()->pending(), 0u);
}

}  // namespace
