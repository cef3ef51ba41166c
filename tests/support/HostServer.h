#pragma once

#include <memory>
#include <string>
#include <vector>

/// One of the scripts in support/servers/, running outside Wine. It is tied to this object by a connection
/// and ends when that closes, so it does not outlive a test that crashes either.
class HostServer {
public:
    /// Returns when the server is ready. Raises std::runtime_error when it does not start.
    explicit HostServer(const std::string& script, const std::vector<std::string>& arguments = {});
    ~HostServer();

    /// The lines by which the script has introduced itself.
    const std::vector<std::string>& Facts() const { return facts; }

private:
    struct Tether;
    std::unique_ptr<Tether> tether;
    std::vector<std::string> facts;
};
