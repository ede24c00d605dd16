/*
 * Downloads on the calling thread and records how it ended, so a failed download is read from
 * Exception rather than thrown.
 */
#include "sdk/core/actions/FileGetRequest.h"

#include "engine/base/Log.h"
#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/actions/HttpRequest.h"
#include "sdk/core/support/Exceptions.h"

namespace Zorbe {

void FileGetRequest::Invoke() {
    Outcome outcome = Attempt([this] {
        const Http::Response response = HttpRequest::HttpClient().Download({.url = _url}, _destination);
        // Thrown inside Attempt, which turns it into the recorded outcome and leaves Done false.
        if (!response.Succeeded()) throw ZorbeSdkException(response.FailureText());
        Log::Info("Download");
        Log::Info("Done");
    });
    if (outcome.exception) Log::Info("{}", MessageOf(outcome.exception));
    Record(std::move(outcome));
}

}  // namespace Zorbe
