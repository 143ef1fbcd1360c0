// Circular doubly-linked lists: VrList holds values, VrObjectList holds
// pointers to polymorphic objects that it may own, and VrListWalker walks
// either.
//
// Every operation is virtual, so each holder (the window registry, the
// object registry, the mixer's queues...) can change how a node is built,
// how a push places it and, above all, how `find` matches: override
// `matches`. The first node is the tail's `next`; every search starts there
// and takes at most `count` steps. A search that finds nothing gives the
// node value -1 (`notFound()`), never null.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrString.h"

// ---- the ring, shared by both lists -------------------------------------------

namespace vr::ring {

// Links `node` after the tail (it becomes the first node), or makes it the
// only node of an empty ring; with `becomeTail` it then becomes the tail.
template <class Node>
void linkAfterTail(Node*& tail, LONG& count, Node* node, bool becomeTail)
{
    if (tail == nullptr) {
        node->prev = node;
        node->next = node;
        tail = node;
    } else {
        node->prev = tail;
        node->next = tail->next;
        tail->next->prev = node;
        tail->next = node;
        if (becomeTail) {
            tail = node;
        }
    }
    ++count;
}

// Takes `node` out of the ring, keeping it closed.
template <class Node>
void unlink(Node*& tail, LONG& count, Node* node)
{
    if (node->next == node) {
        tail = nullptr;
    } else {
        node->prev->next = node->next;
        node->next->prev = node->prev;
        if (node == tail) {
            tail = node->prev;
        }
    }
    node->prev = node;
    node->next = node;
    --count;
}

template <class Node>
Node* notFound()
{
    return reinterpret_cast<Node*>(static_cast<std::intptr_t>(-1));
}

} // namespace vr::ring

// The registries' name rule: the same shared text, or equal texts compared
// case-sensitively.
inline bool vrSameName(const VrString& a, const VrString& b)
{
    return a.text() == b.text() || std::strcmp(a.text(), b.text()) == 0;
}

// ---- VrList ---------------------------------------------------------------------

template <class T>
struct VrListNode {
    explicit VrListNode(const T& v) : prev(this), next(this), value(v) {}
    VrListNode* prev;
    VrListNode* next;
    T value;
};

template <class T>
class VR_API VrList {
public:
    using Node = VrListNode<T>;
    using Callback = std::function<int(T*)>;

    static Node* notFound() { return vr::ring::notFound<Node>(); }

    VrList() : count(0), tail(nullptr) {}
    virtual ~VrList() { freeNodes(); }
    VrList(const VrList&) = delete;
    VrList& operator=(const VrList&) = delete;

    // Calls `callback` on each value from the first to the tail; 0 at the
    // first call that gives 0, else 1 (1 for an empty list).
    virtual int forEach(Callback callback)
    {
        Node* node = tail != nullptr ? tail->next : nullptr;
        for (LONG i = count; i > 0; --i) {
            Node* following = node->next;
            if (callback(&node->value) == 0) {
                return 0;
            }
            node = following;
        }
        return 1;
    }

    virtual void clear() { clearAll(); }
    virtual void clearAll() { freeNodes(); }

    virtual void pushFrontNode(Node* node)
    {
        if (isNode(node)) {
            vr::ring::linkAfterTail(tail, count, node, false);
        }
    }
    virtual void pushFront(const T& value) { pushFrontNode(makeNode(value)); }
    virtual void pushBackNode(Node* node)
    {
        if (isNode(node)) {
            vr::ring::linkAfterTail(tail, count, node, true);
        }
    }
    virtual void pushBack(const T& value) { pushBackNode(makeNode(value)); }
    virtual void add(const T& value) { pushBack(value); }

    // A value that is not in the list changes nothing.
    virtual void remove(const T& value)
    {
        Node* node = find(&value);
        if (isNode(node)) {
            vr::ring::unlink(tail, count, node);
            delete node;
        }
    }

    virtual Node* find(const T* value)
    {
        Node* node = tail != nullptr ? tail->next : nullptr;
        for (LONG i = count; i > 0; --i, node = node->next) {
            if (matches(node->value, *value)) {
                return node;
            }
        }
        return notFound();
    }
    virtual Node* findChecked(const T* value) { return value == nullptr ? notFound() : find(value); }

    virtual int contains(Node* candidate)
    {
        Node* node = tail != nullptr ? tail->next : nullptr;
        for (LONG i = count; i > 0; --i, node = node->next) {
            if (node == candidate) {
                return 1;
            }
        }
        return 0;
    }
    virtual int exists(const T& value) { return find(&value) != notFound() ? 1 : 0; }
    virtual int existsChecked(const T* value) { return findChecked(value) != notFound() ? 1 : 0; }
    virtual int isNode(Node* node) { return (node != nullptr && node != notFound()) ? 1 : 0; }

    LONG count;
    Node* tail;

protected:
    // Null when the node cannot be had; the pushes then do nothing.
    virtual Node* makeNode(const T& value) { return new (std::nothrow) Node(value); }

