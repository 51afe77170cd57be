#pragma once

#include "platform/base/ByteArray.h"

#include <string>
#include <string_view>

namespace tobrik::platform {

struct FileContent {
    explicit operator bool() const { return error.empty(); }

    Bytes bytes;
    std::string error;     ///< why the file could not be read
    bool missing = false;  ///< the reason is that there is no such file, as where a file stands in place of a folder
    bool unopened = false; ///< the file may be whole, but it or a folder on its way could not be opened, as for want of
                           ///< permission
};

/// Reads a whole file. It blocks, so anything large is read on the `Worker`.
FileContent readFile(const std::string& path);

/// Replaces a file so that a crash leaves either the old content or the new. Only the user can read it. On failure,
/// `errno` tells why.
bool writeFile(const std::string& path, std::string_view content);

/// Removes what `writeFile` left beside this file when the program was killed.
void removeAbandonedWrites(const std::string& path);

/// Renames a file to the first free name of the form `path.broken`, `path.broken2`, ... It never replaces a file.
bool setFileAside(const std::string& path);

/// Writes a new file beside this one, under the first free name of the form `path` + mark, then with 2, 3, ... added.
/// It never replaces a file, not even one that another program makes meanwhile.
bool writeFileAside(const std::string& path, std::string_view mark, std::string_view content);

} // namespace tobrik::platform
