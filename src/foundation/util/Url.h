#pragma once

#include <map>
#include <string>

namespace QmApp::Common {

/// A URI split into its parts. Nothing is percent-decoded or encoded, and an absent part reads as "".
///
/// A repeated parameter keeps its last value. A grouped one, opts={a=1,b=2}, also yields opts_a and opts_b.
class Url {
public:
    explicit Url(std::string uri);

    static std::string getParam(const std::string& uri, const std::string& name);
    /// The URI with the parameter set.
    static std::string updateParam(const std::string& uri, const std::string& name, const std::string& value);

    const std::string& getUri() const { return uri_; }
    const std::string& getProtocol() const { return protocol_; }
    const std::string& getHostname() const { return hostname_; }
    const std::string& getPort() const { return port_; }
    const std::string& getPath() const { return path_; }
    /// From the "?" on.
    const std::string& getQuery() const { return query_; }
    std::string getParam(const std::string& name) const;

    /// Replaces the parameter of that name where it stands, or appends it.
    bool addParam(const std::string& name, const std::string& value);
    bool addParam(const std::string& name, int value);
    bool addParam(const std::string& name, float value);

private:
    void decodeAndInitializeProperties();
    void decodeParam(const std::string& token);

    std::string uri_;
    std::string hostname_;
    std::string protocol_;
    std::string port_;
    std::string path_;
    std::string query_;
    std::map<std::string, std::string> params_;
};

}  // namespace QmApp::Common
