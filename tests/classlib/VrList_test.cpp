// VrList, VrObjectList and VrListWalker: ring integrity, ownership, and the
// match rules the holders supply.
#include <gtest/gtest.h>

#include <vector>

#include "vr/VrList.h"
#include "vr/VrString.h"

namespace {

// Walks the ring both ways and checks that it is closed and has `count`
// nodes; returns the values from the first node to the tail.
template <class List, class Get>
std::vector<int> ringValues(List& list, Get get)
{
    std::vector<int> values;
    // An empty list has no tail, and its count must then be 0.
    if (list.tail == nullptr) {
        EXPECT_EQ(list.count, 0);
        return values;
    }
    // The list keeps a pointer to the tail only; the first node is the tail's next, which closes
    // the ring.
    auto* first = list.tail->next;
    auto* node = first;
    for (LONG i = 0; i < list.count; ++i) {
        // Each node's neighbours must point back to it in both directions.
        EXPECT_EQ(node->next->prev, node);
        EXPECT_EQ(node->prev->next, node);
        values.push_back(get(node));
        node = node->next;
    }
    // After count steps the walk must be back at the first node: a shorter or longer ring fails
    // here.
    EXPECT_EQ(node, first) << "the ring closes after count nodes";
    EXPECT_EQ(first->prev, list.tail);
    return values;
}

std::vector<int> values(VrList<int>& list)
{
    return ringValues(list, [](VrListNode<int>* n) { return n->value; });
}

using Ints = std::vector<int>;

// ---- VrList ---------------------------------------------------------------

TEST(VrList, PushesPlaceNodesAtEitherEnd)
{
    VrList<int> list;
    // pushBack and add both append at the tail; pushFront puts 0 before the first node.
    list.pushBack(1);
    list.add(2);
    list.pushFront(0);
    EXPECT_EQ(values(list), (Ints{0, 1, 2}));
    EXPECT_EQ(list.tail->value, 2);
    EXPECT_EQ(list.count, 3);

    VrList<int> single;
    single.pushFront(5);
    EXPECT_EQ(single.tail->value, 5);
    // A single node is its own next, and so both first and tail.
    EXPECT_EQ(single.tail->next, single.tail);
}

TEST(VrList, RemovalKeepsTheRingClosed)
{
    struct Case {
        int removed;
        Ints left;
        int tail;
    };
    // Each case gives the value removed, the values left and the tail: removing the tail 3 makes 2
    // the tail, and removing the absent 9 changes nothing.
    const Case cases[] = {{3, {1, 2}, 2}, {1, {2, 3}, 3}, {2, {1, 3}, 3}, {9, {1, 2, 3}, 3}};
    for (const Case& c : cases) {
        VrList<int> list;
        for (int v : {1, 2, 3}) {
            list.pushBack(v);
        }
        list.remove(c.removed);
        EXPECT_EQ(values(list), c.left) << "removing " << c.removed;
        EXPECT_EQ(list.tail->value, c.tail) << "removing " << c.removed;
    }
}

TEST(VrList, RemovingTheOnlyNodeEmptiesTheList)
{
    VrList<int> list;
    list.pushBack(4);
    // Removing the last node sets tail to null; removing from the empty list after that is a
    // no-op.
    list.remove(4);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.tail, nullptr);
    list.remove(4);
    EXPECT_EQ(list.count, 0);
    list.pushBack(5);
    EXPECT_EQ(values(list), (Ints{5}));
}

TEST(VrList, FindGivesMinusOneWhenNothingMatches)
{
    VrList<int> list;
    const int key = 3;
    // notFound() is the pointer value -1, not null, so callers must compare against it instead of
    // testing for null.
    EXPECT_EQ(list.find(&key), VrList<int>::notFound());
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(list.find(&key)), -1);
    // findChecked and existsChecked take a null key and answer not found or 0.
    EXPECT_EQ(list.findChecked(nullptr), VrList<int>::notFound());
    EXPECT_EQ(list.exists(3), 0);
    list.pushBack(1);
    list.pushBack(3);
    list.pushBack(3);
    // Of the two 3s the search from the first node finds the second node, tail->prev, not the
    // tail.
    EXPECT_EQ(list.find(&key), list.tail->prev) << "the first match from the first node";
    EXPECT_EQ(list.exists(3), 1);
    EXPECT_EQ(list.existsChecked(&key), 1);
    EXPECT_EQ(list.existsChecked(nullptr), 0);
}

