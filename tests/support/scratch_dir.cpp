/*
 * Creates a uniquely named temporary folder for a test and removes it on destruction. It first
 * gives back write and search permission that tests may have taken away. It also writes files into
 * that folder and can place a bound Unix socket at a path.
 */
#include "scratch_dir.h"

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace sorane::testing {

ScratchDir::ScratchDir() {
  std::string name = (std::filesystem::temp_directory_path() / "sorane-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer in place with the unique name it created, so the
  // edited string becomes the path.
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  path_ = name;
}

// Every filesystem call takes an error_code, so cleanup never throws from the destructor.
ScratchDir::~ScratchDir() {
  // Tests may take write permission away; give it back so all can go.
  std::error_code error;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  // remove_all cannot empty a folder it cannot write or search, so each subdirectory gets owner
  // permissions back first. The walk stops at the first error.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_directory(error)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
  }
  std::filesystem::remove_all(path_, error);
}

// Writes the bytes exactly as given, replacing any existing file of that name, and returns the
// full path.
std::filesystem::path ScratchDir::Write(const std::string& name, std::string_view bytes) const {
  std::filesystem::path path = path_ / name;
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void BindUnixSocket(const std::filesystem::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path has a fixed size, so the path must fit in it less one byte for the terminator.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(fd);
  if (bound != 0) throw std::runtime_error("cannot bind a socket at " + path.string());
}

}  // namespace sorane::testing
