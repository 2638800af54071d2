#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications posted to observers, called at once in the order they
// were added. Observers are not retained: they remove themselves before they
// are destroyed. Observers may be added or removed during a post: one removed
// before its turn is not called, one added is first called by the next post.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    // Calls callback on every post of name; an observer adding the same name
    // again replaces its callback and keeps its turn.
    void addObserver(Ref* target, const std::string& name, Callback callback);
    // Stops calling target for name, or for every name.
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    // Drops every observer.
    void clear();
    // Calls the observers of name with object (may be null).
    void post(const std::string& name, Ref* object = nullptr);
    // Number of observers of name.
    size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        Ref* target;
        std::string name;
        Callback callback;
        bool removed;
    };

    Observer* find(Ref* target, const std::string& name);
    // Forgets removed observers unless a post is walking the list.
    void purge();

    std::vector<Observer> _observers;
    int _posting = 0;
};

}  // namespace engine
