// The click-to-walk path search: breadth first over a 64 x 72 grid beside
// the cell window, testing each candidate cell by moving the walker there
// with the same footprint and collision rules its steps obey.
#include <array>
#include <memory>

#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace {

constexpr int kGridColumns = 66;
constexpr int kGridRows = 74;
constexpr int kLevels = 510;
constexpr int kUnvisited = -1;
constexpr int kOccupied = -2;
constexpr int kGoal = 4096;

struct Grid {
    std::array<int, kGridColumns * kGridRows> values;
    int& at(int c, int r) { return values[c + r * kGridColumns]; }
};

// Puts the walker back on its cell however the search ends.
class PositionGuard {
public:
    explicit PositionGuard(VrMapSprite& s) : sprite(s), x(s.x), y(s.y) {}
    ~PositionGuard()
    {
        sprite.x = x;
        sprite.y = y;
    }
    PositionGuard(const PositionGuard&) = delete;
    PositionGuard& operator=(const PositionGuard&) = delete;

private:
    VrMapSprite& sprite;
    int x;
    int y;
};

// The search of both variants. `target`: the slot whose cells count as free
// (-1: every other sprite occupies its cells). On success `steps` holds,
// for entries 0 to D, the direction of each step in walking order.
bool search(VrVelmoraView& view, VrMapSprite& walker, int goalX, int goalY, int target, std::vector<int>& steps)
{
    auto grid = std::make_unique<Grid>();
    grid->values.fill(kUnvisited);
    const int originX = view.mapOriginX;
    const int originY = view.mapOriginY;
    const int ownC = walker.x - originX + 1;
    const int ownR = walker.y - originY + 1;
    const int goalC = goalX - originX + 1;
    const int goalR = goalY - originY + 1;
    if (goalC < 1 || goalC > 64 || goalR < 1 || goalR > 72) {
        return false;
    }
    // A walker beyond the grid's border has no cell to start from.
    if (ownC < 0 || ownC >= kGridColumns || ownR < 0 || ownR >= kGridRows) {
        return false;
    }
    grid->at(ownC, ownR) = 0;
    grid->at(goalC, goalR) = kGoal;

    PositionGuard guard(walker);
    bool reached = false;
    for (int level = 0; level < kLevels && !reached; ++level) {
        bool any = false;
        for (int r = 1; r <= 72 && !reached; ++r) {
            for (int c = 1; c <= 64 && !reached; ++c) {
                if (grid->at(c, r) != level) {
                    continue;
                }
                any = true;
                for (int d = 0; d < 4; ++d) {
                    int& neighbour = grid->at(c + kVrDirectionDx[d], r + kVrDirectionDy[d]);
                    if (neighbour == kGoal) {
                        reached = true;
                        break;
                    }
                    if (neighbour != kUnvisited) {
                        continue;
                    }
                    walker.x = originX + c - 1;
                    walker.y = originY + r - 1;
                    walker.move(d);
                    if (!view.mayStand(walker)) {
                        continue;
                    }
                    const int other = view.collide(walker);
                    neighbour = other == -1 || (target >= 0 && other == target) ? level + 1 : kOccupied;
                }
            }
        }
        // No cell held this level, so no later level can hold any: the
        // remaining levels would find nothing.
        if (!any) {
            break;
        }
    }
    if (!reached) {
        return false;
    }
    int deepest = 0;
    for (int d = 0; d < 4; ++d) {
        const int v = grid->at(goalC + kVrDirectionDx[d], goalR + kVrDirectionDy[d]);
        if (v != kGoal && v > deepest) {
            deepest = v;
        }
    }
    steps.assign(static_cast<size_t>(deepest) + 1, 0);
    int c = goalC;
    int r = goalR;
    for (int i = deepest; i >= 0; --i) {
        int found = -1;
        for (int d = 0; d < 4; ++d) {
            const int nc = c + kVrDirectionDx[d];
            const int nr = r + kVrDirectionDy[d];
            if (nc >= 0 && nc < kGridColumns && nr >= 0 && nr < kGridRows && grid->at(nc, nr) == i) {
                found = d;
                break;
            }
        }
        if (found < 0) {
            return false;
        }
        // The neighbour lies in direction `found` of the current cell, so the
        // step from it goes the opposite way: 0 <-> 1, 2 <-> 3.
        steps[static_cast<size_t>(i)] = found ^ 1;
        c += kVrDirectionDx[found];
        r += kVrDirectionDy[found];
    }
    return true;
}

}  // namespace

int VrVelmoraView::findPath(int targetSlot, int goalX, int goalY, int endAction)
{
    lock.enter();
    pathEndAction = 0;
    pathTarget = -1;
    int found = 0;
    VrMapSprite* hero = sprite(playerSprite);
    std::vector<int> steps;
    if (hero != nullptr && search(*this, *hero, goalX, goalY, targetSlot, steps) &&
        steps.size() < static_cast<size_t>(kPathLength)) {
        for (size_t i = 0; i < steps.size(); ++i) {
            pathCommands[i] = kVrWalkUpLeft + steps[i];
        }
        pathCommands[steps.size()] = kVrWalkNone;
        pathIndex = 0;
        pathActive = 1;
        pathEndAction = endAction;
        const VrMapSprite* target = sprite(targetSlot);
        pathTarget = target != nullptr ? target->id : -1;
        found = 1;
    }
    lock.leave();
    return found;
}

int VrVelmoraView::findScriptPath(VrList<LONG>* path, VrMapSprite* walker, int goalX, int goalY)
{
    if (path == nullptr || walker == nullptr) {
        return 0;
    }
    lock.enter();
    path->clear();
    std::vector<int> steps;
    const bool found = search(*this, *walker, goalX, goalY, -1, steps);
    if (found) {
        for (int direction : steps) {
            path->pushBack(256 * (direction + 1));
        }
    }
    lock.leave();
    return found ? 1 : 0;
}