TEST(VrList, ForEachStopsAtTheFirstZero)
{
    VrList<int> list;
    int calls = 0;
    // On an empty list forEach returns 1 without calling the callback.
    EXPECT_EQ(list.forEach([&](int*) { return ++calls, 0; }), 1);
    EXPECT_EQ(calls, 0);

    for (int v : {1, 2, 3, 4}) {
        list.pushBack(v);
    }
    std::vector<int> seen;
    // The callback returns 0 at value 2, so the walk stops there and forEach returns 0.
    EXPECT_EQ(list.forEach([&](int* v) { return seen.push_back(*v), *v != 2; }), 0);
    EXPECT_EQ(seen, (Ints{1, 2}));
    seen.clear();
    EXPECT_EQ(list.forEach([&](int* v) { return seen.push_back(*v), 1; }), 1);
    EXPECT_EQ(seen, (Ints{1, 2, 3, 4}));
}

TEST(VrList, NodePushesRefuseNullAndMinusOne)
{
    VrList<int> list;
    list.pushFrontNode(nullptr);
    // Both null and notFound() are refused by the node pushes and by isNode.
    list.pushBackNode(VrList<int>::notFound());
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.isNode(nullptr), 0);
    EXPECT_EQ(list.isNode(VrList<int>::notFound()), 0);

    auto* node = new VrListNode<int>(8);
    // A new node links to itself until it is pushed.
    EXPECT_EQ(node->next, node);
    list.pushBackNode(node);
    EXPECT_EQ(list.contains(node), 1);
    VrListNode<int> stranger(8);
    // contains compares node addresses: a node with the same value 8 is not in the list.
    EXPECT_EQ(list.contains(&stranger), 0);
}

TEST(VrList, AFailedNodeLeavesTheListAsItWas)
{
    struct NoNodes : VrList<int> {
        // makeNode returning null makes both pushes leave the list empty, with no tail.
        Node* makeNode(const int&) override { return nullptr; }
    };
    NoNodes list;
    list.pushBack(1);
    list.pushFront(2);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.tail, nullptr);
}

TEST(VrList, ClearFreesEveryNode)
{
    VrList<int> list;
    for (int v : {1, 2, 3}) {
        list.pushBack(v);
    }
    // Frees all the nodes and leaves the list ready for new pushes.
    list.clear();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.tail, nullptr);
    list.pushBack(7);
    EXPECT_EQ(values(list), (Ints{7}));
}

// A value without ==, like the viewport's mouse records: the holder's rule
// decides, and removal runs the value's destructor.
struct Record {
    // Counts every Record destroyed, temporaries included.
    static inline int destroyed = 0;
    Record(int x, int kind) : x(x), kind(kind) {}
    Record(const Record&) = default;
    ~Record() { ++destroyed; }
    int x;
    int kind;
};

struct RecordQueue : VrList<Record> {
    // Two records match when their kinds are equal; x is ignored.
    bool matches(const Record& stored, const Record& key) override { return stored.kind == key.kind; }
};

TEST(VrList, AHolderSuppliesTheMatchRuleForValuesWithoutEquality)
{
    RecordQueue queue;
    queue.pushBack(Record(1, 10));
    queue.pushBack(Record(2, 20));
    Record::destroyed = 0;
    // The key (99, 20) matches the record of kind 20; destroyed goes to 2, one for the temporary
    // key and one for the removed node's value.
    queue.remove(Record(99, 20));
    EXPECT_EQ(Record::destroyed, 2) << "the key and the removed node's value";
    ASSERT_EQ(queue.count, 1);
    EXPECT_EQ(queue.tail->value.x, 1);

    // The plain list supplies no rule, so even an equal record is not found.
    VrList<Record> plain;  // no rule: nothing matches
    plain.pushBack(Record(1, 10));
    EXPECT_EQ(plain.exists(Record(1, 10)), 0);
}

