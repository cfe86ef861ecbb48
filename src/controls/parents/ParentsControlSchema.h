#pragma once

#include <string>
#include <vector>

namespace QmApp::Controls {

/// One button, picture or link of the parents' corner. Titles are text keys, here and below.
struct ParentsControlSubSectionSchema {
    std::string id;
    std::string title;
    std::string imgSrc;
    std::string target;
    std::string desc;
};

struct ParentsControlSectionSchema {
    std::string id;
    std::string title;
    std::vector<ParentsControlSubSectionSchema> list;
};

/// The file that fills the parents' corner.
struct ParentsControlSchema {
    std::string title;
    std::string companyName;
    std::string website;
    std::string privacyUrl;
    std::string designers;
    std::string contact;
    std::vector<ParentsControlSectionSchema> sections;
};

}  // namespace QmApp::Controls
