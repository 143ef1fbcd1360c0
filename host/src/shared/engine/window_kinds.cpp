// The window kinds the input thread can make: one row a kind. A kind
// without a row makes nothing (the request's result slot is left as it was).
#include <map>
#include <mutex>

#include "vr/VrNimbra.h"
#include "window_makers.h"

namespace {

struct KindTable {
    KindTable() { addBuiltInWindowKinds(rows); }
    std::mutex guard;
    std::map<int, VrWindowKindRow> rows;
};

KindTable& table()
{
    static KindTable instance;
    return instance;
}

} // namespace

VrWindowKindRow VrNimbra::windowKind(int kind)
{
    KindTable& t = table();
    std::lock_guard<std::mutex> held(t.guard);
    const auto it = t.rows.find(kind);
    return it != t.rows.end() ? it->second : VrWindowKindRow{nullptr, nullptr};
}

void VrNimbra::setWindowKind(int kind, VrWindowKindRow row)
{
    KindTable& t = table();
    std::lock_guard<std::mutex> held(t.guard);
    if (row.make != nullptr)
        t.rows[kind] = row;
    else
        t.rows.erase(kind);
}
