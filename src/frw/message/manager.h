#pragma once

#include "frw/message/listener.h"
#include "frw/message/parameters.h"

#include <map>
#include <string>
#include <vector>

namespace frw {
namespace message {

// The message bus: numbered messages with a parameter block, sent to whichever
// listener registered a channel name and delivered once per frame by the
// director. Senders never hold the receiver.
class manager {
public:
    // One queued message: the channel's listener at the time of sending, a copy
    // of the sender's parameters and the message number.
    struct tosend {
        listener* _listener;
        parameters _params;
        unsigned int _id;
    };

    virtual ~manager();

    // Creates the singleton (the director does it once).
    static void initialize();
    // The singleton; null before initialize and after finalize.
    static manager* getInstance();
    // Deletes the singleton with everything queued.
    static void finalize();

    // Maps channel to l; a channel already taken keeps its first listener.
    void registerListener(std::string channel, listener* l);
    // Removes the channel when present.
    void unRegisterListener(std::string channel);
    // Removes the first channel, in name order, whose listener is l.
    void unRegisterListener(listener* l);
    // The listener of a channel, or null.
    listener* getListener(const std::string& channel) const;

    // Queues a copy of params (empty arrays when null) for the channel's listener;
    // a message to an unregistered channel is dropped. The caller keeps params.
    void sendMessage(std::string channel, unsigned int id, parameters* params);
    // Delivers every queued message in sending order, including those sent by
    // receivers meanwhile, which come after the ones already queued. dt is unused.
    void onUpdate(float dt);
    // Drops every queued message and every channel registration.
    void clear();

    // Number of messages waiting for delivery.
    size_t pending() const { return _queue.size() + _incoming.size(); }

    std::map<std::string, listener*> _channels;
    std::vector<tosend*> _queue;
    std::vector<tosend*> _incoming;
    bool _delivering = false;

private:
    manager() = default;
    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;

    static void drop(std::vector<tosend*>& messages);
};

}  // namespace message
}  // namespace frw
