// One copy of the game per data folder: two copies playing from one folder would each save
// their own statistics at exit and the last to exit would wipe the other's. The lock is a
// lock file in the data folder, held while the program runs; the system releases it when
// the program ends, however it ends.
#pragma once

#include <QString>

namespace lodestone::app {

class FolderLock {
  public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another copy of the game holds the folder.
    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace lodestone::app
