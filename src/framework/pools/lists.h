// Spare lists for the grid's searches, and the shuffle.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/shared_state.h"

namespace orbwright {

class Bubble;
using BubbleList = std::vector<Ref<Bubble>>;

// Lists go in and out by value, so handing one back twice, or while it is in use, cannot hurt.
class ShareListPool {
public:
    // An empty list. `count` is the room in a new one.
    static BubbleList GetList(std::size_t count) {
        auto& stock = Shared<ShareListPool>().m_listPool;
        BubbleList list;
        if (stock.empty()) {
            list.reserve(count);
        } else {
            list = std::move(stock.back());
            stock.pop_back();
        }
        return list;
    }
    static BubbleList GetLargestList(std::size_t count) { return GetList(count); }

    static void ReturnList(BubbleList bubbles) {
        constexpr std::size_t kMostSpares = 32;
        auto& stock = Shared<ShareListPool>().m_listPool;
        bubbles.clear();
        if (bubbles.capacity() > 0 && stock.size() < kMostSpares) stock.push_back(std::move(bubbles));
    }

private:
    std::vector<BubbleList> m_listPool;
};

namespace ListShuffle {

template <class List>
void Shuffle(List& list) {
    Random().Shuffle(list);
}

}  // namespace ListShuffle

}  // namespace orbwright
