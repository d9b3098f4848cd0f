/*
 * Runs the server's handler on the caller's thread and calls done inline, so done must cope with
 * running inside Send.
 */
#include "platform/backend/DirectBackendTransport.h"

#include "platform/backend/BackendServer.h"

namespace platform::backend {

void DirectBackendTransport::Send(BackendRequest request, Done done) {
  const BackendReply reply = server_.Handle(request.call, request.body, request.ticket);
  done(BackendResponse{.status = reply.status, .body = reply.Text()});
}

}  // namespace platform::backend
