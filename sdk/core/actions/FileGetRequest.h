#pragma once

#include <filesystem>
#include <string>

#include "sdk/core/actions/StartAction.h"

namespace Zorbe {

/// Downloads a file, blocking the thread that runs it. A failure leaves an existing destination as it was.
class FileGetRequest : public StartAction {
public:
    FileGetRequest(std::string url, std::filesystem::path destination)
        : _destination(std::move(destination)), _url(std::move(url)) {}

    void Invoke() override;

private:
    std::filesystem::path _destination;
    std::string _url;
};

}  // namespace Zorbe
