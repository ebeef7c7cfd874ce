// Purchases for real money.
#pragma once

#include <string>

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
    // Answers once, on a later frame.
    virtual void Buy(const Product& product, Callback<PurchaseResult> done) = 0;
};

PurchaseService& Purchases();

}  // namespace orbwright::engine