    // Whether a stored value matches the key of a search: equality where T
    // has it; a holder of a value without it supplies its own rule.
    virtual bool matches(const T& stored, const T& key)
    {
        if constexpr (std::equality_comparable<T>) {
            return stored == key;
        } else {
            return false;
        }
    }

private:
    void freeNodes()
    {
        Node* node = tail != nullptr ? tail->next : nullptr;
        for (LONG i = count; i > 0; --i) {
            Node* following = node->next;
            delete node;
            node = following;
        }
        count = 0;
        tail = nullptr;
    }
};

// ---- VrObjectList -------------------------------------------------------------

// A node of an object list; when `owned` is not 0 it destroys its object
// (through the object's virtual destructor) with itself.
template <class T>
class VrObjectNode {
public:
    VrObjectNode(T* object, LONG owned) : prev(this), next(this), owned(owned), object(object) {}
    virtual ~VrObjectNode()
    {
        if (owned != 0) {
            owned = 0;
            delete object;
        }
    }
    VrObjectNode(const VrObjectNode&) = delete;
    VrObjectNode& operator=(const VrObjectNode&) = delete;

    VrObjectNode* prev;
    VrObjectNode* next;
    LONG owned;
    T* object;
};

template <class T>
class VR_API VrObjectList {
public:
    using Node = VrObjectNode<T>;
    using Callback = std::function<int(T*)>;

    static Node* notFound() { return vr::ring::notFound<Node>(); }

    VrObjectList() : count(0), tail(nullptr) {}
    // Owned objects go with their nodes.
    virtual ~VrObjectList() { destroyNodes(); }
    VrObjectList(const VrObjectList&) = delete;
    VrObjectList& operator=(const VrObjectList&) = delete;

    virtual int forEach(Callback callback)
    {
        Node* node = tail != nullptr ? tail->next : nullptr;
        for (LONG i = count; i > 0; --i) {
            Node* following = node->next;
            if (callback(node->object) == 0) {
                return 0;
            }
            node = following;
        }
        return 1;
    }

    virtual void clear() { clearAll(); }
    virtual void clearAll() { destroyNodes(); }

    virtual void pushFront(T* object, int owned)
    {
        Node* node = makeNode(object, owned);
        if (isNode(node)) {
            vr::ring::linkAfterTail(tail, count, node, false);
        }
    }
    virtual void pushBack(T* object, int owned)
    {
        Node* node = makeNode(object, owned);
        if (isNode(node)) {
            vr::ring::linkAfterTail(tail, count, node, true);
        }
    }
    virtual void add(T* object, int owned) { pushBack(object, owned); }

    // The node matching `key` is taken out and destroyed (with its object
    // when owned); a key that matches nothing changes nothing.
    virtual void remove(const T* key)
    {
        Node* node = findChecked(key);
        if (isNode(node)) {
            vr::ring::unlink(tail, count, node);
            delete node;
        }
    }

    virtual Node* find(const T* key)
    {
        Node* node = tail != nullptr ? tail->next : nullptr;
        for (LONG i = count; i > 0; --i, node = node->next) {
            if (matches(node->object, key)) {
                return node;
            }
        }
        return notFound();
    }
    // A null key gives -1 without being read.
    virtual Node* findChecked(const T* key) { return key == nullptr ? notFound() : find(key); }

    virtual int contains(Node* candidate)
    {
        Node* node = tail != nullptr ? tail->next : nullptr;
        for (LONG i = count; i > 0; --i, node = node->next) {
            if (node == candidate) {
                return 1;
            }
        }
        return 0;
    }
    virtual int exists(const T* key) { return find(key) != notFound() ? 1 : 0; }
    virtual int existsChecked(const T* key) { return findChecked(key) != notFound() ? 1 : 0; }
    virtual int isNode(Node* node) { return (node != nullptr && node != notFound()) ? 1 : 0; }

    LONG count;
    Node* tail;

protected:
    virtual Node* makeNode(T* object, int owned) { return new (std::nothrow) Node(object, owned); }

    // The holder's match rule (by name, by handle, by rectangle...). The
    // default is the same object.
    virtual bool matches(const T* object, const T* key) { return object == key; }

private:
    void destroyNodes()
    {
        // Detached first: an owned object's destructor may look at the list.
        Node* node = tail != nullptr ? tail->next : nullptr;
        LONG remaining = count;
        count = 0;
        tail = nullptr;
        for (; remaining > 0; --remaining) {
            Node* following = node->next;
            delete node;
            node = following;
        }
    }
};

// ---- VrListWalker ---------------------------------------------------------------

// Yields the first node, then the following ones, and after the tail null.
template <class List>
class VrListWalker {
public:
    using Node = typename List::Node;

    explicit VrListWalker(List& list) : list(&list), current(nullptr), done(false) {}
    virtual ~VrListWalker() = default;

    Node* next()
    {
        if (done || list->tail == nullptr) {
            return nullptr;
        }
        current = current == nullptr ? list->tail->next : current->next;
        done = current == list->tail;
        return current;
    }
    void restart()
    {
        current = nullptr;
        done = false;
    }

    List* list;
    Node* current;

private:
    bool done;
};
