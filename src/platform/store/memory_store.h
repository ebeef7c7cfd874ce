// A store that lasts as long as the process.
#pragma once

#include "engine/core/device/store.h"

namespace orbwright::platform {

class MemoryStore : public StoreBackend {
public:
    StoredValues Load() override { return values; }

    bool Write(const StoreChanges& changes) override {
        ApplyChanges(changes, values);
        return true;
    }

private:
    StoredValues values;
};

}  // namespace orbwright::platform
