#pragma once

#include <memory>

#include "controls/parents/ParentsControlSchema.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Layer.h"

namespace QmApp::Services {
class CSJsonDictionary;
}

namespace QmApp::Controls {

/// The parents' corner: a modal panel of settings and links, built from a file. It lies behind the parental gate.
class ParentsControl : public engine::ColorLayer {
public:
    /// Makes the panel from this platform's file, and shows it.
    static ParentsControl* create();
    /// Leaves out the sections that the document lacks; null counts as an empty one.
    explicit ParentsControl(std::shared_ptr<const ParentsControlSchema> data);

    /// Null when the file cannot be read.
    static std::shared_ptr<const ParentsControlSchema> getData();
    static std::shared_ptr<ParentsControlSchema> parseJson(const Services::CSJsonDictionary& json);

    void show();
    void hide();
    void close(Node* /*sender*/) { hide(); }
    void removeBackKeyListeners() { backKey_.reset(); }

    /// The first section with the id, or null.
    const ParentsControlSectionSchema* getSection(const std::string& id) const;
    /// The index of the first entry with the id, or -1.
    static int getVectorIndexOfSubsectionBasedOnId(const ParentsControlSectionSchema& section, const std::string& id);

private:
    std::vector<Node*> createBlocks() const;
    Node* createPanel();

    std::shared_ptr<const ParentsControlSchema> data_;
    engine::Subscription backKey_;
};

}  // namespace QmApp::Controls
