#include "app/folder_lock.hpp"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lodestone::app {

FolderLock::FolderLock(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder + "/lodestone.lock");
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
    }
    if (fd_ >= 0 && errno == EWOULDBLOCK) return; // another copy has it
    // A folder where no lock can be made still plays; only the guard is missing.
    std::fprintf(stderr, "lodestone: cannot lock %s (%s); not guarding against a second copy\n",
                 path.constData(), std::strerror(errno));
    held_ = true;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace lodestone::app
