#pragma once

#include "templates/panorama/NetworkPanoramaHelper.h"
#include "templates/panorama/PanoramaBaseLayer.h"

namespace QmApp::Common {

/// A row of promoted items, from the description that the URI's "configId" names. A page keeps the description that it
/// was built from; without one it has only its back button.
class NetworkPanorama : public PanoramaBaseLayer {
public:
    static NetworkPanorama* create(const std::string& uri) { return engine::make<NetworkPanorama>(uri); }
    explicit NetworkPanorama(const std::string& uri);

protected:
    void getPanoramaMetaData() override;
    void addChromeElements() override;
    void createClusterNodesFromMetaData() override;
    void addClusterNodesToParallexNode() override;
    engine::Size getPanoramaSize() override;

private:
    /// Null when the item's picture is missing.
    Node* createItem(const ClusterInfo& info) const;

    std::string configId_;
    PanoramaInfo page_;
};

}  // namespace QmApp::Common
