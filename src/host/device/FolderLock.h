// Keeps a second game off a data folder, where the two would overwrite each other's saves.
#pragma once

#include <filesystem>

namespace ff::host {

/// The system holds the lock, so it goes with the process however that ends, and it needs no right to write.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error if it can't be opened or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_Descriptor = -1;
};

} // namespace ff::host
