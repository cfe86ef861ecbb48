#pragma once

#include <memory>
#include <string>
#include <vector>

namespace QmApp::Services {
class CSJsonDictionary;
}

namespace QmApp::Common {

/// One promoted item.
struct ClusterInfo {
    std::string id;
    std::string title;
    std::string ageGroup;
    std::string imgUri;
    std::string targetUri;
    std::string description;
    std::string clusterType;
};

/// The description of a promotional page.
struct PanoramaInfo {
    std::string version;
    std::string pageTitle;
    /// The image of every item's store button.
    std::string storeButtonUri;
    std::vector<ClusterInfo> clusterList;
};

/// Reads a promotional page's description, and fetches a fresher one from the panorama host, if one is set.
/// The download is kept for the next helper even when this one has gone.
class NetworkPanoramaHelper {
public:
    using Record = std::shared_ptr<const PanoramaInfo>;

    /// The id is only ever a part of a file's name: anything but letters, digits and "-_." reads as "_".
    explicit NetworkPanoramaHelper(const std::string& configId);

    /// Null while there is neither a local description nor a downloaded one.
    Record getPanoData() const { return *record_; }
    const std::string& localPath() const { return localPath_; }
    /// Secure, unless the host setting names another scheme; empty without a host.
    const std::string& remoteAddress() const { return remoteAddress_; }

    /// Null for JSON that is no page: one without its list of items, or with a number where a text belongs.
    static std::shared_ptr<PanoramaInfo> parseJson(const Services::CSJsonDictionary& json);
    /// Null for an empty or malformed text, or one that is no page.
    static Record deserializePanoData(const std::string& text);
    static std::string serializePanoData(const PanoramaInfo& record);

private:
    void Initialize();

    /// The download holds it weakly.
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
    std::string localPath_;
    std::string remoteAddress_;
};

}  // namespace QmApp::Common
