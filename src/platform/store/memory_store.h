// A store that lasts as long as the process.
#pragma once

#include "engine/core/device/store.h"

namespace orbwright::platform {

class MemoryStore : public StoreBackend {
public:
    StoredValues Load() override { return values; }

    bool Write(const StoreChanges& changes) override {
        for (const auto& [key, value] : changes) {
            if (value) {
                values[key] = *value;
            } else {
                values.erase(key);
            }
        }
        return true;
    }

private:
    StoredValues values;
};

}  // namespace orbwright::platform
