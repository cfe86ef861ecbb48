#include "social/data/Data.h"

#include <cstdio>

#include "engine/storage/PropertyList.h"

namespace QmApp::Social {

Data::Data(engine::ValueMap document) { value_ = std::move(document); }

Data::Data(std::string path) : path_(std::move(path)) { value_ = engine::readPropertyList(path_); }

Data::Data(const engine::ValueMap&, std::string path) : Data(std::move(path)) {}

bool Data::save(const std::string& path) const { return engine::writePropertyList(path, value_.asMap()); }

void Data::print() const { std::printf("Data at %s:\n%s\n", path_.c_str(), value_.description().c_str()); }

}  // namespace QmApp::Social
