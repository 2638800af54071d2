/*
 * Queues messages by channel name and delivers them in onUpdate. sendMessage resolves the channel
 * to a listener at once and stores a heap copy of the parameters, which the bus owns until it is
 * delivered or dropped. While delivery runs, new messages go to _incoming, so _queue does not grow
 * under the loop.
 */
#include "frw/message/manager.h"

#include <utility>

namespace frw {
namespace message {

namespace {
manager* g_instance = nullptr;
}  // namespace

manager::~manager() {
    drop(_queue);
    drop(_incoming);
    _channels.clear();
}

void manager::initialize() {
    if (!g_instance) g_instance = new manager();
}

manager* manager::getInstance() { return g_instance; }

void manager::finalize() {
    delete g_instance;
    g_instance = nullptr;
}

void manager::registerListener(std::string channel, listener* l) { _channels.emplace(std::move(channel), l); }

void manager::unRegisterListener(std::string channel) { _channels.erase(channel); }

void manager::unRegisterListener(listener* l) {
    for (auto it = _channels.begin(); it != _channels.end(); ++it) {
        if (it->second == l) {
            _channels.erase(it);
            return;
        }
    }
}

listener* manager::getListener(const std::string& channel) const {
    auto it = _channels.find(channel);
    return it == _channels.end() ? nullptr : it->second;
}

void manager::sendMessage(std::string channel, unsigned int id, parameters* params) {
    auto it = _channels.find(channel);
    if (it == _channels.end()) return;
    // The listener is fixed here, so unregistering its channel later does not cancel the message;
    // the listener must live until delivery or clear().
    tosend* message = new tosend{it->second, params ? *params : parameters(), id};
    (_delivering ? _incoming : _queue).push_back(message);
}

void manager::onUpdate(float) {
    for (;;) {
        _delivering = true;
        // Index-based, and each slot is emptied before its delivery: a receiver
        // may clear the bus, which must neither free the message it is reading
        // nor leave the loop walking freed entries.
        for (size_t i = 0; i < _queue.size(); ++i) {
            tosend* message = _queue[i];
            _queue[i] = nullptr;
            message->_listener->onMessage(message->_id, &message->_params);
            delete message;
        }
        _delivering = false;
        _queue.clear();
        if (_incoming.empty()) return;
        // Follow-up messages get another round in the same call: with A and B queued and A's
        // receiver sending C, the order is A, B, C. The call returns only after a round that sends
        // nothing.
        _queue.swap(_incoming);
    }
}

void manager::clear() {
    drop(_queue);
    drop(_incoming);
    _channels.clear();
}

void manager::drop(std::vector<tosend*>& messages) {
    // Slots already emptied by onUpdate are null, and deleting null does nothing.
    for (tosend* message : messages) delete message;
    messages.clear();
}

}  // namespace message
}  // namespace frw