// ---- VrObjectList -----------------------------------------------------------------

struct Counted {
    // Each destruction adds one to the counter at deaths, if one is given.
    explicit Counted(int id, int* deaths = nullptr) : id(id), deaths(deaths) {}
    virtual ~Counted()
    {
        if (deaths != nullptr) {
            ++*deaths;
        }
    }
    int id;
    int* deaths;
};

std::vector<int> ids(VrObjectList<Counted>& list)
{
    return ringValues(list, [](VrObjectNode<Counted>* n) { return n->object->id; });
}

TEST(VrObjectList, OwnedObjectsAreDestroyedExactlyOnce)
{
    int deaths[4] = {};
    Counted unowned(3, &deaths[3]);
    {
        VrObjectList<Counted> list;
        list.add(new Counted(0, &deaths[0]), 1);
        list.pushBack(new Counted(1, &deaths[1]), 1);
        list.pushFront(new Counted(2, &deaths[2]), 1);
        list.pushBack(&unowned, 0);
        // The pushFront of 2 came after the add of 0 and before 1 and 3 were appended, so 2 comes
        // first.
        EXPECT_EQ(ids(list), (Ints{2, 0, 1, 3}));

        // With the order 2, 0, 1, 3 the tail is 3 and tail->prev holds object 1, the owned one,
        // which is destroyed.
        list.remove(list.tail->prev->object);  // the owned object 1
        EXPECT_EQ(deaths[1], 1);
        EXPECT_EQ(ids(list), (Ints{2, 0, 3}));
        list.remove(&unowned);
        // Removing an object pushed with the flag 0 unlinks it without destroying it.
        EXPECT_EQ(deaths[3], 0);
        EXPECT_EQ(ids(list), (Ints{2, 0}));
        // The list goes out of scope with 2, 0 and the unowned object: only the owned ones are
        // destroyed, each once.
        list.pushBack(&unowned, 0);
    }
    EXPECT_EQ(deaths[0], 1);
    EXPECT_EQ(deaths[1], 1);
    EXPECT_EQ(deaths[2], 1);
    EXPECT_EQ(deaths[3], 0);
}

TEST(VrObjectList, ClearAllDestroysOwnedObjectsAndEmptiesTheList)
{
    int deaths = 0;
    VrObjectList<Counted> list;
    list.add(new Counted(0, &deaths), 1);
    list.add(new Counted(1, &deaths), 1);
    // Both owned objects are destroyed and the list left empty, with no tail.
    list.clearAll();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.tail, nullptr);
}

TEST(VrObjectList, RemovingTheTailOfThreeMakesItsPredecessorTheTail)
{
    // Stack objects pushed with the flag 0, so the list never destroys them.
    Counted a(1), b(2), c(3);
    VrObjectList<Counted> list;
    list.add(&a, 0);
    list.add(&b, 0);
    list.add(&c, 0);
    // Removing the tail of three makes b, its predecessor, the tail.
    list.remove(&c);
    EXPECT_EQ(ids(list), (Ints{1, 2}));
    EXPECT_EQ(list.tail->object, &b);
    list.remove(&a);
    list.remove(&b);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.tail, nullptr);
}

// The engine window registry's rule: by name when the key has one, else by
// window handle.
struct Window {
    Window(const char* name, std::intptr_t handle) : name(name), handle(reinterpret_cast<HWND>(handle)) {}
    virtual ~Window() = default;
    VrString name;
    HWND handle;
};

struct WindowRegistry : VrObjectList<Window> {
    int comparisons = 0;
    bool matches(const Window* window, const Window* key) override
    {
        // Counted so the test can prove a null key never reaches this rule.
        ++comparisons;
        // A key with a name matches by name only, through vrSameName; a key without a name matches
        // by window handle.
        if (key->name.length() != 0) {
            return vrSameName(window->name, key->name);
        }
        return window->handle == key->handle;
    }
};

