/*
 * Takes a file through the same steps as a network answer, all in one frame, then polls until the
 * handler has settled.
 */
#include "engine/net/file_transfer.h"

#include "engine/core/application.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"

namespace hm {

FileTransfer::FileTransfer(WebRequest& request) : Transfer(request, false) {
    App().At(Phase::Input).Connect(this, &FileTransfer::Read);
}

void FileTransfer::Read() {
    if (IsFinishing()) return Settle();
    const std::string path = Request().Url().substr(fileScheme.size());
    const auto bytes = ReadFile(path);
    if (bytes && BeginBody(200, bytes->size())) Receive(*bytes);
    // If BeginBody or Receive failed, the request already holds its error and Finish keeps that
    // one.
    Finish(bytes ? "" : "Cannot read the file " + path);
}

}  // namespace hm
