#pragma once

#include <map>
#include <string>

namespace QmApp::Schema {

/// The data of one tile or button. Tiles with more to say derive from it.
struct IUITemplateData {
    /// The `DomUtils::setData` key under which a control keeps its record.
    static constexpr char kNodeDataKey[] = "CustomUserData";

    virtual ~IUITemplateData() = default;

    std::string name;
    std::map<std::string, std::string> attributes;
    /// A button keeps its name here.
    std::string type;
    std::string image;
    std::string title;
    std::string backgroundColor;
    /// The URI that a tap runs.
    std::string clicktarget;
    std::string extraText;
    /// The sound that a tap plays, if any.
    std::string soundId;
};

}  // namespace QmApp::Schema