TEST(VrObjectList, WindowRegistryMatchesByNameElseByHandle)
{
    Window unnamed("", 0x10);
    Window main("Main", 0x20);
    Window other("", 0x30);
    WindowRegistry registry;
    registry.add(&unnamed, 0);
    registry.add(&main, 0);
    registry.add(&other, 0);

    struct Case {
        const char* keyName;
        std::intptr_t keyHandle;
        Window* found;
    };
    // Each case gives the key's name and handle and the window expected, or nullptr for no match.
    const Case cases[] = {
        {"Main", 0x99, &main},  // by name, whatever the handle
        {"main", 0x20, nullptr},  // names compare case-sensitively
        {"", 0x30, &other},     // an empty name matches by handle, not the first unnamed window
        {"", 0x20, &main},
        {"", 0x99, nullptr},
    };
    for (const Case& c : cases) {
        Window key(c.keyName, c.keyHandle);
        auto* node = registry.find(&key);
        if (c.found == nullptr) {
            EXPECT_EQ(node, WindowRegistry::notFound()) << c.keyName << " " << c.keyHandle;
        } else {
            ASSERT_TRUE(registry.isNode(node)) << c.keyName << " " << c.keyHandle;
            EXPECT_EQ(node->object, c.found) << c.keyName << " " << c.keyHandle;
        }
    }

    Window sharedKey("", 0);
    // The key takes main's name object itself, and the name match still finds main.
    sharedKey.name = main.name;  // the same shared text
    EXPECT_EQ(registry.find(&sharedKey)->object, &main);

    registry.comparisons = 0;
    EXPECT_EQ(registry.findChecked(nullptr), WindowRegistry::notFound());
    EXPECT_EQ(registry.existsChecked(nullptr), 0);
    registry.remove(nullptr);
    // Null keys are refused before any comparison: find, exists and remove leave the count at 3.
    EXPECT_EQ(registry.comparisons, 0) << "a null key is never read";
    EXPECT_EQ(registry.count, 3);

    Window key("Main", 0);
    registry.remove(&key);
    EXPECT_EQ(registry.count, 2);
    // The window named "Main" was unlinked, so the same key no longer finds anything.
    EXPECT_EQ(registry.exists(&key), 0);
}

TEST(VrObjectList, FindOnAnEmptyListGivesMinusOne)
{
    VrObjectList<Counted> list;
    Counted key(1);
    EXPECT_EQ(list.find(&key), VrObjectList<Counted>::notFound());
    EXPECT_EQ(list.exists(&key), 0);
    // On an empty list forEach gives 1 even with a callback that returns 0, since the callback
    // never runs.
    EXPECT_EQ(list.forEach([](Counted*) { return 0; }), 1);
    list.remove(&key);
    EXPECT_EQ(list.count, 0);
}

// ---- VrListWalker ---------------------------------------------------------------

TEST(VrListWalker, YieldsFirstToTailThenNothing)
{
    VrList<int> list;
    // The walker's list type is deduced from the argument; on an empty list next() gives null at
    // once.
    VrListWalker walker(list);
    EXPECT_EQ(walker.next(), nullptr);

    for (int v : {1, 2, 3}) {
        list.pushBack(v);
    }
    VrListWalker<VrList<int>> full(list);
    std::vector<int> seen;
    while (auto* node = full.next()) {
        seen.push_back(node->value);
    }
    EXPECT_EQ(seen, (Ints{1, 2, 3}));
    // Once past the tail, next() keeps giving null until restart() takes the walker back to the
    // first node.
    EXPECT_EQ(full.next(), nullptr);
    full.restart();
    EXPECT_EQ(full.next()->value, 1);

    VrObjectList<Counted> objects;
    Counted a(4);
    objects.add(&a, 0);
    VrListWalker objectWalker(objects);
    EXPECT_EQ(objectWalker.next()->object, &a);
    EXPECT_EQ(objectWalker.next(), nullptr);
}

} // namespace
