// Purchases for real money.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace orbwright::engine {

enum class PurchaseResult { Bought, Cancelled, Failed };

struct Product {
    std::string id;
    std::string title;
    std::string price;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // Answers once, on a later frame. A purchase that is bought stays unfinished until the game has handed its goods
    // over.
    virtual void Buy(const Product& product, Callback<PurchaseResult> done) = 0;
    // The products charged for whose goods were never handed over, oldest first: the game was ended before the answer,
    // or no one heard it.
    virtual std::vector<std::string> Unfinished() const = 0;
    // The goods of one such purchase of that product are handed over.
    virtual void Finish(std::string_view productId) = 0;
};

PurchaseService& Purchases();

}  // namespace orbwright::engine
