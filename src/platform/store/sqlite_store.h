// The saved data as "save.db" in the data folder. A damaged file is moved aside; on a full or read-only disk the game
// goes on and saves when it can.
#pragma once

#include <memory>
#include <string>

#include "engine/core/device/store.h"
struct sqlite3;

namespace orbwright::platform {

class SqliteStore : public StoreBackend {
public:
    // Throws when another copy of the game is using the folder, or when a save exists that cannot be read now.
    explicit SqliteStore(const std::string& folder);
    ~SqliteStore() override;

    StoredValues Load() override;
    bool Write(const StoreChanges& changes) override;

private:
    class FolderLock;

    void ClaimFolder();
    void CheckBeforeWriting() const;
    void OpenForWriting(const std::string& path);
    StoredValues ReadCopy();
    StoredValues ReadAll();
    void MoveAside();
    void SaveAfresh();

    std::string file;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    // What the file should hold, for when it has to be made anew.
    StoredValues saved;
    bool failing = false;
    // The file is damaged and could not be moved aside yet.
    bool damagedInPlace = false;
};

}  // namespace orbwright::platform
