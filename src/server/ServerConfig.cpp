#include "server/ServerConfig.h"

#include "server/PrivateFile.h"

namespace purr::server {

void ServerConfig::keepDataIn(const std::filesystem::path& directory) {
  makePrivateFolder(directory);
  databaseFile = directory / "backend.sqlite";
  sendMail = [outbox = directory / "outbox.txt"](const std::string& mail) {
    appendToPrivateFile(outbox, mail);
  };
}

}  // namespace purr::server
